#include "Velkaro/scenes/media/images/paged_images_image_view_controller.h"

#include "platform/ui/layers/make.h"

namespace velkaro {

void PagedImagesImageViewController::setUp() {
    PagedImagesBaseViewController::setUp();
    imageView = ui::make<ui::ImageView>();
}

void PagedImagesImageViewController::show(const std::optional<QImage>& picture) {
    image = picture;
    imageView->setImage(picture && !picture->isNull() ? ui::Image(*picture) : ui::Image());
}

void PagedImagesImageViewController::viewDidLayoutSubviews() {
    PagedImagesBaseViewController::viewDidLayoutSubviews();
    // Unzoomed, the picture fills the page as it is now; a zoomed one keeps the frame the zoom gave it.
    if (scrollView->zoomScale() <= minimumZoomScale) imageView->setFrame(scrollView->bounds());
    scrollView->setContentSize(imageView->frame().size);
    centerContent();
}

}  // namespace velkaro
