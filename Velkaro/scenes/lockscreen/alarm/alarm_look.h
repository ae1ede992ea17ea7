#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"

#include <QString>

namespace velkaro {

// Where the phone's shape moves the alarms: the Stop pill sits higher above a home button, and only a
// phone or tablet with a home indicator shows a fake home bar.
struct AlarmMetrics {
    bool homeButton = false;
    bool homeIndicator = false;
    // The running system draws glass (26 and later).
    bool glassSystem = false;

    static AlarmMetrics forDevice(const ui::Device& device);
};

// What differs between the ringing alarms of the looks, and the texts and sizes they share.
struct AlarmLook {
    using Metrics = AlarmMetrics;

    static inline const QString snoozeTitle = QStringLiteral("Snooze");
    static inline const QString stopTitle = QStringLiteral("Stop");
    static inline const ui::Color snoozeOrange{1.0, 0.54, 0, 1};
    // Without "Delay before unlock" the padlock opens after this.
    static constexpr double defaultUnlockDelay = 1.0;
    static constexpr double unlockAnimationDuration = 0.5;
    // The OS16 alarm: the half-black veil over its lock screen, the frosted Stop's backing and the lock
    // screen's time and date behind it.
    static constexpr double veilAlpha = 0.5, stopBackingAlpha = 0.5, lockTextAlpha = 0.5;

    // The classic alarm's Stop: opaque light grey from os15 on, translucent dark grey before.
    ui::Color stopBackground;
    // The OS16 alarm's Stop above the safe area's bottom.
    double stopBottomInset = 20;

    static AlarmLook forLook(Appearance look, const Metrics& metrics, const AlarmCue::Settings& settings);
};

// The OS26 alarm: a wide Snooze button over a dark track whose glass knob slides to stop.
struct AlarmOS26Look {
    static constexpr double stopButtonHeight = 80;
    static constexpr double stopButtonSideInset = 20;
    static constexpr double stopDragCompletionThreshold = 0.98;
    static constexpr double pressedKnobScale = 1.1;
    static constexpr double pressDuration = 0.15, completeDuration = 0.15, returnDuration = 0.25;
    // Everything but the slider fades to 1 - 0.75 at the track's end.
    static constexpr double dimmingDepth = 0.75;
    static constexpr double snoozeCapInset = 26;
    static constexpr double topViewHeight = 360, timeHeight = 120, labelFontSize = 32, stackSpacing = 32, rowSpacing = 8;
    static constexpr double clockKerning = 2, digitScale = 1.32, colonScale = 0.92;

    // The icon's frames play at 60 a second, without end.
    static constexpr const char* iconFrameFormat = "icon_alarm_os26_%03d";
    static constexpr int firstIconFrame = 0, lastIconFrame = 55;
    static constexpr double iconFramesPerSecond = 60;

    static inline const QString snoozeNormalPicture = QStringLiteral("button_alarm_normal_os26");
    static inline const QString snoozeHighlightedPicture = QStringLiteral("button_alarm_highlighted_os26");
    static inline const QString knobPicture = QStringLiteral("button_alarm_slide_os26");
    static inline const QString clockDigitPrefix = QStringLiteral("alarm_time_digit_");
    static inline const QString stopText = QStringLiteral("slide to stop");
    static constexpr double stopTextSize = 24;
    static constexpr double shimmerDuration = 3;
    static inline const ui::Color trackColor = ui::Color::white(0.1, 1);
    static inline const ui::Color stopTextColor = ui::Color::white(1, 0.28);
    static inline const ui::Color labelColor{141 / 255.0, 141 / 255.0, 147 / 255.0, 1};

    // The alpha of what lies outside the slider at a progress along the track.
    static double dimmedAlpha(double progress);
};

}  // namespace velkaro
