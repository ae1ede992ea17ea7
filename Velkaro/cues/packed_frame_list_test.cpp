/*
 * Packs five frames with a moving band and checks that pixels, scales and order come back and that
 * packing really shrinks them.
 */
#include "Velkaro/cues/packed_frame_list.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A mostly clear frame with an opaque band whose place moves with the frame's number.
QImage bandFrame(int number) {
    QImage frame(120, 40, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    // The last frame, number 4, covers x from 28 to 57, inside the 120-pixel width.
    for (int y = 10; y < 20; ++y)
        for (int x = number * 7; x < number * 7 + 30; ++x) frame.setPixel(x, y, qRgb(20 * number, 200, 90));
    return frame;
}

TEST(PackedFrameListTest, UnpacksEachFrameToItsPixelsAndScaleInOrder) {
    std::vector<ui::Image> frames;
    for (int number = 0; number < 5; ++number) frames.emplace_back(bandFrame(number), number == 4 ? 2.0 : 3.0);
    const PackedFrameList packed(frames);
    ASSERT_EQ(packed.size(), frames.size());
    // A frame takes 120 x 40 x 4 = 19,200 bytes and five take 96,000, so the packed list must stay
    // under 24,000.
    EXPECT_LT(packed.byteCount(), qsizetype(frames.size()) * bandFrame(0).sizeInBytes() / 4);
    const auto unpacked = packed.unpacked();
    ASSERT_EQ(unpacked.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(unpacked[i].pixels(), frames[i].pixels()) << i;
        EXPECT_EQ(unpacked[i].scale(), frames[i].scale()) << i;
    }
    EXPECT_TRUE(PackedFrameList().unpacked().empty());
}

}  // namespace
}  // namespace velkaro
