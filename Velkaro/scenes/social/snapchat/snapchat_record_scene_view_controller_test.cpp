/*
 * Plays record cues on a stage with a pattern camera in place of a real one, and checks colours in
 * the rendered frame, icon frames, animations and the current step. SetUp installs the shared
 * camera before play builds a stage, and TearDown removes them in reverse. The hold tests drive a
 * finger and pump the clock in steps chosen around the screen's timings: the fade ends at 0.4
 * seconds, the ring starts at about 0.5, has grown a second later, and its arc takes ten.
 */
#include "Velkaro/scenes/social/snapchat/snapchat_record_scene_view_controller.h"

#include "Velkaro/camera/camera_test_rig.h"
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/media/pattern_camera.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = SnapchatRecordSceneViewController;

// Record cues on the pattern camera.
class SnapchatRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::registerScreen();
        // The camera is made before there is a stage, so the lambda looks the player up at each
        // call and gives null until play has run.
        MessagesCameraController::setShared(MessagesCameraController::create(
            std::make_shared<media::PatternCameraSystem>(), sceneOf([this] { return stage ? stage->scene().player : nullptr; }), QString()));
    }
    void TearDown() override {
        // The stage goes first, since its screen reaches the camera through the shared controller.
        stage.reset();
        MessagesCameraController::setShared(nullptr);
    }
    ScreenStage& play(CueList cues) {
        // A second call in one test replaces the stage, so references returned earlier no longer
        // hold.
        stage = std::make_unique<ScreenStage>(std::move(cues), Appearance::os18);
        stage->start();
        return *stage;
    }
    static std::shared_ptr<Cue> record(const QString& label) { return makeCue(QStringLiteral("SnapchatRecord"), label); }
    static ui::Point buttonMiddle(ScreenStage& shown) {
        const auto& button = shown.shown<Screen>()->recordButtonView;
        const ui::Rect bounds = button->bounds();
        // Converted to window coordinates, which the fingers and colorAt both use.
        return button->convertPoint({bounds.midX(), bounds.midY()}, shown.window().get());
    }
    // The colour on screen at an offset from the button's middle, in points.
    static QColor colorAt(ScreenStage& shown, double dx, double dy) {
        const QImage frame = shown.render();
        const ui::Point middle = buttonMiddle(shown);
        const double scale = frame.width() / shown.window()->bounds().size.width;
        return frame.pixelColor(int((middle.x + dx) * scale), int((middle.y + dy) * scale));
    }
    // Wide limits leave room for blending at edges: the look's red has green and blue of 0.13,
    // about 33 of 255, well under 90.
    static bool isRed(const QColor& color) { return color.red() > 200 && color.green() < 90 && color.blue() < 90; }
    static bool isWhite(const QColor& color) { return color.red() > 220 && color.green() > 220 && color.blue() > 220; }

    // Declared before the stage, so it is destroyed after it and the device stays set for the
    // stage's whole life.
    const ui::ScopedDevice device{*ui::Device::preset("iPhone14,2")};
    std::unique_ptr<ScreenStage> stage;
};

TEST_F(SnapchatRecordTest, EachArrivalShowsTheWhiteRingOverTheFrontCamera) {
    // The camera faces back before the scene.
    const auto camera = MessagesCameraController::shared();
    // Turned to the back first, so that the front camera seen below is the scene's doing.
    if (camera->isFrontCamera()) camera->switchCamera();
    ASSERT_FALSE(camera->isFrontCamera());
    forEachArrival([](const QString& label) { return record(label); },
                   [](ScreenStage& shown, Arrival) {
                       EXPECT_TRUE(MessagesCameraController::shared()->isFrontCamera());
                       // The ring has radius 35 and line width 5, so it covers 32.5 to 37.5 points
                       // and the sample falls mid-stroke.
                       EXPECT_TRUE(isWhite(colorAt(shown, 35, 0)));
                       EXPECT_TRUE(isWhite(colorAt(shown, 0, -35)));
                       // The disc is laid out only when recording starts, so the middle shows the
                       // camera.
                       EXPECT_FALSE(isRed(colorAt(shown, 0, 0)));
                       EXPECT_TRUE(shown.scene().root->statusBarState().visible);
                   });
}

// Over the camera lie the app's icons, pictures each, below the status bar and clear of one another.
TEST_F(SnapchatRecordTest, TheIconsOverTheCameraArePicturesBelowTheStatusBar) {
    play({record("r")});
    const auto screen = stage->shown<Screen>();
    ASSERT_TRUE(screen);
    stage->window()->layoutIfNeeded();
    const auto icons = screen->dummyIconRootView->subviews();
    // Five tools, the profile and the search.
    ASSERT_EQ(icons.size(), 7u);
    const double safeTop = screen->view()->safeAreaInsets().top;
    std::vector<ui::Rect> frames;
    for (const auto& icon : icons) {
        const auto picture = std::dynamic_pointer_cast<ui::ImageView>(icon);
        ASSERT_TRUE(picture);
        EXPECT_FALSE(picture->image().isNull()) << picture->image().assetName().toStdString();
        const ui::Rect frame = picture->frame();
        EXPECT_GE(frame.minY(), safeTop);
        EXPECT_GE(frame.minX(), 0);
        EXPECT_LE(frame.maxX(), screen->view()->bounds().size.width);
        // All icons share one superview, so their frames compare directly; checking against the
        // earlier ones covers each pair once.
        for (const ui::Rect& other : frames) EXPECT_FALSE(other.intersects(frame));
        frames.push_back(frame);
    }
}

TEST_F(SnapchatRecordTest, HoldingTheButtonFadesTheIconsThenGrowsTheRingAndFillsTheArc) {
    play({record("r"), makeCue(QStringLiteral("Instructions"), QStringLiteral("after"))});
    const auto screen = stage->shown<Screen>();
    const auto& button = *screen->recordButtonView;
    const int finger = stage->fingers().down(buttonMiddle(*stage));
    // Between the end of the fade at 0.4 and the ring's start at 0.5: icons gone, no animation
    // yet.
    stage->pump(0.45);
    EXPECT_DOUBLE_EQ(screen->dummyIconRootView->alpha(), 0);
    EXPECT_FALSE(button.centerRoundLayer->animation(SnapchatRecordButtonView::centerAnimationKey));
    // Now 0.55 seconds in, past the start, so both animations are attached.
    stage->pump(0.1);
    const auto disc = button.centerRoundLayer->animation(SnapchatRecordButtonView::centerAnimationKey);
    const auto arc = button.colorLineRoundLayer->animation(SnapchatRecordButtonView::progressAnimationKey);
    ASSERT_TRUE(disc && arc);
    EXPECT_EQ(std::dynamic_pointer_cast<const ui::BasicAnimation>(disc)->keyPath, QStringLiteral("path"));
    EXPECT_EQ(std::dynamic_pointer_cast<const ui::BasicAnimation>(arc)->keyPath, QStringLiteral("strokeEnd"));
    EXPECT_FALSE(stage->scene().root->statusBarState().visible);
    // About 2 seconds in, the one-second growth is over and the disc has its radius of 30, so 25
    // points out is still red.
    stage->pump(1.5);
    EXPECT_TRUE(isRed(colorAt(*stage, 0, 0)));
    EXPECT_TRUE(isRed(colorAt(*stage, 25, 0)));
    // The rings have grown to 46 points: white there now, none left at 35.
    EXPECT_TRUE(isWhite(colorAt(*stage, 0, 46)));
    // About 12 seconds in, past the arc's end near 10.5, so the full stroke now comes from
    // animationDidStop.
    stage->pump(10);
    EXPECT_DOUBLE_EQ(button.colorLineRoundLayer->strokeEnd(), 1);
    EXPECT_TRUE(isRed(colorAt(*stage, 0, -46)));
    // A full arc does not end the step; only the finger does.
    EXPECT_EQ(stage->current(), QStringLiteral("r"));
    stage->fingers().up(finger, buttonMiddle(*stage));
    stage->pump(1);
    EXPECT_EQ(stage->current(), QStringLiteral("after"));
}

TEST_F(SnapchatRecordTest, ALiftOrACancelledTouchEndsTheStepBeforeTheRingStarts) {
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled);
        play({record("r"), makeCue(QStringLiteral("Instructions"), QStringLiteral("after"))});
        // This pointer keeps the screen alive, so its layers can still be read after the step has
        // moved on.
        const auto screen = stage->shown<Screen>();
        const ui::Point middle = buttonMiddle(*stage);
        const int finger = stage->fingers().down(middle);
        // Halfway through the fade, before its completion could schedule the ring.
        stage->pump(0.2);
        if (cancelled) {
            stage->fingers().cancel(finger, middle);
        } else {
            stage->fingers().up(finger, middle);
        }
        stage->pump(0.1);
        EXPECT_EQ(stage->current(), QStringLiteral("after"));
        EXPECT_FALSE(screen->recordButtonView->centerRoundLayer->animation(SnapchatRecordButtonView::centerAnimationKey));
    }
}

}  // namespace
}  // namespace velkaro
