#pragma once

#include "Velkaro/cues/player_look.h"

namespace velkaro {

// How the photo viewer's bars differ from look to look and phone to phone.
struct MessagesImageViewerLook {
    // The phone as the viewer's bars need it.
    struct Metrics {
        bool pad = false;
        bool dynamicIsland = false;
        bool iphoneX = false;
        // Glass bar items need a running system of 26 or later.
        bool glassSystem = false;
        static Metrics forDevice();
    };

    enum class TopBar { toolbar, navigationBar };
    enum class CloseItem { closeTitle, doneTitle, cross };
    enum class Title { pageCount, photoWithChevron };
    enum class TitlePlacement { aboveBarBottom, barCentre };

    TopBar topBar = TopBar::toolbar;
    CloseItem closeItem = CloseItem::closeTitle;
    // From os27 on a phone the cross sits on the left, over a hairline under the bar.
    bool closeOnLeft = false;
    bool separator = false;
    Title title = Title::pageCount;
    // Before os18 the bars fade in once the viewer has opened; later it opens with them hidden.
    bool barsFadeInOnOpening = true;
    // The os26 bottom bar of four glass buttons, inset from the sides.
    bool glassBottomBar = false;
    double topToolbarHeight = 64;
    TitlePlacement titlePlacement = TitlePlacement::aboveBarBottom;
    double titleBottomInset = 12;

    static MessagesImageViewerLook forLook(Appearance look, const Metrics& metrics);

    static constexpr double maximumZoomScale = 3;
    static constexpr double minimumZoomScale = 1;
    static constexpr double barAnimationDuration = 0.2;
    static constexpr double firstPageCornerRadius = 20;
    static constexpr double titleFontSize = 18;
    static constexpr double closeCrossPointSize = 16;
    static constexpr double chevronSide = 18;
    static constexpr double chevronLeftMargin = 8;
    static constexpr double chevronBottomMargin = 4;
    // Below the bar's top.
    static constexpr double separatorBottom = 54;
    static constexpr double separatorWhiteDark = 0.17254901960784313;
    static constexpr double separatorWhiteLight = 0.8980392156862745;
    static constexpr double glassBarSideInset = 8;
    static constexpr double glassBarBottomDrop = 6;
};

}  // namespace velkaro
