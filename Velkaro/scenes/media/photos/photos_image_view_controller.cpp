/*
 * Shows one photo in a zooming scroll view and keeps it centred. setUp makes the views, show puts
 * a record's picture in them, viewDidLayoutSubviews sizes the image view for the unzoomed page,
 * and zoom events then run centerImage. Layout therefore rules the photo's size only at the
 * minimum scale; above it the zoom does.
 */
#include "Velkaro/scenes/media/photos/photos_image_view_controller.h"

#include "Velkaro/scenes/media/images/pinch_zoom.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

void PhotosImageViewController::setUp() {
    PhotosBaseViewController::setUp();
    scrollView = ui::make<ui::ScrollView>();
    imageView = ui::make<ui::ImageView>();
}

// Needs setUp to have run, as it writes to imageView. A null record clears the picture.
void PhotosImageViewController::show(std::shared_ptr<const PhotosData> record) {
    data = std::move(record);
    image = data ? data->image : ui::Image();
    imageView->setImage(image);
}

void PhotosImageViewController::viewDidLoad() {
    PhotosBaseViewController::viewDidLoad();
    const auto& root = view();
    scrollView->addSubview(imageView);
    root->addSubview(scrollView);
    pinEdgesToSuperview(scrollView);
    scrollView->setMaximumZoomScale(maximumZoomScale);
    scrollView->setMinimumZoomScale(minimumZoomScale);
    scrollView->setZoomScale(1);
    scrollView->setContentSize(root->bounds().size);
    imageView->setFrame(root->bounds());
    const auto page = std::dynamic_pointer_cast<PhotosImageViewController>(shared_from_this());
    scrollView->setDelegate(page);
    addPinchZoom(scrollView);
    auto singleTap = std::make_shared<ui::TapGestureRecognizer>();
    singleTap->addTarget(page, &PhotosImageViewController::didTap);
    singleTap->setDelegate(page);
    auto doubleTap = std::make_shared<ui::TapGestureRecognizer>();
    doubleTap->setNumberOfTapsRequired(2);
    doubleTap->addTarget(page, &PhotosImageViewController::didDoubleTap);
    doubleTap->setDelegate(page);
    // The single tap waits for the double tap to fail; otherwise the first half of a double tap
    // would already fire didTapCallback.
    singleTap->requireToFail(doubleTap);
    // On the page, which the scroll view fills: there the taps inside the pager reach them.
    root->addGestureRecognizer(singleTap);
    root->addGestureRecognizer(doubleTap);
}

void PhotosImageViewController::viewDidLayoutSubviews() {
    PhotosBaseViewController::viewDidLayoutSubviews();
    const ui::Image shown = imageView->image();
    const ui::Size size = shown.size();
    // No picture, or one without area, stops here before the divisions below.
    if (size.width <= 0 || size.height <= 0) return;
    const ui::Size frame = scrollView->frame().size;
    // The 1.0 keeps small photos from being enlarged. A 2000 by 1000 photo in a 400 by 800 page
    // gives min(1, 0.8, 0.2) = 0.2 and is shown at 400 by 200.
    const double scale = std::min({1.0, frame.height / size.height, frame.width / size.width});
    // A zoomed photo keeps the size the zoom gave it.
    if (scrollView->zoomScale() > minimumZoomScale) return;
    imageView->setFrame({imageView->frame().origin, {size.width * scale, size.height * scale}});
    scrollView->setContentSize(imageView->frame().size);
    centerImage();
}

void PhotosImageViewController::didTap(ui::GestureRecognizer&) {
    if (didTapCallback) didTapCallback();
}

void PhotosImageViewController::didDoubleTap(ui::GestureRecognizer& recognizer) { handleDoubleTap(recognizer); }

void PhotosImageViewController::handleDoubleTap(ui::GestureRecognizer& recognizer) {
    if (scrollView->zoomScale() > minimumZoomScale) {
        scrollView->setZoomScale(minimumZoomScale, true);
        return;
    }
    // A rectangle of one point about the tap: as far in as the page zooms, in the time the way back out
    // takes.
    const ui::Point anchor = recognizer.location(scrollView.get());
    ui::View::animate(doubleTapZoomDuration, [this, anchor] {
        scrollView->beginZooming();
        scrollView->zoomTo(maximumZoomScale, anchor);
        scrollView->endZooming();
        // Runs after endZooming because centerImage leaves the offset alone while the scroll view
        // is zooming.
        centerImage();
    });
}

void PhotosImageViewController::scrollViewDidZoom(ui::ScrollView&) {
    centerImage();
    if (didZoomCallback) didZoomCallback(scrollView->zoomScale());
}

void PhotosImageViewController::centerImage() {
    const ui::Size frame = scrollView->frame().size, shown = imageView->frame().size;
    // Half the free space goes to the top and left: a 400 by 200 photo in a 400 by 800 page gets a
    // top inset of 300. A photo larger than the page gets 0, not a negative inset.
    scrollView->setContentInset({std::max(0.0, (frame.height - shown.height) / 2), std::max(0.0, (frame.width - shown.width) / 2), 0, 0});
    // The offset follows the new insets while it rests outside them.
    const ui::Point offset = scrollView->contentOffset(), least = scrollView->minimumContentOffset(), most = scrollView->maximumContentOffset();
    // std::clamp is undefined when the upper bound is below the lower one, hence the inner max.
    const ui::Point kept{std::clamp(offset.x, least.x, std::max(least.x, most.x)), std::clamp(offset.y, least.y, std::max(least.y, most.y))};
    if (!scrollView->isZooming() && !scrollView->isDragging() && kept != offset) scrollView->setContentOffset(kept);
}

}  // namespace velkaro
