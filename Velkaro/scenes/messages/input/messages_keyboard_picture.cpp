/*
 * Keeps an image view filled with the keyboard picture that fits the shift state and gives the
 * keyboard a matching height. The constructor loads the lower-case picture, and each mode change
 * loads again before it measures, since the height comes from the image then held. An unshown
 * picture or an empty loader leaves no image.
 */
#include "Velkaro/scenes/messages/input/messages_keyboard_picture.h"

#include "Velkaro/keyboard/keyboard_view_controller.h"
#include "platform/ui/layers/make.h"

#include <cmath>

namespace velkaro {

MessagesKeyboardPicture::MessagesKeyboardPicture(bool shown, PictureLoader load)
    : shown_(shown), load_(std::move(load)), imageView_(ui::make<ui::ImageView>()) {
    imageView_->setContentMode(ui::ContentMode::ScaleToFill);
    imageView_->setUserInteractionEnabled(false);
    imageView_->setHidden(!shown_);
    if (shown_ && load_) imageView_->setImage(load_(pictureName));
}

std::optional<double> MessagesKeyboardPicture::heightFor(const ui::Size& picture, std::optional<double> width) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes.
    if (!(picture.width > 0) || !(picture.height > 0)) return std::nullopt;
    // A picture of 750 by 500 at width 375 gives 500 / 750 * 375 = 250.
    const double height = picture.height / picture.width * width.value_or(1);
    if (!std::isfinite(height) || height < 0) return std::nullopt;
    return height;
}

void MessagesKeyboardPicture::keyboardModeDidChange(KeyboardViewController& keyboard, std::optional<double> width) {
    if (!shown_ || !load_) {
        imageView_->setImage(ui::Image());
    } else {
        const bool capitals = keyboard.shiftState() != ShiftState::disabled;
        imageView_->setImage(load_(capitals ? capitalsPictureName : pictureName));
    }
    updateKeyboardHeight(keyboard, width);
}

void MessagesKeyboardPicture::updateKeyboardHeight(KeyboardViewController& keyboard, std::optional<double> width) const {
    const auto height = imageView_->image().isNull() ? std::nullopt : heightFor(imageView_->image().size(), width);
    keyboard.customHeight = height;
    keyboard.setHeight(height ? *height : keyboard.heightForOrientation(keyboard.sizingOrientation(), false).keyboard);
}

}  // namespace velkaro
