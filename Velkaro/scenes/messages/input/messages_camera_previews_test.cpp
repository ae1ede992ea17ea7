/*
 * Drives the Messages camera from a shot to the preview that follows, and checks which preview
 * comes, what it draws and what becomes of the photo. MessagesCameraStage puts the camera in its
 * stack on a test rig, and its shoot method takes a photo and waits for the preview; the tests go
 * on from the controller it returns. The stage sets the current device and the shared camera
 * controller, which are global, so each case builds its own stage and lets it go before the next.
 */
#include "Velkaro/camera/camera_test_rig.h"
#include "Velkaro/camera/screen/messages_camera_navigation_controller.h"
#include "Velkaro/camera/screen/messages_camera_view_controller.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/messages/input/messages_camera_preview26_view_controller.h"
#include "Velkaro/scenes/messages/input/messages_camera_preview_view_controller.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/window.h"

#include <QDir>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The Messages camera in its navigation stack on the pattern camera, on a phone of the given system,
// with the older preview registered and the newer one made as the conversation does.
struct MessagesCameraStage {
    MessagesCameraStage(Appearance look, int systemVersion, const QString& phone = QStringLiteral("iPhone16,1"))
        : device(*ui::Device::preset(phone)) {
        // The system version and the look together decide which preview the camera pushes.
        ui::Device::current().setSystemVersion(QVersionNumber(systemVersion, 0));
        MessagesCameraPreviewViewController::registerScreen();
        MessagesCameraController::setShared(rig.front);
        rig.player->setAppearance(look);
        screen = ui::make<MessagesCameraViewController>(CameraScreenContext::following(rig.player));
        screen->isMessagesMode = true;
        // The newer preview takes its look from a fresh player, not from the rig's, whose
        // appearance is the one under test.
        screen->makeNewerPreview = [] { return ui::make<MessagesCameraPreview26ViewController>(ScreenLook::of(std::make_shared<ScenePlayer>())); };
        window = ui::make<ui::Window>(ui::Rect{{0, 0}, ui::Device::current().screenSize()});
        navigation = ui::make<MessagesCameraNavigationController>(screen);
        // As the conversation presents it.
        navigation->setNavigationBarHidden(true, false);
        navigation->showAsRoot(window);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        screen->startPreview(true);
        screen->buildInterface();
        rig.run(0.3);
    }
    // The shared controller belongs to this stage's rig, so it is cleared before a later test can
    // find it.
    ~MessagesCameraStage() { MessagesCameraController::setShared(nullptr); }

    // Takes a photo and waits for a preview to come on top.
    std::shared_ptr<ui::ViewController> shoot() {
        // The preview is pushed some time after record, so the rig is settled repeatedly until the
        // top controller is no longer the camera screen. Should the wait end without a preview,
        // the camera screen is returned, and the callers' casts to a preview type give null and
        // fail there.
        screen->record();
        std::shared_ptr<ui::ViewController> top;
        rig.waitFor([&] {
            rig.settle();
            top = navigation->topViewController();
            return top != screen;
        });
        return top;
    }

    // Members are built in this order and destroyed in reverse: the device is in place before the
    // rig is made, and the window, stack and screen go before the rig they use.
    ui::ScopedDevice device;
    CameraTestRig rig;
    std::shared_ptr<MessagesCameraViewController> screen;
    std::shared_ptr<MessagesCameraNavigationController> navigation;
    std::shared_ptr<ui::Window> window;
};

// Without "Skip Preview After Taking A Shot" the conversation installs no shot action; which preview
// comes is the look's and the phone's system's.
TEST(MessagesCameraPreviewsTest, TheNewerPreviewNeedsTheNewestLooksAndASystemOf26) {
    struct Case {
        Appearance look;
        int system;
        bool newer;
    };
    // The first and third rows each lack one half of the condition, the look or the system, and
    // expect the older preview. The other two have both.
    for (const Case& c : {Case{Appearance::os18, 26, false}, Case{Appearance::os26, 26, true}, Case{Appearance::os26, 25, false},
                          Case{Appearance::os27, 26, true}}) {
        SCOPED_TRACE(QStringLiteral("look %1 system %2").arg(appearanceRawValue(c.look)).arg(c.system).toStdString());
        MessagesCameraStage stage(c.look, c.system);
        const auto top = stage.shoot();
        ASSERT_TRUE(top);
        if (c.newer) {
            const auto newer = std::dynamic_pointer_cast<MessagesCameraPreview26ViewController>(top);
            ASSERT_TRUE(newer);
            newer->loadViewIfNeeded();
            EXPECT_FALSE(newer->imageView()->image().isNull()) << "shows the picture as taken";
        } else {
            const auto older = std::dynamic_pointer_cast<MessagesCameraPreviewViewController>(top);
            ASSERT_TRUE(older);
            // The shot lands in one of two views, depending on whether a movie came with it, so it
            // is enough that one of them holds a picture.
            EXPECT_FALSE(older->imageView->image().isNull() && older->livePhotoView->image().isNull());
            ASSERT_TRUE(older->imageURL);
            EXPECT_TRUE(QFileInfo::exists(*older->imageURL)) << "the shot waits in its temporary file";
        }
    }
}

TEST(MessagesCameraPreviewsTest, TheNewerPreviewShowsASavedPhotoAndItsArrowSendsIt) {
    MessagesCameraStage stage(Appearance::os26, 26);
    // A list rather than a flag, so the test can tell that the action ran not at all after the
    // shot and exactly once after the arrow.
    std::vector<std::optional<QImage>> sent;
    stage.screen->didTakeShotAction = [&sent](std::optional<QImage> image) { sent.push_back(image); };
    const auto preview = std::dynamic_pointer_cast<MessagesCameraPreview26ViewController>(stage.shoot());
    ASSERT_TRUE(preview);
    EXPECT_TRUE(sent.empty()) << "the preview sends, not the shot";
    EXPECT_EQ(QDir(QDir(stage.rig.library->folder()).filePath(PhotoLibrary::photosFolderName())).entryList(QDir::Files).size(), 1)
        << "saved before the preview shows";
    ASSERT_TRUE(preview->image && preview->originalImage);
    // Three wide by four high: a width of 900 needs a height of 1200. Multiplying first matters,
    // since 4 / 3 alone is 1 in integers.
    EXPECT_EQ(preview->image->height(), preview->image->width() * 4 / 3);
    ASSERT_TRUE(preview->sendButton());
    preview->sendButton()->sendActions(ui::ControlEventTouchUpInside);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0]);
    EXPECT_EQ(sent[0]->size(), preview->image->size());
}

// The two tools beside the send button are two pictures: the edit sliders and the markup pen, each a light
// glyph on its plate over the black bar, clear of each other and of the send button, on every phone.
TEST(MessagesCameraPreviewsTest, TheNewerPreviewShowsItsEditAndMarkupToolsAsTwoPictures) {
    for (const char* phone : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        SCOPED_TRACE(phone);
        MessagesCameraStage stage(Appearance::os26, 26, QString::fromLatin1(phone));
        const auto preview = std::dynamic_pointer_cast<MessagesCameraPreview26ViewController>(stage.shoot());
        ASSERT_TRUE(preview && preview->editIcon() && preview->markupIcon() && preview->sendButton());
        // Past the push's cross-fade.
        stage.rig.run(0.3);
        stage.window->layoutIfNeeded();
        // The whole window is rendered, so the tools are judged as they appear over the bar and
        // not by their source pictures.
        const QImage shown = ui::OffscreenHost(stage.window).render();
        // Pixels per point: a render 1179 wide of a window 393 wide gives 3, so a frame starting
        // at x 20 is cut from pixel 60.
        const double scale = shown.width() / stage.window->bounds().width();
        const auto drawn = [&](const ui::View& view) {
            const ui::Rect frame = view.convertRect(view.bounds(), stage.window.get());
            return shown.copy(QRectF(frame.minX() * scale, frame.minY() * scale, frame.width() * scale, frame.height() * scale).toRect());
        };
        const QImage edit = drawn(*preview->editIcon()), markup = drawn(*preview->markupIcon());
        EXPECT_NE(edit, markup) << "two tools, not one picture twice";
        for (const QImage* tool : {&edit, &markup}) {
            int light = 0;
            for (int y = 0; y < tool->height(); ++y)
                for (int x = 0; x < tool->width(); ++x) light += qGray(tool->pixel(x, y)) > 200;
            // One pixel in forty has to be light: a cut of 100 by 100 needs more than 250 above
            // grey 200, which an empty plate would not reach.
            EXPECT_GT(light, tool->width() * tool->height() / 40) << "a light glyph";
            EXPECT_LT(qGray(tool->pixel(1, 1)), 40) << "the bar's black at the plate's corner";
        }
        // Frames are compared in window coordinates, since the views need not share a parent. The
        // strict comparison also fails views that merely touch.
        const auto inWindow = [&](const ui::View& view) { return view.convertRect(view.bounds(), stage.window.get()); };
        EXPECT_LT(inWindow(*preview->editIcon()).maxX(), inWindow(*preview->markupIcon()).minX());
        EXPECT_LT(inWindow(*preview->markupIcon()).maxX(), inWindow(*preview->sendButton()).minX());
        // The pictures are kept for looking at; no check depends on their being saved.
        const QString out = QDir::current().filePath(QStringLiteral("out/messages-roads"));
        QDir().mkpath(out);
        shown.save(QDir(out).filePath(QStringLiteral("camera-preview-os26-%1.png").arg(phone)));
    }
}

// The older preview's temporary photo lives only as long as the preview, unless done hands it on.
TEST(MessagesCameraPreviewsTest, TheOlderPreviewRemovesItsPhotoFileUnlessItHandsItOn) {
    enum class End { done, cancel, retake, destroyed };
    struct Case {
        End end;
        bool handedOn;
    };
    for (const Case& c : {Case{End::done, true}, Case{End::cancel, false}, Case{End::retake, false}, Case{End::destroyed, false}}) {
        SCOPED_TRACE(int(c.end));
        MessagesCameraStage stage(Appearance::os18, 26);
        std::vector<QString> handed;
        stage.navigation->didFinishCallback = [&handed](const QString& file) { handed.push_back(file); };
        // Not const, because the test must drop its own pointer below before the preview's
        // destructor can run.
        auto preview = std::dynamic_pointer_cast<MessagesCameraPreviewViewController>(stage.shoot());
        ASSERT_TRUE(preview && preview->imageURL);
        // Copied, since the preview is gone by the time the file is checked.
        const QString file = *preview->imageURL;
        ASSERT_TRUE(QFileInfo::exists(file));
        switch (c.end) {
        case End::done: preview->done(); break;
        case End::cancel: preview->cancel(); break;
        case End::retake: preview->retake(); break;
        case End::destroyed: break;
        }
        // Only done has something to wait for, as its hand-over comes after the library's answer.
        // The other cases pass at the first try.
        stage.rig.waitFor([&] {
            stage.rig.settle();
            return !c.handedOn || !handed.empty();
        });
        stage.rig.run(0.5);
        // Takes the preview off the stack if it is still there. Once the test's pointer is dropped
        // too, the destructor can remove the file, and the destroyed case relies on just this.
        stage.navigation->popToRootViewController(false);
        preview.reset();
        stage.rig.settle();
        // done must hand on this very file, once, and leave it on disk; the other ends must hand
        // on nothing and leave no file.
        EXPECT_EQ(handed, c.handedOn ? std::vector<QString>{file} : std::vector<QString>{});
        EXPECT_EQ(QFileInfo::exists(file), c.handedOn);
        // A file handed on is the receiver's to delete, and here the receiver is the test.
        QFile::remove(file);
    }
}

}  // namespace
}  // namespace velkaro
