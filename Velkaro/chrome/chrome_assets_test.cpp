#include "Velkaro/chrome/chrome_assets.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

QString unlockFrame(int number) { return QString::asprintf("dynamic_island_unlock_%03d", number); }

// How much white padlock ink the frame has in the island's middle.
int inkedPixels(const ui::Image& frame) {
    const QImage pixels = frame.pixels().convertToFormat(QImage::Format_ARGB32);
    int inked = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = pixels.width() / 3; x < 2 * pixels.width() / 3; ++x) {
            if (qGray(pixels.pixel(x, y)) > 128 && qAlpha(pixels.pixel(x, y)) > 128) ++inked;
        }
    }
    return inked;
}

TEST(ChromeAssets, IslandUnlockFramesShowThePadlockAndEndOnTheBareIsland) {
    for (int number = 0; number <= 36; ++number) {
        const ui::Image frame = ChromeAssets::image(unlockFrame(number));
        ASSERT_FALSE(frame.isNull()) << number;
        EXPECT_EQ(frame.size(), (ui::Size{126, 37})) << number;
    }
    EXPECT_FALSE(ChromeAssets::contains(unlockFrame(37)));
    // The "Lock" island's frame and the lock screen's still carry the shut padlock; the last frame none.
    const int shut = inkedPixels(ChromeAssets::image(unlockFrame(18)));
    EXPECT_GT(shut, 200);
    EXPECT_EQ(inkedPixels(ChromeAssets::image(unlockFrame(22))), shut);
    EXPECT_LT(inkedPixels(ChromeAssets::image(unlockFrame(0))), shut / 4);
    EXPECT_EQ(inkedPixels(ChromeAssets::image(unlockFrame(36))), 0);
}

}  // namespace
}  // namespace velkaro
