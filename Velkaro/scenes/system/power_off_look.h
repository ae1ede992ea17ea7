#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/color.h"

#include <QString>

namespace velkaro {

// The power-off sliders of the looks up to os26; the same in each of them.
struct PowerOffLook {
    // A knob sits this far inside its track; tracks are this high and this far from the screen's sides.
    static constexpr double buttonSpaceSize = 3, buttonHeight = 80, sideSpace = 40;
    static constexpr double knobSize = buttonHeight - 2 * buttonSpaceSize;
    // Texts in a track centre this far right of the track's centre, beside the knob.
    static constexpr double textOffset = knobSize / 3;
    static constexpr double trackGap = 20, captionGap = 12, cancelLabelGap = 4;
    // A knob let go short of the end goes back in this long.
    static constexpr double returnDuration = 0.2;

    static inline const QString powerOffText = QStringLiteral("slide to power off");
    static inline const QString findableText = QStringLiteral(" iPhone Findable After Power Off  ");
    static inline const QString medicalIDText = QStringLiteral("Medical ID");
    static inline const QString sosCaption = QStringLiteral("Slide to call Emergency Service");
    static inline const QString findPicture = QStringLiteral("icon_power_off_find");
    static inline const QString disclosurePicture = QStringLiteral("icon_power_off_disclosure");
    static inline const QString powerPicture = QStringLiteral("icon_power_off_power");
    static inline const QString medicalIDPicture = QStringLiteral("icon_power_off_medical_id");
    static inline const QString sosPicture = QStringLiteral("icon_power_off_sos");
    static inline const QString closePicture = QStringLiteral("icon_power_off_close");
    static inline const ui::Color sosRed = ui::Color::displayP3(0.92, 0.23, 0.22);
    // The power track's text keeps a label's own black: its vibrancy burns it into the light track, where
    // white would burn to nothing.
    static inline const ui::Color powerOffTextColor = ui::Color::black();
    // The system's light grey.
    static inline const ui::Color findableGrey = ui::Color::white(2.0 / 3);

    static PowerOffLook forLook(Appearance, const ScreenMetrics&, const PowerOffCue::Settings&) { return {}; }

    // The looks after os26 have power-off sliders of their own.
    enum class Body { upToOS26, afterOS26 };
    static Body bodyForLook(Appearance look);
};

// Where a knob is on a track of width trackWidth for a finger moved by translation: the power and Medical ID
// knobs move from 3 to the end, the SOS knob widens from 74 to the end.
struct PowerOffSlide {
    static double endPosition(double trackWidth) { return trackWidth - PowerOffLook::buttonHeight + PowerOffLook::buttonSpaceSize; }
    static double position(double trackWidth, double translation);
    // 1 at rest, 0 at the end.
    static double rest(double trackWidth, double position);
    static double endWidth(double trackWidth) { return trackWidth - 2 * PowerOffLook::buttonSpaceSize; }
    static double width(double trackWidth, double translation);
};

}  // namespace velkaro
