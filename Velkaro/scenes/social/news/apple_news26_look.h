#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/engine/status_bar_host.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"

#include <QString>

#include <vector>

namespace velkaro {

// What the running system offers the newest news app: a search tab from system 26 on.
struct AppleNews26Metrics {
    bool systemHasSearchTab = true;

    static AppleNews26Metrics forDevice(const ui::Device& device);
};

struct AppleNews26Tab {
    QString title, asset;
};

// The news app from the os26 look on: its tabs, and how the article's top fade and the status bar follow
// the page's scroll position y (the content offset plus the top inset).
struct AppleNews26Look {
    using Metrics = AppleNews26Metrics;

    static constexpr double fadeDistance = 60;

    std::vector<AppleNews26Tab> tabs;
    bool hasSearchTab = false;

    // 0 until the header band has scrolled away, 1 a fade's distance later.
    static double topFadeAlpha(double y);
    static bool isDarkBackground(const ui::Color& color);
    // The style that suits what lies under the status bar: the band until it has scrolled under the bar,
    // then the page.
    static StatusBarState::Content statusBarStyle(double y, double safeAreaTop, bool dark, const ui::Color& header,
                                                  const ui::Color& page);

    static AppleNews26Look forLook(Appearance look, const Metrics& metrics, const ScrollingPageCue::Settings& settings);
};

}  // namespace velkaro
