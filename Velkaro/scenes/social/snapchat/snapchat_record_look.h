#pragma once

#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/color.h"

namespace velkaro {

// The record-button camera looks alike in every look: the button's colours, sizes and timings, once.
struct SnapchatRecordLook {
    using Metrics = ScreenMetrics;

    static inline const ui::Color recordRed{1.0, 0.13, 0.13, 1.0};
    static inline const ui::Color ringWhite = ui::Color::whiteColor();
    static constexpr double buttonSide = 100;
    static constexpr double buttonBottom = 60;
    static constexpr double lineStartRadius = 35.0;
    static constexpr double lineEndRadius = 46.0;
    static constexpr double lineWidth = 5.0;
    static constexpr double centerStartRadius = 0.1;
    static constexpr double centerEndRadius = 30.0;
    static constexpr double growDuration = 1.0;
    static constexpr double progressDuration = 10.0;
    static constexpr double iconFadeDuration = 0.4;
    static constexpr double ringStartDelay = 0.1;
    // The icons drawn over the camera: round plates down the right edge.
    static constexpr int iconCount = 3;
    static constexpr double iconSide = 36;
    static inline const ui::Color iconColor = ui::Color::white(1, 0.85);

    static SnapchatRecordLook forLook(Appearance look, const Metrics& metrics, const SnapchatRecordCue::Settings& settings);
};

}  // namespace velkaro
