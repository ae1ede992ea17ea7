#include "Velkaro/scenes/kit/collapsing_bars.h"

#include <algorithm>

namespace velkaro {

bool CollapsingBars::scroll(double delta) {
    if (delta > 0) {
        if (collapsed_) return false;
        expanded_ = false;
        offset_ = std::max(-distance_, offset_ - delta);
        if (offset_ == -distance_) collapsed_ = true;
        return true;
    }
    if (delta < 0) {
        if (expanded_) return false;
        collapsed_ = false;
        offset_ = std::min(0.0, offset_ - delta);
        if (offset_ == 0) expanded_ = true;
        return true;
    }
    return false;
}

bool CollapsingBars::drag(double translation, double velocity) {
    if (velocity != 0) lastVelocity_ = velocity;
    const double delta = lastTranslation_ - translation;
    lastTranslation_ = translation;
    return scroll(delta);
}

void CollapsingBars::settle(double revealDistance) {
    if (lastVelocity_ > 0) {
        reveal(revealDistance);
        return;
    }
    offset_ = -distance_;
    collapsed_ = true;
    expanded_ = false;
}

bool CollapsingBars::reveal(double revealDistance) {
    lastTranslation_ = 0;
    return scroll(-revealDistance);
}

}  // namespace velkaro
