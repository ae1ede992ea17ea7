#pragma once

#include "Velkaro/scenes/media/images/paged_images_page.h"
#include "platform/ui/controls/image_view.h"

#include <QImage>

#include <memory>
#include <optional>

namespace velkaro {

// A picture page.
class PagedImagesImageViewController : public PagedImagesBaseViewController {
public:
    std::shared_ptr<ui::ImageView> imageView;
    std::optional<QImage> image;

    // The picture shown, or an empty page for none.
    void show(const std::optional<QImage>& picture);

    std::shared_ptr<ui::View> contentView() const override { return imageView; }
    void viewDidLayoutSubviews() override;

protected:
    void setUp() override;
};

}  // namespace velkaro
