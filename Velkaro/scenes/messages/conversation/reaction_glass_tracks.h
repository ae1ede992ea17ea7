#pragma once

#include <optional>
#include <vector>

namespace velkaro {

// Where the newest tapback's glass pieces sit in each frame, sampled at 60 frames per second in pixels
// of a 3x reference; an absent entry hides the pieces it would place.
struct ReactionGlassTracks {
    struct Capsule {
        double x, y, width, height;  // centre and size
    };
    struct Disc {
        double x, y, radius;  // centre
    };
    struct BubblePose {
        double dx, dy, scaleX, scaleY;
        std::optional<Disc> dot;
    };

    static const std::vector<std::optional<Capsule>>& showBar();
    static const std::vector<std::optional<BubblePose>>& showBubble();
    static const std::vector<std::optional<Capsule>>& reactionBar();
    static const std::vector<std::optional<BubblePose>>& reactionBubble();
};

}  // namespace velkaro
