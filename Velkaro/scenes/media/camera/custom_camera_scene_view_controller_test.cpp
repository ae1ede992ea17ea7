/*
 * Plays the custom camera scene on a test pattern and checks it from outside: by the pixel in the
 * middle of the screen, the files in the photo library, the player's last photo and the current
 * cue. The CustomCamera fixture gives the scene two plainly coloured overlays and a following wait
 * cue. Presses come through the stage as taps or keys, and pumpUntil moves the clock until their
 * photo has arrived. The later tests cover the mask, the delayed set-up completion and the overlay
 * and preview when camera screens follow one another.
 */
#include "Velkaro/scenes/media/camera/custom_camera_scene_view_controller.h"

#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/scenes/media/camera/camera_scene_test_support.h"
#include "Velkaro/scenes/media/camera/video_record_scene_view_controller.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using testing::choice;
using testing::colorAt;
using testing::imageFile;
using testing::near;
using testing::setting;
using testing::toggle;

// Two colours far apart, so one pixel tells which overlay is on show.
const QColor standbyColor(200, 30, 30), shutterColor(30, 30, 200);

// The custom camera with a red standby and a blue shutter overlay, then a wait.
struct CustomCamera : testing::CameraSceneFixture {
    // The extra files are written before the cue plays, since a setting such as the mask's names
    // its file in the same folder and is loaded during set-up.
    explicit CustomCamera(QStringList settings, const std::map<QString, QImage>& files = {}) {
        CustomCameraSceneViewController::registerScreen();
        for (const auto& [name, picture] : files) picture.save(QDir(pictures.folder()).filePath(name));
        settings << setting("Standby Overlay", imageFile(pictures.write("standby.png", 30, 60, standbyColor)))
                 << setting("Shutter Clicked", imageFile(pictures.write("shutter.png", 30, 60, shutterColor)));
        // The Sleep cue gives Goto Next Cue somewhere to arrive, which the tests see as the
        // current cue "after".
        play({pictures.cue("Camera", "shot", settings), testing::makeCue("Sleep", "after")});
    }
    QColor middle() const {
        const ui::Rect bounds = stage->window()->bounds();
        return colorAt(stage->render(), bounds.midX(), bounds.midY());
    }
    std::shared_ptr<ScenePlayerRootViewController> root() const { return stage->scene().root; }
};

TEST(CustomCameraSceneTest, ATapShowsTheShutterOverlayThenTakesOnePhotoIntoTheLibrary) {
    CustomCamera scene({setting("Save to Device", toggle(true))});
    ASSERT_TRUE(scene.stage->shown<CustomCameraSceneViewController>());
    EXPECT_TRUE(near(scene.middle(), standbyColor));
    scene.stage->tap(ui::Point{100, 300});
    // pressShutter swaps the picture at once; only the photo waits for the timer.
    EXPECT_TRUE(near(scene.middle(), shutterColor)) << "the shutter shows for 0.4 s";
    ASSERT_TRUE(scene.pumpUntil([&] { return scene.savedPhotos() == 1; }));
    // takePhoto puts the standby overlay back before it asks the camera, so it shows again by the
    // time the file exists.
    EXPECT_TRUE(near(scene.middle(), standbyColor));
    const QImage& photo = scene.player()->lastPhotoImage;
    ASSERT_FALSE(photo.isNull());
    EXPECT_NEAR(double(photo.height()) / photo.width(), 4.0 / 3, 0.01) << "kept as a 3:4 portrait crop";
    EXPECT_EQ(scene.player()->lastPhotoImage2, photo);
    EXPECT_EQ(scene.stage->current(), "shot") << "without a tap action the step goes on";
}

TEST(CustomCameraSceneTest, EveryPressDuringTheShutterTakesOneMorePhoto) {
    const struct {
        int presses;
        double apart;
        int photos;
    } cases[] = {{1, 0, 1}, {2, 0.2, 2}, {3, 0.1, 3}};
    for (const auto& row : cases) {
        CustomCamera scene({setting("Save to Device", toggle(true))});
        for (int press = 0; press < row.presses; ++press) {
            scene.stage->key(Qt::Key_Return);
            scene.stage->pump(row.apart);
        }
        EXPECT_TRUE(scene.pumpUntil([&] { return scene.savedPhotos() >= row.photos; })) << row.presses;
        // The wait above stops as soon as enough photos are there; another second would bring out
        // one too many.
        scene.stage->pump(1);
        EXPECT_EQ(scene.savedPhotos(), row.photos) << row.presses;
    }
}

TEST(CustomCameraSceneTest, GotoNextCueMovesOnOnceThePhotoIsSavedAndNotBefore) {
    CustomCamera scene({setting("Save to Device", toggle(true)), setting("Tap Action", choice("Goto Next Cue"))});
    scene.stage->key(Qt::Key_Return);
    EXPECT_EQ(scene.stage->current(), "shot");
    // The condition is checked before each frame, so it stops at the first one on the next cue. A
    // photo already in the library then shows that the save came before the move.
    ASSERT_TRUE(scene.pumpUntil([&] { return scene.stage->current() == "after"; }));
    EXPECT_EQ(scene.savedPhotos(), 1);
}

TEST(CustomCameraSceneTest, WithoutSavingThePhotoStaysOutOfTheLibraryAndARefusedSaveStillMovesOn) {
    // With saving off the tap action runs straight after the photo is kept, so the player has it
    // and the library stays empty.
    CustomCamera kept({setting("Tap Action", choice("Goto Next Cue"))});
    kept.stage->key(Qt::Key_Return);
    ASSERT_TRUE(kept.pumpUntil([&] { return kept.stage->current() == "after"; }));
    EXPECT_FALSE(kept.player()->lastPhotoImage.isNull());
    EXPECT_EQ(kept.savedPhotos(), 0);

    // A library that cannot be written (its folder is a file) saves nothing, and the scene goes on.
    CustomCamera refused({setting("Save to Device", toggle(true)), setting("Tap Action", choice("Goto Next Cue"))});
    // A plain file at the folder's path means no folder for photos can be made there. It has to be
    // in place before the key press leads to a save.
    QFile blocker(refused.libraryFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    refused.stage->key(Qt::Key_Return);
    ASSERT_TRUE(refused.pumpUntil([&] { return refused.stage->current() == "after"; }));
    // The path is still the file, so the refused save did not replace it with a folder.
    EXPECT_TRUE(QFileInfo(refused.libraryFolder()).isFile());
}

// Columns 0 to 19 of 40 are opaque and the rest clear, so the edge between hit and miss lies at
// half the screen's width.
QImage leftHalfMask() {
    QImage mask(40, 80, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 20; ++x) mask.setPixelColor(x, y, Qt::black);
    }
    return mask;
}

TEST(CustomCameraSceneTest, TheMaskDecidesWhereTheRootTakesTheTapAndEveryTapStillShoots) {
    CustomCamera scene({setting("Shutter Tap Area Image", imageFile("mask.png"))}, {{"mask.png", leftHalfMask()}});
    const ui::Rect bounds = scene.stage->window()->bounds();
    // A quarter across falls on column 10, which is opaque, and three quarters across on column
    // 30, which is clear.
    const ui::Point left{bounds.width() * 0.25, bounds.midY()}, right{bounds.width() * 0.75, bounds.midY()};
    const auto& takes = scene.root()->overlayHitTestCallback;
    ASSERT_TRUE(takes);
    EXPECT_TRUE(takes(left));
    EXPECT_FALSE(takes(right));
    // The root claims only the left tap; the right one falls through to the view's own recognizer,
    // which presses the same shutter.
    for (const auto point : {left, right}) {
        // Emptied before each tap, so the photo waited for can only be a new one.
        scene.player()->lastPhotoImage = QImage();
        scene.stage->tap(point);
        EXPECT_TRUE(scene.pumpUntil([&] { return !scene.player()->lastPhotoImage.isNull(); })) << point.x;
        scene.stage->pump(0.5);
    }
    scene.stage->next();
    EXPECT_FALSE(scene.root()->overlayHitTestCallback) << "the tap area goes with the step";
}

TEST(CustomCameraSceneTest, AMaskWithoutClearPixelsTakesEveryTouch) {
    // This format has four bytes a pixel with the fourth filled with 255, so the mask is kept and
    // each of its pixels counts as opaque.
    QImage opaque(40, 80, QImage::Format_RGB32);
    opaque.fill(Qt::black);
    CustomCamera scene({setting("Shutter Tap Area Image", imageFile("plain.png"))}, {{"plain.png", opaque}});
    const auto& takes = scene.root()->overlayHitTestCallback;
    ASSERT_TRUE(takes);
    EXPECT_TRUE(takes(ui::Point{300, 700}));
    EXPECT_TRUE(takes(ui::Point{1, 1}));
}

// The root puts the camera on show from the set-up's completion, which waits a main-queue turn; the bar's
// changes animate again at once.
TEST(CustomCameraSceneTest, TheSetUpCompletesAMainQueueTurnLater) {
    CustomCamera camera({});
    const auto screen = camera.stage->shown<CustomCameraSceneViewController>();
    ASSERT_TRUE(screen);
    // Animation is switched off first; otherwise the check below would pass without the set-up
    // having done anything.
    camera.root()->changeStatusBar([](StatusBarState& state) { state.disableAnimation = true; });
    const auto cue = camera.player()->currentCue;
    int completions = 0;
    // Sets up the screen already on show a second time, which also takes the overlay through its
    // removal and return.
    screen->setupSceneWithCompletion(cue->settingsByName(), cue, [&] { ++completions; });
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(camera.root()->statusBarState().disableAnimation);
    // No time passes on the clock, but the main queue gets its turn, and that is all the
    // completion waits for.
    camera.stage->pump(0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(near(camera.middle(), standbyColor));
}

TEST(CustomCameraSceneTest, TheSameScreenAgainAndAfterAnotherShowsAndShootsAlike) {
    CustomCameraSceneViewController::registerScreen();
    // Plays nothing itself: it supplies the shared camera, the library and the pictures, while
    // forEachArrival brings the stages. That is why pumpUntil is called in its static form, with
    // the stage given.
    testing::CameraSceneFixture fixture;
    const QString standby = fixture.pictures.write("standby.png", 30, 60, standbyColor);
    testing::forEachArrival(
        [&](const QString& label) {
            // Only the first cue names the overlay: the later ones keep it.
            return fixture.pictures.cue("Camera", label, label == "A1" ? QStringList{setting("Standby Overlay", imageFile(standby))}
                                                                       : QStringList{});
        },
        [&](testing::ScreenStage& stage, testing::Arrival) {
            const ui::Rect bounds = stage.window()->bounds();
            EXPECT_TRUE(near(colorAt(stage.render(), bounds.midX(), bounds.midY()), standbyColor));
            // The player may still hold the photo of an earlier arrival, which would end the wait
            // too soon.
            stage.scene().player->lastPhotoImage = QImage();
            stage.key(Qt::Key_Return);
            EXPECT_TRUE(testing::CameraSceneFixture::pumpUntil(stage, [&] { return !stage.scene().player->lastPhotoImage.isNull(); }));
        });
}

// The one live preview follows whichever camera screen is set up: back on this screen after the video
// recorder had it, the picture shows again.
TEST(CustomCameraSceneTest, TheLivePictureShowsAndComesBackAfterAnotherCameraScreen) {
    CustomCameraSceneViewController::registerScreen();
    VideoRecordSceneViewController::registerScreen();
    testing::CameraSceneFixture fixture;
    fixture.play({testing::makeCue("Camera", "first"), testing::makeCue("VideoRecord", "record"), testing::makeCue("Camera", "again")});
    // The screen's background is black and these cues set no overlay, so a point that is not black
    // must come from the preview. The camera first gets half a second, about 15 frames, to deliver
    // a picture.
    const auto livePicture = [&] {
        fixture.runCamera(0.5);
        const ui::Rect bounds = fixture.stage->window()->bounds();
        return !near(colorAt(fixture.stage->render(), bounds.width() * 0.25, bounds.midY()), Qt::black);
    };
    EXPECT_TRUE(livePicture());
    fixture.stage->next();
    ASSERT_EQ(fixture.stage->current(), "record");
    EXPECT_TRUE(livePicture());
    // Setting up the recorder moved the shared view into its own screen; only another
    // movePreviewInto from this cue's play brings it back.
    fixture.stage->next();
    ASSERT_EQ(fixture.stage->current(), "again");
    EXPECT_TRUE(livePicture());
}

}  // namespace
}  // namespace velkaro
