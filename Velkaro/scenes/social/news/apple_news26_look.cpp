/*
 * Derives the top fade and the status bar style from the scroll position and colours alone, and
 * fills in the tabs, with the search tab decided by the system version.
 */
#include "Velkaro/scenes/social/news/apple_news26_look.h"

#include "Velkaro/scenes/social/news/apple_news_page.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

AppleNews26Metrics AppleNews26Metrics::forDevice(const ui::Device& device) {
    return {.systemHasSearchTab = device.isSystemVersionAtLeast(26)};
}

double AppleNews26Look::topFadeAlpha(double y) {
    const double alpha = (y - AppleNewsPage::headerBandHeight) / fadeDistance;
    // clamp would hand a NaN straight through, so anything not finite counts as no fade. With a
    // band of 190, y = 220 gives 30 / 60 = 0.5.
    return std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 0.0;
}

bool AppleNews26Look::isDarkBackground(const ui::Color& color) {
    // Weighted brightness: pure red gives 0.299 and is dark, white gives 1 and is light.
    return 0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue() < 0.6;
}

StatusBarState::Content AppleNews26Look::statusBarStyle(double y, double safeAreaTop, bool dark, const ui::Color& header,
                                                        const ui::Color& page) {
    // With a band of 190 and a safe area of 59 the page takes over above y = 131. The band counts
    // as black in dark mode, whatever the header colour.
    const ui::Color under = y > AppleNewsPage::headerBandHeight - safeAreaTop ? page : (dark ? ui::Color::black() : header);
    return isDarkBackground(under) ? StatusBarState::Content::light : StatusBarState::Content::dark;
}

AppleNews26Look AppleNews26Look::forLook(Appearance, const Metrics& metrics, const ScrollingPageCue::Settings&) {
    AppleNews26Look rows;
    rows.tabs = {{"Today", "icon_news_today"}, {"News+", "icon_news_plus"}, {"Audio", "icon_news_audio"}, {"Following", "icon_news_following"}};
    rows.hasSearchTab = metrics.systemHasSearchTab;
    return rows;
}

}  // namespace velkaro
