/*
 * Tests the cross-fade twice: as bare arithmetic, and on a staged screen. The screen test builds a
 * cue from three plainly coloured pictures, scrolls to chosen offsets and then reads alphas or
 * rendered pixels. Because each picture has its own colour, one pixel tells which of them is on
 * top at that point.
 */
#include "Velkaro/scenes/media/images/animated_scrolling_image_scene_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/images/media_test_pictures.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

const QColor picture(20, 40, 220), before(20, 200, 40), afterwards(250, 250, 250);

TEST(AnimatedScrollingImageFadeTest, TheHeadersCrossFadeBetweenTheTwoOffsets) {
    struct Case {
        double offset, top, bottom, fraction;
    };
    // The second row covers the edges: with both limits at 30, offset 30 gives 0 and 31 gives 1.
    // With a top of 80 above a bottom of 20, offset 40 still gives 0, since the top decides. The
    // last row is midway from -100 to 100, hence 0.5.
    const Case cases[] = {
        {0, 0, 100, 0},    {50, 0, 100, 0.5}, {100, 0, 100, 1},  {150, 0, 100, 1}, {-20, 0, 100, 0},
        {30, 30, 30, 0},   {31, 30, 30, 1},   {40, 80, 20, 0},   {81, 80, 20, 1},  {0, -100, 100, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(AnimatedScrollingImageSceneViewController::fadeFraction(c.offset, c.top, c.bottom), c.fraction)
            << c.offset << " between " << c.top << " and " << c.bottom;
    }
}

class AnimatedScrollingImageTest : public ::testing::Test {
protected:
    // Registers the screen before a cue that names it is staged.
    void SetUp() override { AnimatedScrollingImageSceneViewController::registerScreen(); }

    std::shared_ptr<Cue> animatedCue(const QString& label) {
        return pictures.cue("AnimatedScrollingImage", label,
                            {setting("Scrolling Image", imageFile(pictures.write("tall.png", 100, 600, picture))),
                             setting("Before Header Image", imageFile(pictures.write("before.png", 300, 30, before))),
                             setting("After Header Image", imageFile(pictures.write("after.png", 300, 30, afterwards))),
                             setting("Fade Top Offset", number(0, 1000)), setting("Fade Bottom Offset", number(100, 1000))});
    }

    MediaTestPictures pictures;
};

TEST_F(AnimatedScrollingImageTest, TheBeforeHeaderShowsAtTheTopAndTheAfterHeaderFurtherDown) {
    forEachArrival([&](const QString& label) { return animatedCue(label); },
                   [&](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<AnimatedScrollingImageSceneViewController>();
                       ASSERT_TRUE(screen);
                       // 300 × 30 points at the top left, at their natural size.
                       EXPECT_TRUE(near(colorAt(stage.render(), 50, 5), before));
                       // Halfway through the cue's fade from 0 to 100, so both headers stand at
                       // 0.5.
                       screen->scrollView->setContentOffset({0, 50});
                       stage.pump();
                       EXPECT_DOUBLE_EQ(screen->overlayImageView->alpha(), 0.5);
                       EXPECT_DOUBLE_EQ(screen->overlayImageView2->alpha(), 0.5);
                       // Past the lower limit of 100 the fraction stays at 1, leaving only the
                       // second header visible.
                       screen->scrollView->setContentOffset({0, 150});
                       stage.pump();
                       const QImage rendered = stage.render();
                       EXPECT_TRUE(near(colorAt(rendered, 50, 5), afterwards));
                       // This point lies 10 to the right of the 300-wide header and the next one
                       // 10 below its height of 30. Both must show the scrolling picture, so a
                       // header stretched either way would fail here.
                       EXPECT_TRUE(near(colorAt(rendered, 310, 5), picture));
                       EXPECT_TRUE(near(colorAt(rendered, 50, 40), picture));
                   });
}

}  // namespace
}  // namespace velkaro
