#include "Velkaro/scenes/messages/kit/kvt_messages_typing_bubble_frames.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The bubble's pixels at the three dots' centres, at a fraction of the loop.
std::vector<QColor> dotsAt(const ui::Image& frame) {
    const QImage pixels = frame.pixels();
    const double width = pixels.width() * 0.6, left = (pixels.width() - width) / 2;
    std::vector<QColor> dots;
    for (int dot = 0; dot < 3; ++dot) dots.push_back(pixels.pixelColor(int(left + width * (2 + 1.5 * dot) / 7), pixels.height() / 2));
    return dots;
}

TEST(KvtTypingBubbleFramesTest, TheDotsDarkenOneAfterTheOtherOverTheLoop) {
    QImage fill(180, 120, QImage::Format_ARGB32_Premultiplied);
    fill.fill(QColor(233, 232, 234));
    const ui::Image bubble(fill, 3);
    const ui::Color dots{0.6, 0.6, 0.6, 1}, dark{0.4, 0.4, 0.4, 1};
    const auto& frames = KvtTypingBubbleFrames::of(bubble, dots, dark);
    ASSERT_EQ(frames.size(), std::size_t(KvtTypingBubbleFrames::frameCount));
    EXPECT_EQ(frames.front().size(), bubble.size());
    // At rest every dot has its resting colour, and the bubble's own colour lies between them.
    for (const QColor& dot : dotsAt(frames.front())) EXPECT_EQ(dot.red(), 153);
    EXPECT_EQ(frames.front().pixels().pixelColor(10, 60), QColor(233, 232, 234));
    // Half way through its darkening each dot is at its darkest, the first before the others.
    const auto darkest = [&](int dot) { return dotsAt(KvtTypingBubbleFrames::frameAt(bubble, dots, dark, 0.5 + dot / 7.0))[dot].red(); };
    for (int dot = 0; dot < 3; ++dot) EXPECT_EQ(darkest(dot), 102) << dot;
    EXPECT_LT(dotsAt(KvtTypingBubbleFrames::frameAt(bubble, dots, dark, 0.5))[0].red(), dotsAt(KvtTypingBubbleFrames::frameAt(bubble, dots, dark, 0.5))[2].red());
}

}  // namespace
}  // namespace velkaro
