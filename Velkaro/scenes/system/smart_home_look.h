#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/color.h"

#include <QString>

#include <array>

namespace velkaro {

// The smart-home light panel looks the same in every look: three light sliders over a picture.
struct SmartHomeLook {
    static inline const QString backgroundPicture = QStringLiteral("smart_home_bg");
    static inline const QString knobPicture = QStringLiteral("smart_home_slider");
    // The levels every appearance starts from, left to right.
    static constexpr std::array<double, 3> startLevels{75, 48, 86};
    // The left column's share of the width; the others are as wide.
    static constexpr double columnWidthShare = 20.0 / 61.0;
    static constexpr double columnHeight = 1000;
    static constexpr double labelFontSize = 20;
    static constexpr double ringSide = 50, ringLineWidth = 3;
    static constexpr double initialRingValue = 0.25;
    static inline const ui::Color ringColor{0.95, 0.57, 0.21, 1};
    static inline const QString initialLabelText = QStringLiteral("50");

    static SmartHomeLook forLook(Appearance, const ScreenMetrics&, const SpecialCue::Settings&) { return {}; }
};

// Where a knob may go on a screen of a height: its bottom edge between two heights above the screen's
// bottom, as shares of the height (130 and 600 of 844 points), and the level each place stands for.
struct SmartHomeTravel {
    static constexpr double labelBottomShare = 88.0 / 844.0;
    static constexpr double sliderBottomShare = 130.0 / 844.0;
    static constexpr double sliderTopShare = 600.0 / 844.0;

    // Offsets above the screen's bottom: the labels', and the knob's at 0 and at 100 percent.
    double labelBottom = 88, sliderBottom = 130, sliderTop = 600;

    // A height that is no size (zero, negative, not a number) gives no travel at all.
    static SmartHomeTravel forHeight(double height);
    double offsetForLevel(double percent) const;
    // The knob's offset that puts its centre under a finger this far above the screen's bottom, kept in
    // the travel.
    double offsetUnderFinger(double fingerAboveBottom, double knobHeight) const;
    // The level of an offset; 0 where there is no travel.
    double levelForOffset(double offset) const;
    // A level as its label shows it: the whole percent, truncated.
    static QString levelText(double percent);
};

}  // namespace velkaro
