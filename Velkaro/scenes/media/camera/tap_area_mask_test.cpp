/*
 * Checks the mask's answers on a tiny picture, where each touch can be worked out by hand, and
 * that loading a null image forgets the former mask.
 */
#include "Velkaro/scenes/media/camera/tap_area_mask.h"

#include <gtest/gtest.h>

#include <limits>

namespace velkaro {
namespace {

// A 4 × 2 mask whose left half is opaque.
QImage leftHalf(QImage::Format format) {
    QImage mask(4, 2, format);
    mask.fill(Qt::transparent);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) mask.setPixelColor(x, y, Qt::black);
    }
    return mask;
}

TEST(TapAreaMaskTest, AnswersByThePixelUnderTheTouchStretchedOverTheScreen) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The mask has 8 pixels: (0.1, 0.9) is column 0 of row 1, index 4 and opaque, while (0.99,
    // 0.99) is index 7, the last one and clear. The three-byte row hits at a point that is clear
    // in the four-byte one, because no bytes were kept.
    const struct {
        const char* what;
        QImage mask;
        double fx, fy;
        bool hit;
    } cases[] = {
        {"no mask hits everywhere", QImage(), 0.9, 0.9, true},
        {"opaque pixel", leftHalf(QImage::Format_ARGB32), 0.1, 0.9, true},
        {"clear pixel", leftHalf(QImage::Format_ARGB32), 0.9, 0.1, false},
        {"the last clear pixel", leftHalf(QImage::Format_RGBA8888), 0.99, 0.99, false},
        {"past the bottom edge", leftHalf(QImage::Format_ARGB32), 0.9, 1.0, true},
        {"three bytes a pixel keep no mask", leftHalf(QImage::Format_RGB888), 0.9, 0.1, true},
        {"off the screen to the left", leftHalf(QImage::Format_ARGB32), -0.1, 0.5, false},
        {"not a number", leftHalf(QImage::Format_ARGB32), nan, 0.5, false},
    };
    for (const auto& row : cases) {
        TapAreaMask mask;
        mask.load(row.mask);
        EXPECT_EQ(mask.isHit(row.fx, row.fy), row.hit) << row.what;
    }
}

TEST(TapAreaMaskTest, ANullImageEmptiesAMaskLoadedBefore) {
    TapAreaMask mask;
    mask.load(leftHalf(QImage::Format_ARGB32));
    // A miss proves that the mask was loaded, since an empty one would hit here.
    ASSERT_FALSE(mask.isHit(0.9, 0.1));
    mask.load(QImage());
    EXPECT_EQ(mask.width(), 0);
    EXPECT_TRUE(mask.isHit(0.9, 0.1));
}

}  // namespace
}  // namespace velkaro
