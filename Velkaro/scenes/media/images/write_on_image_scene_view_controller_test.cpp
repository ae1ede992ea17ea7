#include "Velkaro/scenes/media/images/write_on_image_scene_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/images/media_test_pictures.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

const QColor paper(250, 250, 250), ink(220, 20, 20);

class WriteOnImageTest : public ::testing::Test {
protected:
    void SetUp() override { WriteOnImageSceneViewController::registerScreen(); }

    // The authoring side's defaults: a double tap ends the step, a two-finger double tap erases.
    std::shared_ptr<Cue> writeOnCue(const QString& label) {
        return pictures.cue("WriteOnImage", label,
                            {setting("Background Image", imageFile(pictures.write("paper.png", 50, 100, paper))),
                             setting("Brush Color", colorValue(ink.redF(), ink.greenF(), ink.blueF())),
                             setting("Brush Size", number(10, 100)), setting("Number of taps to advance", number(2)),
                             setting("Number of fingers to tap to advance", number(1)), setting("Number of taps to erase", number(2)),
                             setting("Number of fingers to erase", number(2))});
    }
    static bool inked(ScreenStage& stage, double x, double y) { return near(colorAt(stage.render(), x, y), ink, 40); }

    MediaTestPictures pictures;
};

TEST_F(WriteOnImageTest, AFingerDrawsItsStrokeInTheBrushColourAndWidthOnAFreshPage) {
    forEachArrival([&](const QString& label) { return writeOnCue(label); },
                   [&](ScreenStage& stage, Arrival) {
                       EXPECT_FALSE(inked(stage, 175, 300));
                       stage.fingers().pan({100, 300}, {250, 300}, 0.3);
                       stage.pump(0.5);
                       EXPECT_TRUE(inked(stage, 175, 300));
                       EXPECT_TRUE(inked(stage, 175, 304));
                       EXPECT_FALSE(inked(stage, 175, 310));
                       EXPECT_FALSE(inked(stage, 175, 200));
                   });
}

TEST_F(WriteOnImageTest, TwoFingersDrawNothingAndATwoFingerDoubleTapErases) {
    ScreenStage stage({writeOnCue("one"), makeCue("Instructions", "after")});
    stage.start();
    stage.fingers().pan({100, 400}, {250, 400}, 0.3, 10, 2);
    stage.pump(0.5);
    EXPECT_FALSE(inked(stage, 175, 400));
    stage.fingers().pan({100, 300}, {250, 300}, 0.3);
    stage.pump(0.5);
    ASSERT_TRUE(inked(stage, 175, 300));
    stage.fingers().tap({200, 600}, 2, 2);
    stage.pump(0.5);
    EXPECT_FALSE(inked(stage, 175, 300));
    EXPECT_EQ(stage.current(), QStringLiteral("one"));
    stage.fingers().tap({200, 600}, 2, 1);
    stage.pump(0.5);
    EXPECT_EQ(stage.current(), QStringLiteral("after"));
}

}  // namespace
}  // namespace velkaro
