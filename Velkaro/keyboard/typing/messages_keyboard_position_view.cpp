/*
 * Blinks the caret by switching its alpha from a repeating timer, each tick fading a lit caret out
 * or a dark one in.
 */
#include "Velkaro/keyboard/typing/messages_keyboard_position_view.h"

namespace velkaro {

MessagesKeyboardPositionView::~MessagesKeyboardPositionView() {
    if (timer) timer->invalidate();
}

void MessagesKeyboardPositionView::startTimer() {
    if (timer && timer->isValid()) return;
    // The weak reference keeps the timer's callback from holding the view alive.
    const std::weak_ptr<MessagesKeyboardPositionView> weak =
        std::static_pointer_cast<MessagesKeyboardPositionView>(shared_from_this());
    timer = foundation::Clock::shared().schedule(
        blinkInterval, foundation::guard(weak, [](MessagesKeyboardPositionView& caret) { caret.blink(); }), blinkInterval);
}

void MessagesKeyboardPositionView::stopBlinking() {
    if (timer) timer->invalidate();
    timer.reset();
    setAlpha(0);
}

void MessagesKeyboardPositionView::blink() {
    const bool visible = alpha() > 0;
    // keepOn blocks the fade out alone: a dark caret still lights up on the next tick and then
    // stays lit.
    if (visible && keepOn) return;
    const std::weak_ptr<ui::View> weak = shared_from_this();
    ui::View::animate(fadeDuration, [weak, visible] {
        if (const auto caret = weak.lock()) caret->setAlpha(visible ? 0 : 1);
    });
}

}  // namespace velkaro
