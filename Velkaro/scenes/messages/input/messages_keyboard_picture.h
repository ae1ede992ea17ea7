#pragma once

#include "platform/ui/controls/image_view.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

class KeyboardViewController;

// The mouse look's picture of a whole keyboard, laid over the keyboard's view in its place: lower or
// capital keys with the shift state, and the keyboard takes the picture's height at the screen's width.
// On every other look it holds no picture and the keyboard keeps its own height.
class MessagesKeyboardPicture {
public:
    static inline const QString pictureName = QStringLiteral("mouse_bg_messages_keyboard");
    static inline const QString capitalsPictureName = QStringLiteral("mouse_bg_messages_keyboard_cap");
    using PictureLoader = std::function<ui::Image(const QString& name)>;

    MessagesKeyboardPicture(bool shown, PictureLoader load);

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    bool isShown() const { return shown_; }

    // The picture's height over its width times the width (1 without one); none for a picture without a
    // usable width or height, or a result that is no number.
    static std::optional<double> heightFor(const ui::Size& picture, std::optional<double> width);

    // The keyboard changed page or shift: the picture follows the shift, then the height.
    void keyboardModeDidChange(KeyboardViewController& keyboard, std::optional<double> width);
    // The picture's height as the keyboard's custom one, else none and the keyboard's own for its orientation.
    void updateKeyboardHeight(KeyboardViewController& keyboard, std::optional<double> width) const;

private:
    bool shown_;
    PictureLoader load_;
    std::shared_ptr<ui::ImageView> imageView_;
};

}  // namespace velkaro
