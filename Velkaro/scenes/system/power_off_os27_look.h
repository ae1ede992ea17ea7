#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/color.h"

#include <QString>

namespace velkaro {

// The artwork of one slider of the newest power-off screen.
struct PowerOffOS27SliderPictures {
    QString track, knob, glassIcon;
};

// The newest look's power-off sliders: their sizes, colours, texts and artwork; the same in every look
// after os26.
struct PowerOffOS27Look {
    // Tracks are 350 wide unless the screen is narrower than this width plus their margin.
    static constexpr double trackHeight = 92, trackWidth = 350, trackMargin = 70;
    static constexpr double labelOffsetX = 34.5, labelOffsetY = -0.67, labelFontSize = 24;
    // The knob's centre runs from this far after the track's left end to this far before its right end.
    static constexpr double knobStart = 46, knobEndInset = 35;
    static constexpr double knobSize = 80, pressedKnobSize = 100, glassRimOutset = 0.5;
    // Shares of the screen's height: the power track's top and the cancel button's centre.
    static constexpr double powerTrackTop = 120.0 / 912, cancelCentre = 746.0 / 912;
    static constexpr double sosTrackBelowCentre = 66, medicalAboveSos = 126, cancelSize = 80;
    // The power slide fades the screen out by this share of the way, its powering-off artwork in by this one.
    static constexpr double fadeSpan = 0.95, poweringOffSpan = 0.87;
    static constexpr double backdropDim = 0.7;

    // A pressed knob swells on a spring of mass 1, stiffness 729 and damping 20; a knob let go springs back.
    static constexpr double pressStiffness = 729, pressDamping = 20;
    static constexpr double glassFadeDuration = 0.15, returnDuration = 0.35, returnDampingRatio = 0.85;

    static inline const ui::Color background{7 / 255.0, 7 / 255.0, 9 / 255.0};
    static inline const ui::Color sosText{141 / 255.0, 0, 0};
    static inline const ui::Color sosGleam{1, 58 / 255.0, 53 / 255.0};
    static inline const ui::Color sosGlassTint{0.6, 0.04, 0.03, 0.75};
    static inline const ui::Color note{111 / 255.0, 108 / 255.0, 104 / 255.0};

    static inline const QString powerText = QStringLiteral("slide to power off");
    static inline const QString medicalText = QStringLiteral("medical ID");
    static inline const QString slideToCallText = QStringLiteral("Slide to Call Emergency Services");
    static inline const QString findableText = QStringLiteral("iPhone Findable After Power Off");

    static inline const PowerOffOS27SliderPictures power{QStringLiteral("power_off_track_os27"),
                                                         QStringLiteral("power_off_power_button_os27"),
                                                         QStringLiteral("power_off_glass_icon_os27")};
    static inline const PowerOffOS27SliderPictures medical{QStringLiteral("power_off_medical_id_track_os27"),
                                                           QStringLiteral("power_off_medical_id_button_os27"),
                                                           QStringLiteral("power_off_medical_id_glyph_os27")};
    static inline const PowerOffOS27SliderPictures sos{QStringLiteral("power_off_sos_track_os27"),
                                                       QStringLiteral("power_off_sos_button_os27"),
                                                       QStringLiteral("power_off_sos_glyph_os27")};
    static inline const QString glassRim = QStringLiteral("power_off_glass_os27");
    static inline const QString poweringOff = QStringLiteral("power_off_track_powering_off_os27");
    static inline const QString cancelButton = QStringLiteral("power_off_cancel_button_os27");
    static inline const QString findIcon = QStringLiteral("icon_power_off_find_os27");
    static inline const QString phoneIcon = QStringLiteral("icon_power_off_phone_os27");

    // Where a note line sits under its track.
    struct NotePlace {
        double below, offsetX, iconGap, labelOffsetY;
    };
    static constexpr NotePlace slideToCallPlace{22.67, 0.67, 5, 0.17};
    static constexpr NotePlace findablePlace{24, 0.83, 4.67, 0.17};
    static constexpr double noteFontSize = 13;

    static PowerOffOS27Look forLook(Appearance, const ScreenMetrics&, const PowerOffCue::Settings&) { return {}; }
};

}  // namespace velkaro
