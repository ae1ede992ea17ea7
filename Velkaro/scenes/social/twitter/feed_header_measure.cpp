/*
 * Plain arithmetic without state of its own changing: scroll position to bar height, bar height to
 * alpha.
 */
#include "Velkaro/scenes/social/twitter/feed_header_measure.h"

#include <algorithm>

namespace velkaro {

double HeaderMeasure::height(double contentOffsetY, double topContentInset) const {
    // At rest the offset is minus the inset, so the bracket is 0.
    const double h = startOffset - (contentOffsetY + topContentInset) + startSize;
    return h < minimumSize ? minimumSize : std::min(h, startSize);
}

double HeaderMeasure::alpha(double barHeight) const {
    const double range = startSize - minimumSize - alphaOffset;
    // A bar that cannot collapse shows its row whole.
    if (range <= 0) return 1;
    return (barHeight - minimumSize - alphaOffset) / range;
}

}  // namespace velkaro
