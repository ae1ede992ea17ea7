/*
 * Shows the shared front camera's picture full screen with a column of icons and a record button
 * above it. viewDidLoad builds the views and connects touches on the button to beginRecording and
 * endRecording. Each play then sets the status bar and colours, lays out the rings, readies the
 * camera and moves its preview into this screen. The camera and preview belong to a shared
 * controller, so play claims them anew each time. A touch fades the icons and later starts the
 * ring; its end finishes the step.
 */
#include "Velkaro/scenes/social/snapchat/snapchat_record_scene_view_controller.h"

#include "Velkaro/camera/capture_manager.h"
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/engine/status_bar_host.h"
#include "Velkaro/scenes/kit/capture_orientation.h"
#include "Velkaro/uikit/touch_gesture_recognizer.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/layout/layout_guide.h"

#include <optional>

namespace velkaro {

namespace {

using Look = SnapchatRecordLook;

}  // namespace

void SnapchatRecordSceneViewController::registerScreen() {
    // The icons are looked up by name in the asset catalog, so their folder is added before a
    // screen can be made.
    ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/social/snapchat"));
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) -> std::shared_ptr<ScenePlayerViewController> {
        return ui::make<SnapchatRecordSceneViewController>();
    });
}

void SnapchatRecordSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::black());
    cameraRootView = ui::make<ui::View>();
    dummyIconRootView = ui::make<ui::View>();
    dummyIconRootView->setUserInteractionEnabled(false);
    recordButtonView = ui::make<SnapchatRecordButtonView>();
    // The order is the stacking order: camera at the back, icons over it, button in front.
    for (const std::shared_ptr<ui::View>& part : {cameraRootView, dummyIconRootView, std::static_pointer_cast<ui::View>(recordButtonView)}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(part);
    }
    pinEdgesToSuperview(cameraRootView);
    pinEdgesToSuperview(dummyIconRootView);
    const auto edges = ui::anchors(root), button = ui::anchors(recordButtonView);
    // The bottom is measured from the view's edge, not the safe area. In a view 844 points high
    // the button ends at 784 and its middle lies at 734.
    ui::LayoutConstraint::activate({button.centerX.constraintEqualTo(edges.centerX),
                                    button.bottom.constraintEqualTo(edges.bottom, -Look::buttonBottom),
                                    button.width.constraintEqualToConstant(Look::buttonSide),
                                    button.height.constraintEqualToConstant(Look::buttonSide)});
    buildIcons();
    root->layoutIfNeeded();

    touches_ = OCTouchGestureRecognizer::create();
    // The screen owns the recogniser, which owns these blocks; a strong reference to the screen in
    // them would form a cycle and keep it alive.
    const auto weak = weakSelf<SnapchatRecordSceneViewController>();
    touches_->touchesBeganBlock = foundation::guard(weak, [](SnapchatRecordSceneViewController& screen, const ui::Touches&, const ui::Event&) {
        screen.beginRecording();
    });
    // A cancelled touch ends the step just as a lift does, so an interrupted hold cannot leave the
    // scene waiting.
    const auto lift = foundation::guard(weak, [](SnapchatRecordSceneViewController& screen, const ui::Touches&, const ui::Event&) {
        screen.endRecording();
    });
    touches_->touchesEndedBlock = lift;
    touches_->touchesCancelledBlock = lift;
    ui::GestureRecognizer::add(recordButtonView, touches_);
}

// The camera's tools down the right edge, the profile and search at the top left, under the status bar.
void SnapchatRecordSceneViewController::buildIcons() {
    const auto edges = ui::anchors(dummyIconRootView), safe = ui::anchors(ui::safeAreaLayoutGuide(view()));
    std::vector<ui::LayoutConstraintPtr> placed;
    const ScreenLook look = screenLook();
    const auto add = [&](const QString& name) {
        const auto icon = ui::make<ui::ImageView>(look.rawPicture(name));
        icon->setTranslatesAutoresizingMaskIntoConstraints(false);
        dummyIconRootView->addSubview(icon);
        return ui::anchors(icon);
    };
    // Empty for the first tool, which hangs from the safe area; each later one hangs from the tool
    // before it. With icons 30 points high the tops lie 12, 56 and 100 points below the safe top,
    // and so on.
    std::optional<ui::LayoutAnchors> above;
    for (const QString& name : Look::toolIcons) {
        const auto tool = add(name);
        placed.push_back(tool.centerX.constraintEqualTo(edges.right, -Look::toolColumnInset));
        placed.push_back(above ? tool.top.constraintEqualTo(above->bottom, Look::toolGap) : tool.top.constraintEqualTo(safe.top, Look::iconsTop));
        above = tool;
    }
    const auto profile = add(Look::profileIcon);
    const auto search = add(Look::searchIcon);
    placed.push_back(profile.left.constraintEqualTo(edges.left, Look::topIconsInset));
    placed.push_back(profile.top.constraintEqualTo(safe.top, Look::iconsTop));
    placed.push_back(search.left.constraintEqualTo(profile.right, Look::toolGap));
    placed.push_back(search.centerY.constraintEqualTo(profile.centerY));
    // Activated together at the end, when every icon is already in dummyIconRootView and so shares
    // an ancestor with the views it is tied to.
    ui::LayoutConstraint::activate(placed);
}

void SnapchatRecordSceneViewController::play(const Step& step) {
    didSetupStatusBar = true;
    step.host.changeStatusBar([](StatusBarState& bar) {
        bar.visible = true;
        bar.statusBarStyle = StatusBarState::Content::light;
    });
    // The colours come before layoutRings, which copies them into the layers; set later, they
    // would not show until the next layout.
    recordButtonView->redColor = step.screenLook.color(Look::recordRed);
    recordButtonView->whiteColor = step.screenLook.color(Look::ringWhite);
    // layoutRings takes the ring's middle from the button's bounds, so pending layout has to be
    // done first.
    view()->layoutIfNeeded();
    recordButtonView->layoutRings();
    startCamera(step);
    showPreview();
}

// The camera belongs to the player: started only when idle and not while a scene is prepared. The
// scene always shows the front camera.
void SnapchatRecordSceneViewController::startCamera(const Step& step) {
    const auto front = MessagesCameraController::shared();
    // Only the start is skipped while preparing or when the camera already runs; the side,
    // orientation and pipeline are set either way.
    if (!front->isRunning() && !step.host.isPreparing()) front->start(true);
    const auto manager = front->captureManager();
    manager->configureFormatForFrameRate();
    // switchCamera flips between the sides, so the check keeps a camera that already faces front
    // from being turned to the back.
    if (!front->isFrontCamera()) front->switchCamera();
    manager->setOrientation(captureOrientationFor(forceOrientation));
    manager->rebuildPipeline();
}

void SnapchatRecordSceneViewController::showPreview() {
    const auto& preview = MessagesCameraController::shared()->captureManager()->filteredImageView();
    // The shared preview may still sit in another view from earlier use. Its old constraints and
    // superview go before it is pinned here, and a replay on this screen takes the same path.
    ui::removeAllConstraints(*preview);
    preview->removeFromSuperview();
    cameraRootView->addSubview(preview);
    pinEdgesToSuperview(preview);
    cameraRootView->layoutIfNeeded();
    // Comes after the layout pass, so the render view is reloaded at its new size.
    preview->reloadRenderView();
}

void SnapchatRecordSceneViewController::beginRecording() {
    host()->changeStatusBar([](StatusBarState& bar) { bar.visible = false; });
    // The ring waits for the fade and a short delay: 0.4 + 0.1, about 0.5 seconds after the touch.
    // Each stage holds the screen or the icons weakly, so a screen that has gone is not touched.
    ui::View::animate(
        Look::iconFadeDuration,
        foundation::guard(std::weak_ptr<ui::View>(dummyIconRootView), [](ui::View& icons) { icons.setAlpha(0); }),
        foundation::guard(weakSelf<SnapchatRecordSceneViewController>(), [](SnapchatRecordSceneViewController& screen, bool) {
            screen.after<SnapchatRecordSceneViewController>(Look::ringStartDelay, [](SnapchatRecordSceneViewController& shown) {
                shown.recordButtonView->startRecordingAnimation();
            });
        }));
}

// Does not depend on the ring: a lift during the fade ends the step as well.
void SnapchatRecordSceneViewController::endRecording() { callDidEndAction(); }

}  // namespace velkaro
