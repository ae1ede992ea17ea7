#pragma once

#include "Velkaro/keyboard/typing/messages_keyboard_position_view.h"
#include "platform/ui/images/image.h"
#include "platform/ui/values/geometry.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <optional>

namespace velkaro {

// What the keyboard controller moves and swaps on the conversation's input bar; the bar's drawing and
// its text stay the conversation's.
class MessagesInputBar {
public:
    virtual ~MessagesInputBar() = default;

    // The row behind the bar reaches this far above and below it.
    static constexpr double rowMargin = 4;

    // Where the sub icon and the field stand, which the keyboard controller gives per look: the icon's
    // box, its gap to the field and the field's distance from the bar's right side.
    struct Geometry {
        ui::Size subIconSize{32, 32};
        double subIconGap = 8;
        double fieldRightMargin = 8;

        friend bool operator==(const Geometry&, const Geometry&) = default;
    };
    virtual void setGeometry(const Geometry& geometry) = 0;

    // The bar's own height, and how far it reaches below its field.
    virtual double height() const = 0;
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
