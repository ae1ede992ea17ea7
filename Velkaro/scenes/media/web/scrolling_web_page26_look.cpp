/*
 * Works out the newest browser's bar for a look. forLook chooses icons, font and offsets and
 * remembers which of two size formulas applies; barAt uses that formula to give the constraint
 * constants at a progress x, and titleWidthLimit builds on its expanded result.
 */
#include "Velkaro/scenes/media/web/scrolling_web_page26_look.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

ScrollingWebPage26Metrics ScrollingWebPage26Metrics::forDevice(const ui::Device& device) {
    return {.systemHasGlass = device.isSystemVersionAtLeast(26)};
}

ScrollingWebPage26Look ScrollingWebPage26Look::forLook(Appearance look, const Metrics& metrics,
                                                       const ScrollingPageCue::Settings& settings) {
    ScrollingWebPage26Look rows;
    const bool os27 = byLook<bool>(look, {{Appearance::os26, false}, {Appearance::os27, true}});
    rows.os27Bar_ = os27;
    rows.usesSearchPage = settings.searchPage.on();
    rows.readerIcon = os27 ? QStringLiteral("icon_web_reader_os27") : QStringLiteral("button_scroll_web_search_left_os26");
    rows.readerLeft = os27 ? 16.67 : 16;
    rows.rightIconIsMic = os27 && settings.rightIconType.choice<PageRightIcon>() == PageRightIcon::mic;
    rows.rightIconCentred = os27;
    rows.moreIsTabs = os27;
    rows.titleWeight = os27 ? ui::FontWeight::Medium : ui::FontWeight::Regular;
    rows.titleShrink = os27 ? 0.27 : 0.25;
    rows.titleCenterY = os27 ? 0 : -1;
    rows.titleCenterX = os27 && rows.usesSearchPage ? 1 : 0;
    // Below system 26 the same bar shows, plain and always expanded.
    rows.collapses = metrics.systemHasGlass;
    return rows;
}

WebBarConstants ScrollingWebPage26Look::barAt(double x, double viewWidth, double groupWidth, double textWidth) const {
    WebBarConstants bar;
    if (!os27Bar_) {
        // At x = 0 this is 20 whatever the widths. A view 393 wide with a group of 120 gives 87.5
        // at x = 1 and 53.75 half way.
        const double s = ((viewWidth - 0.75 * groupWidth - 64 - 40 - 24) * 0.5 - 20) * x + 20;
        bar.leftSpace = s;
        bar.rightSpace = -s;
        bar.buttonHeight = (1 - x) * 18 + 32;
        bar.bottomHeight = (1 - x) * 30 + 50;
        bar.titleCenterY = titleCenterY;
        return bar;
    }
    // 15.66 is the search icon's 13.33 side plus the 2.33 gap the screen puts before the text.
    const double text = textWidth + (usesSearchPage ? 15.66 : 0);
    // 0.73 is 1 - titleShrink in this look, the scale of the collapsed title, so the two have to
    // change together. A text of 80 gives 86.4, which is raised to 96.
    double e = text * 0.73 + 28;
    // Written as a negation so that a NaN width also ends up as 96.
    if (!(e >= 96)) e = 96;
    const double m = std::min(e, viewWidth - 67.34);
    const double g = ((viewWidth - m) * 0.5 - 32 - 8 - 33.67) * x + 33.67;
    bar.leftSpace = g;
    bar.rightSpace = -g;
    bar.buttonHeight = (1 - x) * 16 + 32;
    bar.bottomHeight = (1 - x) * 35.17 + 46;
    bar.titleCenterY = -0.33 * x;
    bar.searchIconCenterY = 0.9 * x;
    return bar;
}

double ScrollingWebPage26Look::titleWidthLimit(double viewWidth) const {
    // Each button beside the pill is as wide as the bar is high, 8 points from it.
    const WebBarConstants expanded = barAt(0, viewWidth, 0, 0);
    const double pill = viewWidth - 2 * expanded.leftSpace - 2 * expanded.buttonHeight - 2 * 8;
    // For a view 393 wide in os26 the pill is 237 and the limit 161; a very narrow view gives 0,
    // not a negative width.
    return std::max(0.0, pill - 2 * titleSideClearance);
}

}  // namespace velkaro
