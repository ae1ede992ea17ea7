#include "Velkaro/scenes/media/images/paged_images_page.h"

#include "Velkaro/scenes/media/images/pinch_zoom.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

void PagedImagesBaseViewController::setUp() {
    ui::ViewController::setUp();
    scrollView = ui::make<ui::ScrollView>();
}

void PagedImagesBaseViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const auto& root = view();
    const auto content = contentView();
    root->addSubview(scrollView);
    pinEdgesToSuperview(scrollView);
    scrollView->addSubview(content);
    scrollView->setMaximumZoomScale(maximumZoomScale);
    scrollView->setMinimumZoomScale(minimumZoomScale);
    scrollView->setZoomScale(1.0);
    scrollView->setContentSize(root->bounds().size);
    content->setFrame(root->bounds());
    const auto self = std::dynamic_pointer_cast<PagedImagesBaseViewController>(shared_from_this());
    scrollView->setDelegate(self);
    addPinchZoom(scrollView);
    auto doubleTap = std::make_shared<ui::TapGestureRecognizer>();
    doubleTap->setNumberOfTapsRequired(2);
    doubleTap->addTarget(self, &PagedImagesBaseViewController::didDoubleTap);
    // On the page, which the scroll view fills edge to edge; there it hears the taps inside the pager.
    root->addGestureRecognizer(doubleTap);
}

void PagedImagesBaseViewController::didDoubleTap(ui::GestureRecognizer& recognizer) {
    if (scrollView->zoomScale() > minimumZoomScale) {
        scrollView->setZoomScale(minimumZoomScale, true);
        return;
    }
    // All the way in, about the tapped point.
    scrollView->beginZooming();
    scrollView->zoomTo(maximumZoomScale, recognizer.location(scrollView.get()));
    scrollView->endZooming();
}

void PagedImagesBaseViewController::centerContent() {
    const ui::Size bounds = scrollView->bounds().size, content = scrollView->contentSize();
    const double top = std::max(0.0, (bounds.height - content.height) / 2), left = std::max(0.0, (bounds.width - content.width) / 2);
    scrollView->setContentInset({top, left, 0, 0});
    // Content smaller than the page cannot scroll along that side: it stands where its inset puts it.
    ui::Point offset = scrollView->contentOffset();
    if (top > 0) offset.y = -top;
    if (left > 0) offset.x = -left;
    scrollView->setContentOffset(offset);
}

}  // namespace velkaro
