#pragma once

namespace velkaro {

// How a card that reaches past the list's resting line L is drawn: shrunk about its centre, pulled into a
// thin pile just under L, faded out from depth 2 on. Depth adds up over the cards from the newest down.
struct CardStacking {
    static constexpr double scalePerDepth = 0.07;
    static constexpr double deepest = 3;
    static constexpr double verticalCorrection = 8;

    double scale = 1;
    double translationY = 0;
    double alpha = 1;

    // The depth one card adds: its overlap past L as a share of its height (in points for a card of 1 pt
    // or less), clamped to 0..1.
    static double depthOf(double cardMaxY, double cardHeight, double line);
    // The card's look at the depth summed down to it, its height h and bottom F max y.
    static CardStacking at(double depth, double cardHeight, double cardMaxY, double line);
    bool isIdentity() const { return scale == 1 && translationY == 0 && alpha == 1; }
};

}  // namespace velkaro
