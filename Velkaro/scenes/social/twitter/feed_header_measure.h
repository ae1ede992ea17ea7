#pragma once

namespace velkaro {

// The numbers of a feed's collapsing top bar, in points.
struct HeaderMeasure {
    double startOffset = 0;
    double startSize = 64;
    double minimumSize = 44;
    double alphaOffset = 0;

    // The bar's height for a scroll position: full at rest, one point less per point scrolled up, never
    // below the minimum nor above the full height when the list is pulled down.
    double height(double contentOffsetY, double topContentInset) const;
    // The icon row's alpha at a bar height: 1 at full height, 0 at the minimum.
    double alpha(double barHeight) const;
};

}  // namespace velkaro
