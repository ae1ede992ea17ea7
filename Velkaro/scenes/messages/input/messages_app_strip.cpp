/*
 * Builds a clipped row that ignores touches and holds one picture, switches it on or off, and fits
 * the picture's frame to it; apply does no layout, so layOutPicture has to run after the picture
 * or the view's width changes.
 */
#include "Velkaro/scenes/messages/input/messages_app_strip.h"

#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

MessagesAppStrip::MessagesAppStrip() : view_(ui::make<ui::View>()), imageView_(ui::make<ui::ImageView>()) {
    view_->setUserInteractionEnabled(false);
    view_->setClipsToBounds(true);
    view_->setHidden(true);
    // The row starts at the left edge and runs off the right one.
    imageView_->setContentMode(ui::ContentMode::Left);
    view_->addSubview(imageView_);
}

void MessagesAppStrip::apply(bool on, const ui::Image& picture, const ui::Color& ground) {
    on_ = on;
    imageView_->setImage(picture);
    imageView_->setHidden(!on);
    view_->setHidden(!on);
    view_->setBackgroundColor(on ? ground : ui::Color::clear());
}

void MessagesAppStrip::layOutPicture() {
    const double width = view_->bounds().size.width;
    const ui::Size picture = imageView_->image().size();
    // Only shrinks: 44 - 6 leaves 38 points, so a height of 76 gives 0.5 and a height of 20 stays
    // at 1. The check avoids dividing by zero.
    const double scale = picture.height > 0 ? std::min(1.0, (height - pictureTop) / picture.height) : 1;
    imageView_->setFrame({pictureLeft, pictureTop, std::max(0.0, width - pictureLeft), picture.height * scale});
}

}  // namespace velkaro
