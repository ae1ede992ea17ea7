#pragma once

#include "Velkaro/keyboard/typing/messages_keyboard_position_view.h"
#include "platform/ui/images/image.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <optional>

namespace velkaro {

// What the keyboard controller moves and swaps on the conversation's input bar; the bar's drawing and
// its text stay the conversation's.
class MessagesInputBar {
public:
    virtual ~MessagesInputBar() = default;

    // The bar's row height, field and margins included, and how far the row reaches below its field.
    virtual double rowHeight() const = 0;
    virtual double fieldBottomInset() const = 0;
    // The margin at both of the bar's sides in place of the look's own; none brings the look's back.
    virtual void setSideMargin(std::optional<double> margin) = 0;
    // The sub icon's distance from the bar's left side in place of the look's own; none brings it back.
    virtual void setSubIconMargin(std::optional<double> margin) = 0;
    // The sub icon left of the field, in the bar.
    virtual std::shared_ptr<ui::View> subIcon() const = 0;
    // How far the sub icon stands left of its place (0 in place); the field takes the room it leaves.
    virtual void setSubIconShift(double shift) = 0;
    // A picture in place of the look's own sub icon; a null picture brings the look's back.
    virtual void setSubIconPicture(const ui::Image& picture) = 0;
    virtual const std::shared_ptr<MessagesKeyboardPositionView>& caret() const = 0;
    // The caret after the typed text again, as after a change of the field's width.
    virtual void updateCaretPosition() = 0;
    // Pictures waiting in the strip make the message sendable without text.
    virtual void setSendableWithoutText(bool sendable) = 0;
};

}  // namespace velkaro
