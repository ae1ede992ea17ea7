#pragma once

#include "platform/ui/layers/animation.h"

#include <memory>
#include <vector>

namespace velkaro {

// The springs that reveal an arriving card on the os26 looks and later: the width overshoots to 2 points
// from each edge of a list `width` wide whose cards sit `inset` from its sides, reaching its target after
// 0.36 s; the height springs with fixed constants. Both act on the presentation only.
std::shared_ptr<ui::SpringAnimation> makeArrivalWidthSpring(double width, double inset);
std::shared_ptr<ui::SpringAnimation> makeArrivalHeightSpring();

// Earlier looks reveal a card by scaling it in from a quarter and fading it in, half a second each.
struct ArrivalScaleAndFade {
    std::shared_ptr<ui::BasicAnimation> scale, opacity;
};
ArrivalScaleAndFade makeArrivalScaleAndFade();

}  // namespace velkaro
