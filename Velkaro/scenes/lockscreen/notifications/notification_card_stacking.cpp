/*
 * Turns a card's overlap past the resting line into a depth, and a summed depth into scale, shift
 * and opacity. Callers add up depthOf over the cards and pass the sum to at.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_card_stacking.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// The pile's depth under L approaches 7.33 / 0.59 pt as the depth grows.
constexpr double gatherRatio = 0.41;
constexpr double gatherFirst = 7.33;

}  // namespace

double CardStacking::depthOf(double cardMaxY, double cardHeight, double line) {
    double overlap = cardMaxY - line;
    if (cardHeight > 1) overlap /= cardHeight;
    return std::isfinite(overlap) ? std::clamp(overlap, 0.0, 1.0) : 0;
}

CardStacking CardStacking::at(double depth, double cardHeight, double cardMaxY, double line) {
    // Written as a negation so that a depth that is no number also gives the untouched look.
    if (!(depth > 0)) return {};
    const double shrink = scalePerDepth * std::min(depth, deepest);
    // Each whole step adds 0.41 of the one before: depth 1 lies 7.33 pt under the line, depth 2 at
    // 10.34 pt.
    const double target = line + (1 - std::pow(gatherRatio, depth)) * gatherFirst / (1 - gatherRatio);
    return {.scale = 1 - shrink,
            .translationY = (cardHeight / 2 - verticalCorrection) * shrink + (target - cardMaxY),
            .alpha = std::clamp(deepest - depth, 0.0, 1.0)};
}

}  // namespace velkaro
