/*
 * Shows one picture in a zoomable scroll view and turns taps into zooming or calls to the owner.
 * Layout sizes the picture only at the minimum scale; beyond it the frame belongs to the zoom.
 * Layout and the scroll view's zoom callback both end in centerImage, so the insets follow the
 * picture's frame at any scale. The owner is reached through two optional callbacks set from
 * outside.
 */
#include "Velkaro/scenes/messages/input/messages_image_view_controller.h"

#include "Velkaro/scenes/messages/input/messages_image_viewer_look.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {
// As the scroll view's own animated zoom takes.
constexpr double zoomDuration = 0.3;
}  // namespace

MessagesImageViewController::MessagesImageViewController()
    : imageView(ui::make<ui::ImageView>()), scrollView(ui::make<ui::ScrollView>()) {}

void MessagesImageViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const auto& root = view();
    root->addSubview(scrollView);
    pinEdgesToSuperview(scrollView);
    scrollView->addSubview(imageView);
    scrollView->setMaximumZoomScale(MessagesImageViewerLook::maximumZoomScale);
    scrollView->setMinimumZoomScale(MessagesImageViewerLook::minimumZoomScale);
    // shared_from_this needs a shared_ptr that already owns the controller, which is why this
    // wiring is done here and not in the constructor.
    const auto self = std::static_pointer_cast<MessagesImageViewController>(shared_from_this());
    scrollView->setDelegate(self);
    imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    imageView->setFrame(root->bounds());
    scrollView->setContentSize(root->bounds().size);

    auto doubleTapRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    doubleTapRecognizer->setNumberOfTapsRequired(2);
    doubleTapRecognizer->addTarget(self, &MessagesImageViewController::doubleTap);
    auto singleTap = std::make_shared<ui::TapGestureRecognizer>();
    singleTap->addAction(lifetime(), foundation::guard(self, [](MessagesImageViewController& page, ui::GestureRecognizer&) {
        if (page.toggleController) page.toggleController();
    }));
    // Without this the first tap of a double tap would already count as a single tap and call
    // toggleController.
    singleTap->requireToFail(doubleTapRecognizer);
    ui::GestureRecognizer::add(scrollView, doubleTapRecognizer);
    ui::GestureRecognizer::add(scrollView, singleTap);
}

void MessagesImageViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    const ui::Image image = imageView->image();
    // Layout can run before a picture is set; the frame from viewDidLoad then stays. The size
    // check below also keeps the divisions from a zero width or height.
    if (image.isNull()) return;
    const ui::Size picture = image.size();
    const ui::Size bounds = scrollView->bounds().size;
    if (picture.width <= 0 || picture.height <= 0) return;
    // Shown at its own size at most; a zoomed page keeps the frame the zoom gave it.
    if (scrollView->zoomScale() > MessagesImageViewerLook::minimumZoomScale) return;
    const double s = std::min({1.0, bounds.height / picture.height, bounds.width / picture.width});
    const ui::Size fitted = picture * s;
    imageView->setFrame({imageView->frame().origin, fitted});
    scrollView->setContentSize(fitted);
    centerImage();
}

void MessagesImageViewController::centerImage() {
    const ui::Size bounds = scrollView->bounds().size;
    const ui::Size shown = imageView->frame().size;
    const double top = std::max(0.0, (bounds.height - shown.height) / 2), left = std::max(0.0, (bounds.width - shown.width) / 2);
    // Half the spare room goes above and to the left, and an axis the picture fills gets zero. A
    // 400 by 300 picture in a 400 by 800 page gets top 250 and left 0, so the offset becomes y =
    // -250 while x is left as it was.
    scrollView->setContentInset({top, left, 0, 0});
    // Along an axis with room to spare nothing scrolls, so the picture rests at the inset.
    ui::Point offset = scrollView->contentOffset();
    if (top > 0) offset.y = -top;
    if (left > 0) offset.x = -left;
    if (offset != scrollView->contentOffset()) scrollView->setContentOffset(offset);
}

void MessagesImageViewController::doubleTap(ui::GestureRecognizer& recognizer) {
    // Any scale but the minimum counts as zoomed, so after a pinch to 1.7 a double tap zooms out
    // first.
    if (scrollView->zoomScale() != MessagesImageViewerLook::minimumZoomScale)
        scrollView->setZoomScale(MessagesImageViewerLook::minimumZoomScale, true);
    else
        zoomIn(recognizer.location(imageView.get()));
    if (hideController) hideController();
}

// As zooming to a point-sized rectangle there: the largest scale, the point brought to the middle.
void MessagesImageViewController::zoomIn(ui::Point pointInImage) {
    const double scale = MessagesImageViewerLook::maximumZoomScale;
    const auto self = std::static_pointer_cast<MessagesImageViewController>(shared_from_this());
    ui::View::animate(zoomDuration, foundation::guard(self, [scale, pointInImage](MessagesImageViewController& page) {
        const auto& scroll = page.scrollView;
        // Not animated by itself, as the surrounding block animates scale and offset together. The
        // scale comes first so that the limits read below are those of the enlarged picture.
        scroll->setZoomScale(scale, false);
        const ui::Size bounds = scroll->bounds().size;
        const ui::Point wanted{pointInImage.x * scale - bounds.width / 2, pointInImage.y * scale - bounds.height / 2};
        const ui::Point low = scroll->minimumContentOffset(), high = scroll->maximumContentOffset();
        // std::clamp is undefined when its lower bound exceeds the upper, so the upper one is
        // raised to at least the lower. A point near the picture's edge stops at the limit instead
        // of reaching the middle.
        scroll->setContentOffset({std::clamp(wanted.x, low.x, std::max(low.x, high.x)), std::clamp(wanted.y, low.y, std::max(low.y, high.y))});
    }));
}

}  // namespace velkaro
