#include "Velkaro/scenes/media/images/paged_images_image_view_controller.h"

#include "Velkaro/scenes/media/images/pinch_zoom.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

void PagedImagesImageViewController::setUp() {
    PagedImagesBaseViewController::setUp();
    scrollView = ui::make<ui::ScrollView>();
    imageView = ui::make<ui::ImageView>();
}

void PagedImagesImageViewController::show(const std::optional<QImage>& picture) {
    image = picture;
    imageView->setImage(picture && !picture->isNull() ? ui::Image(*picture) : ui::Image());
}

void PagedImagesImageViewController::viewDidLoad() {
    PagedImagesBaseViewController::viewDidLoad();
    const auto& root = view();
    root->addSubview(scrollView);
    pinEdgesToSuperview(scrollView);
    scrollView->addSubview(imageView);
    scrollView->setMaximumZoomScale(maximumZoomScale);
    scrollView->setMinimumZoomScale(minimumZoomScale);
    scrollView->setZoomScale(1.0);
    scrollView->setContentSize(root->bounds().size);
    imageView->setFrame(root->bounds());
    scrollView->setDelegate(std::dynamic_pointer_cast<PagedImagesImageViewController>(shared_from_this()));
    addPinchZoom(scrollView);
    auto doubleTap = std::make_shared<ui::TapGestureRecognizer>();
    doubleTap->setNumberOfTapsRequired(2);
    doubleTap->addTarget(std::dynamic_pointer_cast<PagedImagesImageViewController>(shared_from_this()),
                         &PagedImagesImageViewController::didDoubleTap);
    // On the page, which the scroll view fills edge to edge; there it hears the taps inside the pager.
    root->addGestureRecognizer(doubleTap);
}

void PagedImagesImageViewController::viewDidLayoutSubviews() {
    PagedImagesBaseViewController::viewDidLayoutSubviews();
    // Unzoomed, the picture fills the page as it is now; a zoomed one keeps the frame the zoom gave it.
    if (scrollView->zoomScale() <= minimumZoomScale) imageView->setFrame(scrollView->bounds());
    scrollView->setContentSize(imageView->frame().size);
    centerContent();
}

void PagedImagesImageViewController::didDoubleTap(ui::GestureRecognizer& recognizer) {
    if (scrollView->zoomScale() > minimumZoomScale) {
        scrollView->setZoomScale(minimumZoomScale, true);
        return;
    }
    // All the way in, about the tapped point.
    scrollView->beginZooming();
    scrollView->zoomTo(maximumZoomScale, recognizer.location(scrollView.get()));
    scrollView->endZooming();
}

void PagedImagesImageViewController::centerContent() {
    const ui::Size bounds = scrollView->bounds().size, content = scrollView->contentSize();
    scrollView->setContentInset({std::max(0.0, (bounds.height - content.height) / 2), std::max(0.0, (bounds.width - content.width) / 2), 0, 0});
}

}  // namespace velkaro
