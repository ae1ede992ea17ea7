#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"

#include <vector>

namespace velkaro {

// The other side's typing bubble as a frame animation: the bubble picture with three dots that
// darken one after the other, looping seamlessly over its duration.
struct KvtTypingBubbleFrames {
    static constexpr int frameCount = 120;
    static constexpr double duration = 2.0;

    // Made once per bubble and colours; the last one asked for is kept.
    static const std::vector<ui::Image>& of(const ui::Image& bubble, const ui::Color& dotsColor, const ui::Color& darkColor);
    // The frame at a fraction of the loop, 0 to 1.
    static ui::Image frameAt(const ui::Image& bubble, const ui::Color& dotsColor, const ui::Color& darkColor, double fraction);
};

}  // namespace velkaro
