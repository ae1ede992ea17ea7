/*
 * Runs a camera page on the shared camera controller, whose preview view it takes into its own
 * square. A tap on the shutter starts a chain: the camera area fades out, fades back in, and only
 * then is the picture taken. From there the work splits, with one path opening the composer with a
 * preview shot and the other, run when the capture manager delivers its photo, storing a picture
 * in the library. Callbacks hold the page weakly, so a page that has gone away is not kept alive
 * by a pending step.
 */
#include "Velkaro/scenes/social/instagram/instagram_camera_view_controller.h"

#include "Velkaro/camera/capture_manager.h"
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/photo_library.h"
#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/scenes/social/instagram/instagram_post_look.h"
#include "Velkaro/scenes/social/instagram/instagram_post_navigation_controller.h"
#include "Velkaro/scenes/social/instagram/instagram_post_view_controller.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

#include <QBuffer>

namespace velkaro {

namespace {

using Look = InstagramPostLook;

constexpr double shutterSide = 76;

// Encodes in memory and returns an empty array when encoding fails, which includes a null image;
// callers test for empty instead of an error. The quality constant is a fraction, while Qt expects
// 0 to 100, so 0.8 would be passed as 80.
QByteArray jpegOf(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPEG", int(Look::jpegQuality * 100))) return {};
    return bytes;
}

}  // namespace

// Needs the page to be owned by a shared_ptr already, so it can't be used from a constructor.
std::weak_ptr<InstagramCameraViewController> InstagramCameraViewController::weakPage() {
    return std::static_pointer_cast<InstagramCameraViewController>(shared_from_this());
}

// Looked up on each call and locked from a weak reference, so the result can be null even inside a
// flow; callers check it.
std::shared_ptr<ScreenHost> InstagramCameraViewController::sceneHost() const {
    const auto flow = InstagramPostNavigationController::of(*this);
    return flow ? flow->sceneHost.lock() : nullptr;
}

// Can be called repeatedly, as a running camera is left as it is. Without a host there is no
// preparation to wait for, so the camera starts.
void InstagramCameraViewController::startCamera() {
    const auto front = MessagesCameraController::shared();
    const auto host = sceneHost();
    if (!front->isRunning() && !(host && host->isPreparing())) front->start(true);
}

void InstagramCameraViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const auto weak = weakPage();
    const auto item = ui::navigationItem(*this);
    // The action captures the weak page: the page's navigation item holds the button, so a strong
    // capture would make a cycle that keeps the page alive.
    const auto cancelItem = ui::BarButtonItem::withTitle(
        Look::cancelTitle, ui::BarButtonItemStyle::Plain,
        foundation::guard(weak, [](InstagramCameraViewController& page, ui::BarButtonItem&) { page.cancel(); }));
    cancelItem->setTintColor(Look::cancelTint);
    item->setLeftBarButtonItem(cancelItem);
    item->setTitle(Look::photoTitle);
    startCamera();
    const auto manager = MessagesCameraController::shared()->captureManager();
    manager->selectBestFormat();

    const auto& root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    cameraRootView = ui::make<ui::View>();
    cameraRootView->setBackgroundColor(ui::Color::white(0.96, 1));
    imageRootView = ui::make<ui::View>();
    buttonView = ui::make<ui::View>();
    buttonView->setBackgroundColor(ui::Color::white(0.85, 1));
    buttonView->layer()->setCornerRadius(shutterSide / 2);
    for (const auto& [part, parent] : {std::pair{cameraRootView, root}, std::pair{buttonView, cameraRootView}}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        parent->addSubview(part);
    }
    imageRootView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Index 0 puts the preview square behind the shutter, which was added to the same parent just
    // before.
    cameraRootView->insertSubview(imageRootView, 0);
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root)), area = ui::anchors(cameraRootView), square = ui::anchors(imageRootView),
               shutter = ui::anchors(buttonView);
    // The square's height is a constant taken from the root's width as it is at load. The
    // shutter's top lies 38 below the square, half of its side of 76, and the same 38 is the
    // corner radius that makes it round.
    ui::LayoutConstraint::activate({
        area.top.constraintEqualTo(safe.top), area.left.constraintEqualTo(edges.left), area.right.constraintEqualTo(edges.right),
        area.bottom.constraintEqualTo(edges.bottom),
        square.left.constraintEqualTo(area.left), square.right.constraintEqualTo(area.right), square.top.constraintEqualTo(area.top),
        square.height.constraintEqualToConstant(root->bounds().size.width),
        shutter.centerX.constraintEqualTo(area.centerX), shutter.top.constraintEqualTo(square.bottom, shutterSide / 2),
        shutter.width.constraintEqualToConstant(shutterSide), shutter.height.constraintEqualToConstant(shutterSide),
    });

    // The preview view belongs to the shared capture manager and may still sit in another page's
    // tree. Its old constraints and parent are dropped before it is pinned here, otherwise they
    // could conflict with the new edges.
    const auto& preview = manager->filteredImageView();
    preview->setBackgroundColor(ui::Color(1, 0, 0, 1));
    ui::removeAllConstraints(*preview);
    preview->removeFromSuperview();
    imageRootView->addSubview(preview);
    pinEdgesToSuperview(preview);
    // Layout runs before the reload so that the render view is set up with its size in the square,
    // not the one it had before.
    imageRootView->layoutIfNeeded();
    preview->reloadRenderView();
    imageRootView->setClipsToBounds(true);
    if (const auto flow = navigationController()) flow->setNavigationBarHidden(false, false);
    buttonView->setUserInteractionEnabled(true);
    const auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->addAction(foundation::guard(weak, [](InstagramCameraViewController& page, ui::GestureRecognizer&) { page.flashAndCapture(); }));
    ui::GestureRecognizer::add(buttonView, tap);
}

// Wraps a step as an animation completion. The finished flag is ignored, so the chain goes on even
// if an animation is cut short, and the step is queued on the main queue instead of running inside
// the completion.
ui::View::Completion InstagramCameraViewController::thenOnMain(void (InstagramCameraViewController::*next)()) {
    return [weak = weakPage(), next](bool) {
        foundation::DispatchQueue::main().async(foundation::guard(weak, [next](InstagramCameraViewController& page) { (page.*next)(); }));
    };
}

// Fades the whole camera area, shutter included, because the button is its subview.
void InstagramCameraViewController::flashAndCapture() {
    ui::View::animate(Look::flashDuration,
                      foundation::guard(weakPage(), [](InstagramCameraViewController& page) { page.cameraRootView->setAlpha(0); }),
                      thenOnMain(&InstagramCameraViewController::endFlash));
}

void InstagramCameraViewController::endFlash() {
    // Brings the area back to full alpha before capturing, so the page is visible again whatever
    // the capture does.
    ui::View::animate(Look::flashDuration,
                      foundation::guard(weakPage(), [](InstagramCameraViewController& page) { page.cameraRootView->setAlpha(1); }),
                      thenOnMain(&InstagramCameraViewController::capturePost));
}

// Starts the camera again if needed, since loading skips the start while the host is preparing.
// The photo request goes out before the composer is looked up, so a missing composer or navigation
// controller ends only the page change, not the saving.
void InstagramCameraViewController::capturePost() {
    startCamera();
    const auto manager = MessagesCameraController::shared()->captureManager();
    manager->capturePhoto(foundation::guard(weakPage(), [](InstagramCameraViewController& page, std::optional<QString>, QImage delivered) {
        page.storeCapturedPhoto(delivered);
    }));
    const QImage shot = manager->captureImage(false);
    const auto composer = std::dynamic_pointer_cast<InstagramPostViewController>(
        ui::StoryboardRegistry::shared().instantiate(Look::storyboard, Look::composerPage));
    const auto flow = navigationController();
    if (!composer || !flow) return;
    // With no preview shot the composer still opens and keeps its own picture. All its fields are
    // set before the push, so they are in place when it is shown.
    if (!shot.isNull()) composer->postImage = ui::Image(shot);
    composer->pictureNamed = pictureNamed;
    composer->calibrate = calibrate;
    flow->pushViewController(composer, true);
    flow->setNavigationBarHidden(false, true);
}

// The preview's picture is what the performer saw; the delivered photo is kept only when there is none.
void InstagramCameraViewController::storeCapturedPhoto(const QImage& delivered) {
    const QImage shot = MessagesCameraController::shared()->captureManager()->captureImage(false);
    // The delivered photo is encoded first as the fallback and is replaced only if the preview
    // shot also encodes. A null shot leaves the host's last photo unchanged.
    QByteArray jpeg = jpegOf(delivered);
    if (!shot.isNull()) {
        if (const auto host = sceneHost()) host->sharedState().setLastPhoto(shot);
        if (QByteArray encoded = jpegOf(shot); !encoded.isEmpty()) jpeg = std::move(encoded);
    }
    if (jpeg.isEmpty()) return;
    // The bytes are captured by value, so the save doesn't depend on the page still existing. The
    // outcome is ignored.
    foundation::DispatchQueue::main().async([jpeg] { PhotoLibrary::shared()->savePhoto(jpeg, [](const PhotoLibrary::Outcome&) {}); });
}

void InstagramCameraViewController::rotateCamera() { MessagesCameraController::shared()->switchCamera(); }

void InstagramCameraViewController::cancel() { InstagramPostNavigationController::finishPostFlow(*this); }

}  // namespace velkaro
