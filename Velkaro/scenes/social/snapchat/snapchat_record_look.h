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
    // The icons drawn over the camera: its tools down the right edge, the profile and search at the top left.
    static inline const QString toolIcons[] = {QStringLiteral("snapchat_icon_flip"), QStringLiteral("snapchat_icon_flash"),
                                               QStringLiteral("snapchat_icon_video"), QStringLiteral("snapchat_icon_music"),
                                               QStringLiteral("snapchat_icon_more")};
    static inline const QString profileIcon = QStringLiteral("snapchat_icon_profile");
    static inline const QString searchIcon = QStringLiteral("snapchat_icon_search");
    static constexpr double iconsTop = 12, toolColumnInset = 30, toolGap = 14, topIconsInset = 16;

    static SnapchatRecordLook forLook(Appearance look, const Metrics& metrics, const SnapchatRecordCue::Settings& settings);
};

}  // namespace velkaro
