#include "Velkaro/scenes/social/instagram/instagram_post_scene_view_controller.h"

#include "Velkaro/camera/capture_manager.h"
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/screen/messages_camera_navigation_controller.h"
#include "Velkaro/camera/screen/messages_camera_view_controller.h"
#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_player.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/engine/status_bar_host.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/capture_orientation.h"
#include "Velkaro/scenes/social/instagram/instagram_camera_view_controller.h"
#include "Velkaro/scenes/social/instagram/instagram_library_view_controller.h"
#include "Velkaro/scenes/social/instagram/instagram_pictures.h"
#include "Velkaro/scenes/social/instagram/instagram_post_view_controller.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

#include <QImage>

namespace velkaro {

namespace {

using Look = InstagramPostLook;

}  // namespace

void InstagramPostSceneViewController::registerScreen() {
    registerInstagramPictures();
    auto& storyboard = ui::StoryboardRegistry::shared();
    storyboard.registerController(Look::storyboard, Look::libraryPage, [] { return ui::make<InstagramLibraryViewController>(); });
    storyboard.registerController(Look::storyboard, Look::composerPage, [] { return ui::make<InstagramPostViewController>(); });
    storyboard.registerController(Look::storyboard, Look::cameraPage, [] { return ui::make<InstagramCameraViewController>(); });
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) -> std::shared_ptr<ScenePlayerViewController> { return ui::make<InstagramPostSceneViewController>(); });
}

void InstagramPostSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    navigationViewController = ui::make<InstagramPostNavigationController>();
    navigationViewController->action = foundation::guard(weakSelf<InstagramPostSceneViewController>(), [](InstagramPostSceneViewController& screen) {
        if (std::exchange(screen.run_.ended, true)) return;
        screen.callDidEndAction();
    });
    // A child, so its pages get their appearance calls.
    addChild(navigationViewController);
    const auto& root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    const auto& flow = navigationViewController->view();
    flow->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(flow);
    const auto edges = ui::anchors(root), pages = ui::anchors(flow);
    navigationTopConstraint_ = pages.top.constraintEqualTo(edges.top);
    ui::LayoutConstraint::activate({navigationTopConstraint_, pages.left.constraintEqualTo(edges.left),
                                    pages.right.constraintEqualTo(edges.right), pages.bottom.constraintEqualTo(edges.bottom)});
}

void InstagramPostSceneViewController::play(const Step& step) {
    didSetupStatusBar = true;
    // The flow's bar is dark and shown unless the cue chooses its own.
    step.host.changeStatusBar([](StatusBarState& bar) {
        bar.statusBarStyle = StatusBarState::Content::dark;
        bar.visible = true;
    });
    if (cueStatusBar) step.host.applyStatusBarChoice(*cueStatusBar);
    const InstagramPostCue::Settings& read = step.settings;
    navigationViewController->sceneHost = host();
    if (const auto caption = read.captionText.textIfSet()) navigationViewController->inputText = *caption;
    if (const auto hide = read.hideSNSSwitches.onIfSet()) navigationViewController->hideSNS = *hide;
    const auto& bar = navigationViewController->navigationBar();
    bar->setBarTintColor(step.screenLook.color(Look::barTint));
    bar->setTintColor(step.screenLook.color(Look::tint));
    navigationViewController->setNavigationBarHidden(false, false);
    // The bar sits under the imitated status bar, which takes no room of the screen's own.
    navigationTopConstraint_->setConstant(step.metrics.safeAreaInsets.top);

    const auto source = read.imageSource.choice<InstagramImageSource>().value_or(InstagramImageSource::camera);
    if (source == InstagramImageSource::library) {
        if (const auto page = std::dynamic_pointer_cast<InstagramLibraryViewController>(
                ui::StoryboardRegistry::shared().instantiate(Look::storyboard, Look::libraryPage))) {
            showLibrary(step, page);
            return;
        }
    }
    // The side is asked for only by a cue that chose the camera itself.
    const bool choseCamera = read.imageSource.choice<InstagramImageSource>() == InstagramImageSource::camera;
    if (const auto front = read.useFrontCameraAsDefault.onIfSet(); front && choseCamera) {
        const auto camera = MessagesCameraController::shared();
        if (*front != camera->isFrontCamera()) camera->switchCamera();
    }
    showCamera(step);
}

// The grid shows the folder's own files in its order; files that do not decode are left out.
void InstagramPostSceneViewController::showLibrary(const Step& step, const std::shared_ptr<InstagramLibraryViewController>& page) {
    const InstagramPostCue::Settings& read = step.settings;
    if (const auto post = read.postImage.as<ImageFileSetting>()) {
        if (const QImage picture = post->loadImage(); !picture.isNull()) page->mainImage = ui::Image(picture);
    }
    if (const auto folder = read.libraryImages.as<AssetFolderSetting>()) {

        // The library's pictures together are bounded as a scene's are, the cut said in one line.
        const DecodedImageCache::Scope bounded;
        for (const QString& file : folder->fileURLs()) {
            if (const auto thumbnail = pictureAt(file)) page->libraryImages.push_back(*thumbnail);
        }
    }
    const ScreenLook shown = step.screenLook;
    page->pictureNamed = [shown](const QString& name) { return shown.picture(name); };
    page->calibrate = foundation::guard(weakSelf<InstagramPostSceneViewController>(),
                                        [](InstagramPostSceneViewController& screen, ui::View& tree) { screen.calibrateView(tree); });
    navigationViewController->setViewControllers({page}, false);
    calibrateView(*page->view());
    view()->layoutIfNeeded();
}

void InstagramPostSceneViewController::showCamera(const Step& step) {
    const auto camera = ui::make<MessagesCameraViewController>(
        CameraScreenContext{step.screenLook.followingKit(), step.screenLook.sharedLanguage(), host()});
    camera->applyCalibratedColors(step.host.calibrationColor());
    const auto stack = ui::make<MessagesCameraNavigationController>(camera);
    stack->setNavigationBarHidden(true, false);
    navigationViewController->setViewControllers({stack}, false);
    navigationViewController->setNavigationBarHidden(true, false);
    navigationTopConstraint_->setConstant(0);
    view()->layoutIfNeeded();
    const auto manager = MessagesCameraController::shared()->captureManager();
    manager->setOrientation(captureOrientationFor(forceOrientation));
    manager->rebuildPipeline();
    camera->startPreview(true);
    camera->buildInterface();
}

std::shared_ptr<InstagramPostViewController> InstagramPostSceneViewController::shownComposer() const {
    return navigationViewController ? std::dynamic_pointer_cast<InstagramPostViewController>(navigationViewController->topViewController())
                                    : nullptr;
}

std::shared_ptr<InstagramLibraryViewController> InstagramPostSceneViewController::shownLibrary() const {
    return navigationViewController ? std::dynamic_pointer_cast<InstagramLibraryViewController>(navigationViewController->topViewController())
                                    : nullptr;
}

void InstagramPostSceneViewController::handleDownKey() {
    if (const auto library = shownLibrary()) {
        library->openComposer();
    } else if (const auto composer = shownComposer()) {
        if (!composer->isShownKeyboard) {
            composer->showKeyboard(true);
        } else if (composer->hasTextToType()) {
            composer->keyboardViewController->typeNextCharacter();
        }
    }
}

std::optional<Qt::Key> InstagramPostSceneViewController::awaitedKey() const {
    if (run_.ended) return std::nullopt;
    if (shownLibrary()) return Qt::Key_Down;
    if (const auto composer = shownComposer(); composer && (!composer->isShownKeyboard || composer->hasTextToType())) return Qt::Key_Down;
    return std::nullopt;
}

}  // namespace velkaro
