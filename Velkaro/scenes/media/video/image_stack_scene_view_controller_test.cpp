/*
 * Drives the image stack screen on a simulated stage and judges it by the colour in the middle of
 * the rendered window. The fixture writes plain coloured pictures to a folder, stackCue builds a
 * cue over them, and the tests tap, press arrow keys and compare colours. They cover wrapping, the
 * end actions, the tap that advances and a video behind a clear picture. SetUp registers the
 * screen before a stage asks for it.
 */
#include "Velkaro/scenes/media/video/image_stack_scene_view_controller.h"

#include "Velkaro/cues/tap_type_choice.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/images/media_test_pictures.h"
#include "platform/media/fake_video_system.h"

#include <gtest/gtest.h>

#include <QFile>

namespace velkaro {
namespace {

using namespace velkaro::testing;

const QColor red(230, 20, 20), green(20, 200, 40), blue(30, 40, 220), yellow(255, 255, 0);

// A stack of a red, a green and a blue picture, with a file between them that is no picture.
class ImageStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImageStackSceneViewController::registerScreen();
        // The folder has to exist first, because opening a QFile for writing does not create
        // missing folders.
        QDir(pictures.folder()).mkdir("stack");
        pictures.write("stack/0.png", 60, 120, red);
        pictures.write("stack/1.png", 60, 120, green);
        // Text under a .png name cannot be decoded. The cue lists it between green and blue, yet
        // the tests expect blue right after green, so it must take no place in the stack.
        QFile broken(QDir(pictures.folder()).filePath("stack/broken.png"));
        broken.open(QIODevice::WriteOnly);
        broken.write("not a picture");
        broken.close();
        pictures.write("stack/2.png", 60, 120, blue);
        pictures.write("clear.png", 60, 120, Qt::transparent);
    }

    std::shared_ptr<Cue> stackCue(const QString& label, QStringList settings = {}) {
        settings.prepend(setting("Image Assets",
                                 R"({"TypeID": "OrderedAssetFolderSetting", "FileName": "stack", "Order": ["0.png", "1.png", "broken.png", "2.png"]})"));
        // Stretched pictures cover the whole window, so the centre pixel read by shown has the
        // picture's colour.
        settings << setting("Image Scaling", choice("Stretch to Fill"));
        return pictures.cue("ImageStack", label, settings);
    }
    static QColor shown(ScreenStage& stage) {
        const ui::Size size = stage.window()->bounds().size;
        return colorAt(stage.render(), size.width / 2, size.height / 2);
    }

    MediaTestPictures pictures;
};

TEST_F(ImageStackTest, TapsWalkTheStackAndALoopStartsItAgainOnEveryArrival) {
    forEachArrival([&](const QString& label) { return stackCue(label, {setting("End action", choice("Loop"))}); },
                   [&](ScreenStage& stage, Arrival) {
                       EXPECT_TRUE(near(shown(stage), red));
                       // Three taps from red: the third goes past blue, the last picture, and must
                       // wrap to red.
                       for (const QColor& next : {green, blue, red}) {
                           stage.tap(*stage.window());
                           stage.pump(0.5);
                           EXPECT_TRUE(near(shown(stage), next));
                       }
                       // Wrapping works backwards too: up from the first picture gives the last,
                       // and down returns to the first.
                       stage.key(Qt::Key_Up);
                       EXPECT_TRUE(near(shown(stage), blue));
                       stage.key(Qt::Key_Down);
                       EXPECT_TRUE(near(shown(stage), red));
                   });
}

TEST_F(ImageStackTest, PastTheLastPictureNextCueEndsTheStepAndNoneStays) {
    ScreenStage stage({stackCue("next", {setting("End action", choice("Next Cue"))}),
                       stackCue("none", {setting("End action", choice("None"))})});
    stage.start();
    stage.key(Qt::Key_Up);
    EXPECT_TRUE(near(shown(stage), red)) << "a stack that does not loop does not wrap back";
    // Two presses reach blue, the last of three, and the step must still be running. Only the
    // third press ends it.
    for (int tap = 0; tap < 2; ++tap) stage.key(Qt::Key_Down);
    EXPECT_EQ(stage.current(), QStringLiteral("next"));
    stage.key(Qt::Key_Down);
    stage.pump(1);
    ASSERT_EQ(stage.current(), QStringLiteral("none"));
    // Two presses reach blue and the other two must change neither the picture nor the step.
    for (int tap = 0; tap < 4; ++tap) stage.key(Qt::Key_Down);
    EXPECT_EQ(stage.current(), QStringLiteral("none"));
    EXPECT_TRUE(near(shown(stage), blue));
}

TEST_F(ImageStackTest, OnlyTheSetTapAdvances) {
    ScreenStage stage({stackCue("one", {setting(numberOfTapsToAdvance, number(2, 5)), setting(numberOfFingersToAdvance, number(2, 5))})});
    stage.start();
    const ui::Rect bounds = stage.window()->bounds();
    // One tap with one finger matches neither setting, so red must stay.
    stage.tap(*stage.window());
    stage.pump(0.5);
    EXPECT_TRUE(near(shown(stage), red));
    // Two fingers 60 points apart tap twice, which meets both settings.
    stage.fingers().tap({{bounds.midX() - 30, bounds.midY()}, {bounds.midX() + 30, bounds.midY()}}, 2);
    stage.pump(0.5);
    EXPECT_TRUE(near(shown(stage), green));
}

TEST_F(ImageStackTest, TheBackgroundVideoShowsThroughClearPictures) {
    media::ScopedFakeVideoSystem video;
    // The clip is registered under the URL the cue's file name resolves to, before the stage
    // starts. No video file is written.
    video.system().addClip(QUrl::fromLocalFile(QDir(pictures.folder()).filePath("under.mov")), {.colors = {yellow}});
    ScreenStage stage({pictures.cue("ImageStack", "one",
                                    {setting("Image Assets", R"({"TypeID": "OrderedAssetFolderSetting", "FileName": ".", "Order": ["clear.png"]})"),
                                     setting("Background Video File", R"({"TypeID": "VideoFileSetting", "FileName": "under.mov"})")})});
    stage.start();
    const auto screen = stage.shown<ImageStackSceneViewController>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->avMovieView->isHidden());
    EXPECT_TRUE(near(shown(stage), yellow));
}

}  // namespace
}  // namespace velkaro
