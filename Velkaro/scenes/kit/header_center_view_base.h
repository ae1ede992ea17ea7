#pragma once

#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// The middle of a conversation header: the other side's picture and name. The forms differ in how
// they arrange the two; the header sizes them all through these fields.
class HeaderCenterViewBase : public ui::View {
public:
    using ui::View::View;

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

    // Always show the picture as a circle.
    bool cropRound = false;
    // The height the view asks for.
    double viewHeight = 100;
    // Edge (circle) or height (wide picture) of the picture in the classic form.
    double imageHeight = 38;
    // Extra gap between a round picture and the name in the classic form.
    double labelOffset = 0;
    // Extra distance of the picture from the top on notched phones in the classic form.
    double topOffset = 0;

    ui::Size intrinsicContentSize() const override { return {200, viewHeight}; }

private:
    std::shared_ptr<ui::ImageView> imageView_ = ui::make<ui::ImageView>();
    std::shared_ptr<ui::Label> titleLabel_ = ui::make<ui::Label>();
};

}  // namespace velkaro
