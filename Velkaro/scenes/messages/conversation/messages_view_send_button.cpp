/*
 * Widens a stock button's touch area and lets the enabled state steer the rest: a real change is
 * reported, and the disabled state shifts the picture and can open a second route through hit
 * testing.
 */
#include "Velkaro/scenes/messages/conversation/messages_view_send_button.h"

namespace velkaro {

namespace {

// Below this a view counts as gone for touches.
constexpr double touchableAlpha = 0.01;

}  // namespace

void MessagesViewSendButton::setEnabled(bool enabled) {
    // Compared before the base call, because afterwards isEnabled() would already give the new
    // value.
    const bool changed = enabled != isEnabled();
    ui::Button::setEnabled(enabled);
    if (changed && onEnabledChanged) onEnabledChanged(enabled);
}

ui::Rect MessagesViewSendButton::imageRect(const ui::Rect& contentRect) const {
    ui::Rect rect = ui::Button::imageRect(contentRect);
    if (!isEnabled()) rect.origin.x += disabledImageOffsetX;
    return rect;
}

bool MessagesViewSendButton::pointInside(ui::Point point, const ui::Event*) const {
    return bounds().insetBy(-touchOutset, -touchOutset).contains(point);
}

std::shared_ptr<ui::View> MessagesViewSendButton::hitTest(ui::Point point, const ui::Event* event) {
    // This route answers without the base class, so it has to test hidden, alpha and interaction
    // itself.
    if (takesTouchesWhileDisabled && !isEnabled() && !isHidden() && alpha() >= touchableAlpha && isUserInteractionEnabled() &&
        pointInside(point, event))
        return shared_from_this();
    return ui::Button::hitTest(point, event);
}

}  // namespace velkaro
