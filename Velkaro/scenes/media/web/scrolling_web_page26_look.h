#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "platform/ui/values/device.h"
#include "platform/ui/values/font.h"

#include <QString>

namespace velkaro {

// What the running system offers the newest browser: glass, and with it the collapsing bar.
struct ScrollingWebPage26Metrics {
    bool systemHasGlass = true;

    static ScrollingWebPage26Metrics forDevice(const ui::Device& device);
};

// The bar's constraint constants at a progress from 0 (expanded) to 1 (collapsed).
struct WebBarConstants {
    double leftSpace = 20, rightSpace = -20, buttonHeight = 50, bottomHeight = 80;
    double titleCenterY = -1, searchIconCenterY = 0;
};

// The newest browser in the os26 look and in os27 and later: icons, the address's font and the bar's
// sizes as it collapses.
struct ScrollingWebPage26Look {
    using Metrics = ScrollingWebPage26Metrics;

    QString readerIcon;
    double readerLeft = 16;
    // The right end of the pill: the reload arrow, or the microphone asset for "Mic" where the look has it.
    bool rightIconIsMic = false;
    // Placed from the pill's right edge, or centred a fixed distance in from it.
    bool rightIconCentred = false;
    // The more button: the ellipsis symbol, or the tabs asset.
    bool moreIsTabs = false;
    ui::FontWeight titleWeight = ui::FontWeight::Regular;
    // How much of its size the address loses when the bar is collapsed.
    double titleShrink = 0.25;
    double titleCenterY = -1;
    double titleCenterX = 0;
    bool usesSearchPage = false;
    bool collapses = true;

    static constexpr double titleFontSize = 17;
    // Room kept free at each end of the pill for its icons: their inset and their 20 points, whose
    // pictures leave a margin of their own.
    static constexpr double titleSideClearance = 38;

    // The widest the address (with its search icon) may be: the expanded pill less the icons at its ends.
    double titleWidthLimit(double viewWidth) const;

    // W is the view's width, G the title group's width and T the text's natural width.
    WebBarConstants barAt(double x, double viewWidth, double groupWidth, double textWidth) const;

    static ScrollingWebPage26Look forLook(Appearance look, const Metrics& metrics, const ScrollingPageCue::Settings& settings);

private:
    bool os27Bar_ = false;
};

}  // namespace velkaro
