/*
 * Checks the size rule by itself, then through file decoding and animated pictures. The animated
 * cases cover both ways to stay within memory: refusing a picture whose frames together pass the
 * limit, and scaling the frames of one that is accepted.
 */
#include "platform/imaging/shown_picture.h"

#include "platform/imaging/animated_image.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace imaging {
namespace {

TEST(ShownPicture, LargePicturesAreKeptAtTheLargestScreenWithTheirShape) {
    const struct {
        QSize size, shown;
    } cases[] = {
        {{640, 480}, {640, 480}},
        {{1320, 2868}, {1320, 2868}},
        {{2868, 1320}, {2868, 1320}},
        {{5600, 5600}, {1320, 1320}},
        {{2640, 4000}, {1320, 2000}},
        {{8000, 2000}, {2868, 717}},
        {{100000, 1}, {2868, 1}},
        {{0, 10}, {0, 10}},
    };
    for (const auto& c : cases) EXPECT_EQ(shownSize(c.size), c.shown) << c.size.width() << "x" << c.size.height();
}

TEST(ShownPicture, AFileIsDecodedAtItsShownSize) {
    testsupport::TempFolder folder;
    const QImage picture = readShownPictureFile(folder.write("wide.png", testsupport::solidPng(4000, 1000, qRgb(10, 20, 30))));
    // The width sets the scale: 2868 / 4000 = 0.717, and 1000 * 0.717 = 717.
    EXPECT_EQ(picture.size(), QSize(2868, 717));
    EXPECT_EQ(picture.pixel(1400, 300), qRgb(10, 20, 30));
    EXPECT_EQ(readShownPictureFile(folder.write("small.png", testsupport::solidPng(3, qRgb(1, 2, 3)))).size(), QSize(3, 3));
    EXPECT_TRUE(readShownPictureFile(folder.write("junk.png", "not a picture")).isNull());
    EXPECT_TRUE(readShownPictureFile(QString()).isNull());
}

// 600 frames of 4000x4000 in a few kilobytes: kept whole they would take 38 GB.
TEST(ShownPicture, AnAnimatedPictureOverTheLimitIsRefusedBeforeItsFramesAreDecoded) {
    const QByteArray bomb = testsupport::gifOfTinyFrames(4000, 4000, 600);
    // Shows that the file's own size gives no hint of the cost: even at 1320x1320 its 600 frames
    // would need about 4.2 GB.
    ASSERT_LT(bomb.size(), 20000);
    const auto decoded = decodeAnimatedImage(bomb);
    ASSERT_FALSE(decoded.has_value());
    EXPECT_EQ(decoded.error(), AnimatedImageError::tooLarge);

    // At the limit's edge: 38 frames of 1320x1320 fit, 39 do not.
    QBuffer fits, over;
    // A frame takes 1320 * 1320 * 4 = 6,969,600 bytes. 38 of them make 264,844,800, under the
    // limit of 268,435,456; 39 make 271,814,400.
    const QByteArray fitting = testsupport::gifOfTinyFrames(1320, 1320, 38), passing = testsupport::gifOfTinyFrames(1320, 1320, 39);
    fits.setData(fitting);
    over.setData(passing);
    fits.open(QIODevice::ReadOnly);
    over.open(QIODevice::ReadOnly);
    QImageReader fitsReader(&fits), overReader(&over);
    EXPECT_TRUE(animatedPictureFits(fitsReader));
    EXPECT_FALSE(animatedPictureFits(overReader));
}

TEST(ShownPicture, AnimatedFramesAreScaledAsTheyAreRead) {
    // Three frames fit the limit even at 3000x3000 (108 MB), so this checks scaling and not
    // refusal.
    const auto decoded = decodeAnimatedImage(testsupport::gifOfTinyFrames(3000, 3000, 3));
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->frames.size(), 3u);
    for (const QImage& frame : decoded->frames) EXPECT_EQ(frame.size(), QSize(1320, 1320));
    EXPECT_DOUBLE_EQ(decoded->totalDuration(), 0.3);
}

}  // namespace
}  // namespace imaging
