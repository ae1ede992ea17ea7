/*
 * Drives the camera screen inside a phone or tablet window on a test rig and checks how looks,
 * devices and modes change what it shows and does. A CameraScreen installs its rig's camera as the
 * shared controller, shows the screen, starts the preview and dresses the screen; a test then
 * calls a method, sends a control event or taps, moves the rig's time and reads the views back. A
 * flag changed after that needs buildInterface again before the dressing follows it. The shared
 * controller is one global, so the CameraScreen built last owns it.
 */
#include "Velkaro/camera/screen/messages_camera_view_controller.h"

#include "Velkaro/camera/camera_test_rig.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/window.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The camera app screen in a phone window on the pattern camera.
struct CameraScreen {
    // Configured before the view loads; in Messages mode inside a navigation controller, as Messages shows it.
    struct Setup {
        bool videoMode = false;
        bool messagesMode = false;
        bool skipPreview = false;
    };
    // Without a setup the screen is a photo camera shown directly in the window, with no
    // navigation controller.
    explicit CameraScreen(Appearance look, const char* device = "iPhone16,1") : CameraScreen(look, Setup{}, device) {}
    // The name must be one that preset knows, because its result is dereferenced directly.
    CameraScreen(Appearance look, Setup setup, const char* device = "iPhone16,1") : scopedDevice(*ui::Device::preset(device)) {
        // Set before the screen is made; the tests later read the camera back through shared().
        MessagesCameraController::setShared(rig.front);
        rig.player->setAppearance(look);
        screen = ui::make<MessagesCameraViewController>(CameraScreenContext::following(rig.player));
        screen->useVideoMode = setup.videoMode;
        screen->isMessagesMode = setup.messagesMode;
        screen->skipPreview = setup.skipPreview;
        // Notes the rig's time with each torch change, so a test can check both the order of the
        // changes and the gaps between them.
        screen->setCameraTorch = [this](bool on) { torch.push_back({rig.clock.clock().now(), on}); };
        const ui::Size size = ui::Device::current().screenSize();
        window = ui::make<ui::Window>(ui::Rect{{0, 0}, size});
        // Outside Messages mode navigation stays null, so a test may use it just when it asked for
        // messagesMode.
        if (setup.messagesMode) {
            navigation = ui::make<ui::NavigationController>(screen);
            navigation->showAsRoot(window);
        } else {
            screen->showAsRoot(window);
        }
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        screen->startPreview(true);
        screen->buildInterface();
        // The clock has moved on by the time a test body starts, so timings are measured from a
        // start the test reads itself, not from zero.
        rig.run(0.3);
    }
    // The body of a destructor runs before the members go, so shared() is cleared while the rig
    // still exists and is not left pointing at a dead one.
    ~CameraScreen() { MessagesCameraController::setShared(nullptr); }
    QStringList header() const {
        QStringList names;
        for (const auto& view : screen->headerImageViews()) names << (view->image().isNull() ? "-" : "picture");
        return names;
    }

    // Members are built in this order and destroyed in reverse, so the device is in place before
    // the rig is built and stays until the rig, screen and window are gone.
    ui::ScopedDevice scopedDevice;
    CameraTestRig rig;
    std::shared_ptr<MessagesCameraViewController> screen;
    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<ui::Window> window;
    std::vector<std::pair<double, bool>> torch;
};

// The expected counts come from the look the screen reports, so a look that gains or loses a
// header picture needs no change here.
TEST(MessagesCameraScreenTest, EachLookGroupDressesTheScreenAndStartsThePreviewOnce) {
    for (const auto look : {Appearance::os14, Appearance::os17, Appearance::os18, Appearance::os26, Appearance::os27}) {
        CameraScreen stage(look);
        const auto& screen = *stage.screen;
        EXPECT_TRUE(screen.isRunning());
        // The filtered picture is one view that belongs to the capture manager; the screen has to
        // have put it into its own camera area.
        EXPECT_EQ(MessagesCameraController::shared()->captureManager()->filteredImageView()->superview(), screen.cameraAreaView())
            << int(look);
        const auto& dressed = screen.currentLook();
        EXPECT_EQ(int(screen.headerImageViews().size()),
                  int(dressed.leftHeader.size() + dressed.centerHeader.size() + dressed.rightHeader.size()))
            << int(look);
        EXPECT_EQ(int(screen.hedaerView()->items().size()), int(dressed.headerItems.size())) << int(look);
        // A look without strip items must hide the strip itself, not leave an empty one in place.
        EXPECT_EQ(screen.hedaerView()->isHidden(), dressed.headerItems.isEmpty()) << int(look);
        EXPECT_EQ(screen.zoomBlurView()->isHidden(), screen.currentLook().zoomIcon.isEmpty()) << int(look);
        // Kept from before the second start: if that start set the picture up again, the manager
        // could hand back another view and the comparison would fail.
        const auto view = MessagesCameraController::shared()->captureManager()->renderView();
        stage.screen->startPreview(true);
        EXPECT_EQ(MessagesCameraController::shared()->captureManager()->renderView(), view) << "a second start does nothing";
        EXPECT_FALSE(view->currentFrame().isNull()) << "the live picture runs";
    }
}

TEST(MessagesCameraScreenTest, PinchZoomsWithinOneToFiveAndLabelsIt) {
    CameraScreen stage(Appearance::os14);
    const auto camera = MessagesCameraController::shared()->captureManager()->currentCamera();
    // The zooms fit the last ended zoom plus twice the change in scale: 1 + 0.52 × 2 = 2.04 and 1
    // + 0.75 × 2 = 2.5. The third step counts from 1, not 2.04, because the second had not ended.
    // The first and last steps run past the ends and are held at 1 and 5.
    const struct {
        double scale;
        bool ended;
        const char* label;
        double zoom;
    } steps[] = {{0.2, true, "1×", 1}, {1.52, false, "2×", 2.04}, {1.75, true, "2.5×", 2.5}, {4, true, "5×", 5}};
    for (const auto& step : steps) {
        stage.screen->zoomGesture(step.scale, step.ended);
        // The label shows at most one decimal and drops a zero, so 2.04 reads 2× while the camera
        // below keeps the exact factor.
        EXPECT_EQ(stage.screen->zoomLabel()->text(), QString::fromUtf8(step.label)) << step.scale;
        EXPECT_NEAR(camera->videoZoomFactor(), step.zoom, 1e-9) << step.scale;
    }
}

TEST(MessagesCameraScreenTest, FlashPhotoFollowsThePreFlashTimings) {
    CameraScreen stage(Appearance::os18);
    stage.screen->isFlashOn = true;
    const double start = stage.rig.clock.clock().now();
    stage.screen->record();
    stage.rig.run(0.7, 0.05);
    // At least three, not exactly three, since the photo may have arrived within the 0.7 s and
    // added the fourth change. The assertion also guards the indexing below.
    ASSERT_GE(stage.torch.size(), 3u);
    // Compared exactly, because the first change happens inside record(), before the clock moves.
    EXPECT_EQ(stage.torch[0], (std::pair{start, true}));
    EXPECT_NEAR(stage.torch[1].first - start, 0.5, 1e-6);
    EXPECT_FALSE(stage.torch[1].second);
    EXPECT_NEAR(stage.torch[2].first - start, 0.6, 1e-6);
    EXPECT_TRUE(stage.torch[2].second);
    // The photo has no fixed time of arrival, so the test waits for the fourth change and lets
    // pending work settle at each look.
    ASSERT_TRUE(stage.rig.waitFor([&] {
        stage.rig.settle();
        return stage.torch.size() == 4;
    }));
    EXPECT_FALSE(stage.torch[3].second) << "off when the photo arrives";
    EXPECT_FALSE(stage.screen->lastPhotoImageView()->image().isNull());
}

TEST(MessagesCameraScreenTest, RecordingClockRunsOnlyForAStartedRecording) {
    CameraScreen stage(Appearance::os26);
    // The screen was dressed for photos by the constructor, so it has to be dressed again after
    // the switch to video.
    stage.screen->useVideoMode = true;
    stage.screen->buildInterface();
    // An imitated recording needs no camera; stopped, an hour of clock passes without an hour of frames.
    stage.rig.front->stop(true);
    stage.rig.settle();
    stage.screen->record();
    EXPECT_TRUE(stage.screen->isRecording());
    EXPECT_EQ(stage.screen->recordCountLabel()->text(), "00:00:00");
    // The half-second clock last ticked at 1 h 2 min 5.5 s.
    stage.rig.clock.advance(3725.7);
    // 3725.5 s is 3600 + 2 × 60 + 5.5, and the label drops the half second.
    EXPECT_EQ(stage.screen->recordCountLabel()->text(), "01:02:05");
    // The same call starts and stops: record() during a recording ends it.
    stage.screen->record();
    EXPECT_FALSE(stage.screen->isRecording());
    EXPECT_FALSE(QFileInfo::exists(stage.rig.front->recordingPath())) << "without saving nothing is recorded";

    // With saving on but the camera stopped the recording cannot start: no clock.
    stage.screen->saveToDevice = true;
    stage.screen->record();
    EXPECT_FALSE(stage.screen->isRecording());
}

// A fresh screen starts out front-zoomed, so a tap that is ignored leaves the flag true and the
// first tap that counts turns it off.
TEST(MessagesCameraScreenTest, FrontZoomTogglesOnlyOnTheFrontCameraAfterOs17) {
    CameraScreen older(Appearance::os17);
    older.rig.front->switchCamera();
    older.screen->tapZoom();
    EXPECT_TRUE(older.screen->isFrontZoomed()) << "os17 does nothing";
    // From here shared() is this screen's camera, so the older screen is not used again.
    CameraScreen stage(Appearance::os18);
    stage.screen->tapZoom();
    EXPECT_TRUE(stage.screen->isFrontZoomed()) << "the back camera does nothing";
    stage.rig.front->switchCamera();
    stage.screen->tapZoom();
    EXPECT_FALSE(stage.screen->isFrontZoomed());
    // The flag maps to the camera's factor: 1.0 when off, and 1.5 after the next tap turns it on
    // again.
    EXPECT_EQ(stage.rig.manager().currentCamera()->videoZoomFactor(), 1.0);
    stage.screen->tapZoom();
    EXPECT_EQ(stage.rig.manager().currentCamera()->videoZoomFactor(), 1.5);
}

// A finger on the middle of the view, through the window as a performer's tap comes.
void tapOn(CameraScreen& stage, const ui::View& view) {
    ui::TouchInjector finger(ui::EventDispatcher::create(stage.window), stage.rig.clock.clock());
    // The middle is taken in the view's own bounds and converted with a null target, which means
    // window coordinates, as the injector sends its touch through the window.
    finger.tap(view.convertPoint({view.bounds().midX(), view.bounds().midY()}, nullptr));
    stage.rig.run(0.1);
}

// The notched header's pictures take taps: the os17 flash picture switches the flash, which the picture
// shows once the screen is dressed again; the front zoom picture zooms; Messages' done picture cancels.
TEST(MessagesCameraScreenTest, TheNotchedHeadersPicturesAnswerTaps) {
    {
        CameraScreen stage(Appearance::os17);
        auto& screen = *stage.screen;
        // Looked up once the screen has put the camera's pictures in the catalogue.
        const QImage flashOn = ui::AssetCatalog::shared().image(QStringLiteral("camera_header_flash_on2_os17")).pixels();
        ASSERT_FALSE(flashOn.isNull());
        // Asserted, not just expected, because the next line dereferences it.
        ASSERT_TRUE(screen.flashView());
        tapOn(stage, *screen.flashView());
        EXPECT_TRUE(screen.isFlashOn);
        // The flag changes at the tap but the picture does not, so pixels are compared before and
        // after the screen is dressed again.
        EXPECT_NE(screen.flashView()->image().pixels(), flashOn) << "the picture waits for the next dressing";
        screen.buildInterface();
        stage.rig.run(0.3);
        ASSERT_TRUE(screen.flashView());
        EXPECT_EQ(screen.flashView()->image().pixels(), flashOn);
    }
    {
        CameraScreen stage(Appearance::os18);
        // The zoom picture answers on the front camera, so the camera is switched, given time to
        // arrive, and the screen dressed again before the tap.
        stage.rig.front->switchCamera();
        stage.rig.run(0.5);
        stage.screen->buildInterface();
        const QImage zoomed = stage.screen->zoomBlurView()->iconImageView()->image().pixels();
        tapOn(stage, *stage.screen->zoomBlurView()->iconImageView());
        EXPECT_FALSE(stage.screen->isFrontZoomed());
        // Unlike the flash picture, this one changes with the tap itself, with no new dressing.
        EXPECT_NE(stage.screen->zoomBlurView()->iconImageView()->image().pixels(), zoomed);
    }
    {
        CameraScreen stage(Appearance::os18, {.messagesMode = true});
        // Counted, not flagged, so a tap that cancelled twice would fail.
        int skipped = 0;
        stage.screen->didSkipAction = [&skipped] { ++skipped; };
        const auto views = stage.screen->headerImageViews();
        ASSERT_FALSE(views.empty());
        // The done picture is the last of the header's pictures.
        tapOn(stage, *views.back());
        EXPECT_EQ(skipped, 1);
    }
}

TEST(MessagesCameraScreenTest, TheOlderHeadersLivePhotoItemTogglesLivePhotoAndTheOthersAreHandled) {
    CameraScreen stage(Appearance::os14);
    const auto& items = stage.screen->hedaerView()->items();
    ASSERT_EQ(items.size(), 4u);
    // The Live Photo item is the third of four; the count is asserted above so that this index
    // holds.
    const auto& live = items[2];
    EXPECT_FALSE(live->image(ui::ControlStateSelected).isNull()) << "the on picture for the selected state";
    const auto front = MessagesCameraController::shared();
    // Sends the control event straight to the item, so neither layout nor the touch path matters
    // here.
    live->sendActions(ui::ControlEventTouchUpInside);
    EXPECT_TRUE(live->isSelected());
    EXPECT_TRUE(front->enableLivephoto);
    // The state is held in two places, the shared controller and its capture manager, and both
    // must follow each tap in either direction.
    EXPECT_TRUE(front->captureManager()->isLivePhotoEnabled);
    live->sendActions(ui::ControlEventTouchUpInside);
    EXPECT_FALSE(front->enableLivephoto);
    EXPECT_FALSE(front->captureManager()->isLivePhotoEnabled);
    EXPECT_EQ(stage.screen->hedaerView()->selectedItem(), nullptr) << "handled taps leave the strip as it is";

    // On this home-button phone os17 keeps the strip, here with three items, and tapping them must
    // not select one.
    CameraScreen home(Appearance::os17, "iPhone12,8");
    ASSERT_EQ(home.screen->hedaerView()->items().size(), 3u);
    for (const auto& item : home.screen->hedaerView()->items()) item->sendActions(ui::ControlEventTouchUpInside);
    EXPECT_EQ(home.screen->hedaerView()->selectedItem(), nullptr);
    EXPECT_FALSE(home.screen->hedaerView()->items().front()->isSelected());
}

TEST(MessagesCameraScreenTest, RecordingSwapsTheControlsForPauseAndPhotoButtons) {
    const struct {
        Appearance look;
        bool photoPlateShown;
        // The width of the pause button's plate in points; 54.67 is 164 pixels on a screen with
        // three pixels to the point.
        double side;
    } cases[] = {{Appearance::os26, true, 52}, {Appearance::os27, false, 54.666666666666664}};
    for (const auto& row : cases) {
        CameraScreen stage(row.look, {.videoMode = true});
        auto& screen = *stage.screen;
        const auto& pause = screen.recordingPauseButton();
        EXPECT_FALSE(pause->isHidden()) << int(row.look);
        EXPECT_FALSE(pause->image(ui::ControlStateNormal).isNull());
        EXPECT_FALSE(screen.recordingTakeButton()->image(ui::ControlStateNormal).isNull());
        // Under os27 the photo button has its picture but no plate of its own, so the plate is
        // hidden and the button is not.
        EXPECT_EQ(screen.recordingTakeButtonBlurView()->isHidden(), !row.photoPlateShown) << int(row.look);
        EXPECT_NEAR(screen.recordingPauseButtonBlurView()->frame().width(), row.side, 1e-9);
        // Two properties do two jobs: isHidden tells whether the layout has the button at all,
        // alpha whether it shows now. Before a recording the button is there but clear.
        EXPECT_EQ(pause->alpha(), 0);
        EXPECT_EQ(screen.flipButton()->alpha(), 1);

        screen.record();
        EXPECT_TRUE(screen.isRecording());
        // Read without moving the clock, so record() must have set the final alphas by the time it
        // returns, even where the change is animated.
        EXPECT_EQ(pause->alpha(), 1) << int(row.look);
        EXPECT_EQ(screen.recordingTakeButton()->alpha(), 1);
        EXPECT_EQ(screen.flipButton()->alpha(), 0);
        EXPECT_TRUE(screen.takeButton()->isSelected());
        screen.record();
        EXPECT_EQ(pause->alpha(), 0) << int(row.look);
    }
    CameraScreen photo(Appearance::os18);
    EXPECT_TRUE(photo.screen->recordingPauseButton()->isHidden()) << "only the os26 layouts have them";
}

// Whether the view shows in its window: neither it nor a view above it hidden or clear.
bool shows(const std::shared_ptr<ui::View>& view) {
    // Climbs to the topmost view, because one hidden or clear ancestor is enough to hide the view.
    // Alphas are tested one by one, not multiplied, and a null view would pass, so callers pass
    // views that exist.
    for (auto at = view; at; at = at->superview())
        if (at->isHidden() || at->alpha() < 0.01) return false;
    return true;
}

// In video mode the live picture runs under the header, whose icons stay: on a notched phone on dark
// plates at its two ends, on a home-button phone in its strip, with VIDEO on the wheel and a red shutter.
TEST(MessagesCameraScreenTest, TheVideoHeaderShowsItsIconsOnTheirPlatesAndTheClockWhileRecording) {
    for (const char* device : {"iPhone16,1", "iPhone14,2"}) {
        SCOPED_TRACE(device);
        CameraScreen stage(Appearance::os26, {.videoMode = true}, device);
        auto& screen = *stage.screen;
        const auto icons = screen.headerImageViews();
        // The indexes 0 to 3 below rely on this count.
        ASSERT_EQ(icons.size(), 4u) << "4K, 30, flash and the menu";
        for (const auto& icon : icons) EXPECT_TRUE(shows(icon));
        const auto& root = screen.view();
        // Icons and plates may sit in different parents, so their frames compare only after both
        // are brought into the root view's coordinates.
        const auto inRoot = [&](const std::shared_ptr<ui::View>& view) { return view->convertRect(view->bounds(), root.get()); };
        const struct {
            // Header order runs from left to right: the first two icons belong to the left plate,
            // the last two to the right one.
            std::shared_ptr<ui::VisualEffectView> plate;
            std::vector<std::shared_ptr<ui::ImageView>> under;
        } plates[] = {{screen.headerLeftBlurView(), {icons[0], icons[1]}}, {screen.headerRightBlurView(), {icons[2], icons[3]}}};
        for (const auto& row : plates) {
            EXPECT_TRUE(shows(row.plate));
            const ui::Rect plate = inRoot(row.plate);
            EXPECT_NEAR(row.plate->layer()->cornerRadius(), plate.height() / 2, 1e-9) << "a capsule";
            for (const auto& icon : row.under) {
                const ui::Rect shown = inRoot(icon);
                // Strict on all four sides, so an icon that just touches the edge of its plate
                // fails.
                EXPECT_TRUE(plate.minX() < shown.minX() && plate.maxX() > shown.maxX() && plate.minY() < shown.minY() &&
                            plate.maxY() > shown.maxY());
            }
        }
        EXPECT_GE(inRoot(icons[0]).minY(), root->safeAreaInsets().top) << "below the island or notch";
        EXPECT_FALSE(shows(screen.recordCountLabel()));
        screen.record();
        stage.rig.clock.advance(0.3);
        EXPECT_TRUE(shows(screen.recordCountLabel()));
        EXPECT_FALSE(shows(screen.headerLeftBlurView())) << "the plates give way to the clock";
    }
    CameraScreen home(Appearance::os26, {.videoMode = true}, "iPhone12,8");
    auto& screen = *home.screen;
    // value() gives an empty string for an index outside the list, so a wrong index fails the
    // comparison instead of crashing.
    EXPECT_EQ(screen.modeSelectionView()->textList().value(screen.modeSelectionView()->currentIndex()), "VIDEO");
    EXPECT_TRUE(shows(screen.hedaerView()));
    EXPECT_EQ(screen.hedaerView()->items().size(), 2u) << "flash and options, no Live Photo";
    EXPECT_EQ(screen.takeButtonShapeLayer()->superlayer(), screen.takeButton()->layer());
    EXPECT_EQ(screen.takeButtonRingLayer()->superlayer(), screen.takeButton()->layer());
    home.rig.front->stop(true);
    home.rig.settle();
    const QImage picture = ui::OffscreenHost(home.window).render();
    // Pixels per point of the rendered picture; view positions are in points and have to be
    // multiplied by it before a pixel is read.
    const double scale = picture.width() / home.window->bounds().width();
    const ui::Rect shutter = screen.takeButton()->convertRect(screen.takeButton()->bounds(), nullptr);
    const QColor middle = picture.pixelColor(int(shutter.midX() * scale), int(shutter.midY() * scale));
    // White is high in red too, so it is the low green that tells the two shutters apart.
    EXPECT_TRUE(middle.red() > 200 && middle.green() < 100) << "a red shutter, not the photo camera's white one";
    CameraScreen photo(Appearance::os26, "iPhone12,8");
    EXPECT_EQ(photo.screen->modeSelectionView()->textList().value(photo.screen->modeSelectionView()->currentIndex()), "PHOTO");
}

// The video shutter's red circle shrinks to a rounded square over 0.4 s as a recording starts, and the
// recording time turns with a screen held on its side.
TEST(MessagesCameraScreenTest, TheVideoShutterMorphsAndTheTurnedScreenShowsTheTurnedTime) {
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        CameraScreen stage(Appearance::os26, {.videoMode = true});
        auto& screen = *stage.screen;
        // Set before the screen is dressed again, which is when the choice between the two time
        // labels is to take effect.
        screen.isRotated = turned;
        screen.buildInterface();
        stage.rig.front->stop(true);
        stage.rig.settle();
        // A point 30 in from the shutter's centre: inside the circle, outside the square.
        const auto redAt = [&] {
            // Renders anew at each call, because the answer changes as the clock moves.
            const QImage picture = ui::OffscreenHost(stage.window).render();
            const double scale = picture.width() / stage.window->bounds().width();
            const ui::Rect shutter = screen.takeButton()->convertRect(screen.takeButton()->bounds(), nullptr);
            const QColor pixel = picture.pixelColor(int((shutter.midX() - 30) * scale), int(shutter.midY() * scale));
            return pixel.red() > 200 && pixel.green() < 100;
        };
        EXPECT_TRUE(redAt());
        screen.record();
        stage.rig.clock.advance(0.1);
        EXPECT_TRUE(redAt()) << "the morph has only begun";
        // Now 0.5 s after the start, past the 0.4 s of the morph.
        stage.rig.clock.advance(0.4);
        EXPECT_FALSE(redAt()) << "the square is in place";
        // Brings the recording to 1.0 s, the second tick of the half-second clock, hence 00:00:01
        // below.
        stage.rig.clock.advance(0.5);
        const auto& upright = screen.recordCountLabel();
        const auto& sideways = screen.recordCountRotateLabel();
        // Both labels carry the time in either orientation; alpha alone picks the one that shows.
        EXPECT_EQ(sideways->text(), upright->text());
        EXPECT_EQ(sideways->text(), "00:00:01");
        EXPECT_EQ(upright->alpha(), turned ? 0 : 1);
        EXPECT_EQ(sideways->alpha(), turned ? 1 : 0);
        // Turned a quarter turn about a centre 40 above the screen's.
        EXPECT_NEAR(sideways->transform().b, 1, 1e-9);
        EXPECT_NEAR(sideways->center().y, stage.window->bounds().height() / 2 - 40, 1e-9);
    }
}

// Flipping the camera shows the old picture, then, once the new one arrives a fifth of a second after
// the switch, turns it over to that one in another fifth.
TEST(MessagesCameraScreenTest, FlippingTheCameraTurnsThePictureOverInAFifthOfASecond) {
    CameraScreen stage(Appearance::os18);
    auto& screen = *stage.screen;
    screen.changeCamera();
    // The new picture arrives at 0.2 s and the turn ends at 0.4 s, so 0.3 s falls in the middle of
    // it and the 0.5 s reached next lies after it.
    stage.rig.run(0.3);
    EXPECT_FALSE(screen.transitionImageView()->isHidden()) << "still turning";
    stage.rig.run(0.2);
    EXPECT_TRUE(screen.transitionImageView()->isHidden());
    EXPECT_TRUE(stage.rig.front->isFrontCamera());
}

// Compares frames, which are in the coordinates of each view's parent, so the result means
// something when both views share one.
bool centredOn(const ui::View& view, const ui::View& other) {
    const ui::Point a = view.frame().center(), b = other.frame().center();
    return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6;
}

TEST(MessagesCameraScreenTest, Os27ShuttersSitOnTheirOwnBackdrops) {
    CameraScreen video(Appearance::os27, {.videoMode = true});
    auto& screen = *video.screen;
    EXPECT_TRUE(screen.shutterBlurView()->isHidden());
    // The parts have different types, so the list names the base type for the loop to have one.
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{screen.os27ShutterGlass(), screen.os27ShutterDim(),
                                                                           screen.os27ShutterRing(), screen.os27VideoMoreButton()})
        EXPECT_FALSE(part->isHidden());
    // 81.33 points is 244 pixels at three pixels to the point.
    EXPECT_NEAR(screen.os27ShutterGlass()->frame().width(), 81.33333333333333, 1e-9);
    EXPECT_TRUE(centredOn(*screen.os27ShutterGlass(), *screen.takeButton()));
    EXPECT_TRUE(centredOn(*screen.os27ShutterDim(), *screen.takeButton()));
    EXPECT_NEAR(screen.os27VideoMoreButton()->frame().maxX(), screen.view()->bounds().width() - 34, 1e-9);
    EXPECT_NEAR(screen.os27ShutterDim()->alpha(), 0.3, 1e-9);
    screen.record();
    // Recording thins the dim layer from 0.3 to 0.12 and clears the ring and the extra button;
    // stopping must bring the ring back.
    EXPECT_NEAR(screen.os27ShutterDim()->alpha(), 0.12, 1e-9);
    EXPECT_EQ(screen.os27ShutterRing()->alpha(), 0);
    EXPECT_EQ(screen.os27VideoMoreButton()->alpha(), 0);
    EXPECT_EQ(screen.os27VideoMoreBlur()->alpha(), 0);
    screen.record();
    EXPECT_EQ(screen.os27ShutterRing()->alpha(), 1);

    CameraScreen photo(Appearance::os27);
    // The os27 photo camera uses a picture as its plate where the video camera uses the glass.
    EXPECT_FALSE(photo.screen->shutterPlatePicture()->isHidden());
    EXPECT_FALSE(photo.screen->shutterPlatePicture()->image().isNull());
    EXPECT_TRUE(photo.screen->os27ShutterGlass()->isHidden());
    CameraScreen os26(Appearance::os26);
    EXPECT_FALSE(os26.screen->shutterBlurView()->isHidden());
    EXPECT_NEAR(os26.screen->shutterBlurView()->frame().width(), 80, 1e-9);
    EXPECT_TRUE(centredOn(*os26.screen->shutterBlurView(), *os26.screen->takeButton()));
    EXPECT_FALSE(os26.screen->switchBlurView()->isHidden());
    EXPECT_EQ(os26.screen->switchBlurView()->frame(), os26.screen->flipButton()->frame());
}

TEST(MessagesCameraScreenTest, TheIPadShutterSitsInItsPlateInTheColumn) {
    CameraScreen pad(Appearance::os26, "iPad13,4");
    auto& screen = *pad.screen;
    // Forces one more layout pass, so the shutter must still sit in its plate after a layout that
    // follows the dressing.
    screen.view()->setNeedsLayout();
    screen.view()->layoutIfNeeded();
    // Both views must share the root as parent, or comparing their frame centres would say
    // nothing.
    EXPECT_EQ(screen.takeButton()->superview(), screen.view());
    EXPECT_EQ(screen.shutterBlurView()->superview(), screen.view());
    EXPECT_FALSE(screen.shutterBlurView()->isHidden());
    EXPECT_TRUE(centredOn(*screen.shutterBlurView(), *screen.takeButton()));
}

// Outside the os26 looks, and in them with the preview skipped, the shot goes straight to the action.
TEST(MessagesCameraScreenTest, AShotWithoutItsPreviewGoesStraightToTheAction) {
    struct Case {
        Appearance look;
        bool skipPreview;
    };
    for (const Case& c : {Case{Appearance::os18, false}, Case{Appearance::os26, true}, Case{Appearance::os27, true}}) {
        SCOPED_TRACE(static_cast<int>(c.look));
        CameraScreen stage(c.look, {.messagesMode = true, .skipPreview = c.skipPreview});
        // Holds each call's argument, so the test can tell no call, a call without a picture and
        // repeated calls apart.
        std::vector<std::optional<QImage>> sent;
        stage.screen->didTakeShotAction = [&sent](std::optional<QImage> image) { sent.push_back(image); };
        stage.screen->record();
        ASSERT_TRUE(stage.rig.waitFor([&] {
            stage.rig.settle();
            return !sent.empty();
        }));
        // Runs on after the first call, so that a second one or a late push of the preview would
        // be caught.
        stage.rig.run(0.5);
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_TRUE(sent[0]);
        // A portrait 3:4 picture in whole numbers: the multiplication comes first, so a width of
        // 300 gives 400.
        EXPECT_EQ(sent[0]->height(), sent[0]->width() * 4 / 3);
        EXPECT_EQ(stage.navigation->topViewController(), stage.screen) << "no preview pushed";
    }
}

}  // namespace
}  // namespace velkaro
