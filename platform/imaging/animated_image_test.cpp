/*
 * Decodes a tiny two-frame picture held in memory, then the same bytes through a file, and checks
 * pixels, timing and looping. Unusable input has to come back as an error and not as an empty
 * picture.
 */
#include "platform/imaging/animated_image.h"

#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace imaging {
namespace {

// Two 2x2 frames (all red; green/blue/blue/green) shown 50 ms and 100 ms, looping forever.
const QByteArray twoFrameGif = QByteArray::fromHex(
    "47494638396102000200f10000ff000000ff000000ffffffff21ff0b4e45545343415045322e300301000000"
    "21f90400050000002c00000000020002000002030408140021f904000a0000002c0000000002000200000203"
    "8ca814003b");

TEST(AnimatedImage, DecodesEveryFrameWithItsDuration) {
    auto decoded = decodeAnimatedImage(twoFrameGif);
    ASSERT_TRUE(decoded.has_value());
    // Stops the test here on a wrong count, since the lines below index both frames.
    ASSERT_EQ(decoded->frames.size(), 2u);
    EXPECT_EQ(decoded->frames[0].pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(decoded->frames[1].pixel(0, 0), qRgb(0, 255, 0));
    // Differs from its left neighbour, so swapped columns would show.
    EXPECT_EQ(decoded->frames[1].pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(decoded->lastFrame().pixel(1, 1), qRgb(0, 255, 0));
    ASSERT_EQ(decoded->frameDurations.size(), 2u);
    EXPECT_DOUBLE_EQ(decoded->frameDurations[0], 0.05);
    EXPECT_DOUBLE_EQ(decoded->frameDurations[1], 0.1);
    // The sum of both frames, 0.05 + 0.1; both delays are above 10 ms, so neither is replaced.
    EXPECT_DOUBLE_EQ(decoded->totalDuration(), 0.15);
    EXPECT_EQ(decoded->loopCount, -1);
}

TEST(AnimatedImage, ReadsFilesAndRejectsGarbage) {
    testsupport::TempFolder folder;
    auto fromFile = decodeAnimatedImageFile(folder.write("a.gif", twoFrameGif));
    ASSERT_TRUE(fromFile.has_value());
    EXPECT_EQ(fromFile->frames.size(), 2u);
    EXPECT_FALSE(decodeAnimatedImage(QByteArray("not a picture")).has_value());
    // A picture cut short has to fail too, even though its beginning is genuine.
    EXPECT_FALSE(decodeAnimatedImage(twoFrameGif.left(20)).has_value());
    EXPECT_FALSE(decodeAnimatedImageFile(folder.filePath("missing.gif")).has_value());
    EXPECT_TRUE(AnimatedImage{}.lastFrame().isNull());
}

}  // namespace
}  // namespace imaging
