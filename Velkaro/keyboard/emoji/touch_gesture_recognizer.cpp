/*
 * Passes each touch phase to its closure, if one is set. The only state it sets is Failed, after a
 * cancel or once the last finger is up.
 */
#include "Velkaro/keyboard/emoji/touch_gesture_recognizer.h"

#include <algorithm>

namespace velkaro {

void TouchGestureRecognizer::run(const Handler& handler) {
    // A handler may drop the recogniser's owner; keep it alive for the call.
    const auto keepAlive = shared_from_this();
    if (handler) handler(*this);
}

// With two fingers down, lifting the first runs ended but leaves the state alone; lifting the
// second sets Failed. An empty touch list also counts as all up.
void TouchGestureRecognizer::letGoWhenAllUp() {
    const auto& all = touches();
    if (std::ranges::all_of(all, [](const auto& touch) { return touch->hasEnded(); }))
        setState(ui::GestureRecognizerState::Failed);
}

void TouchGestureRecognizer::touchesBegan(const ui::Touches&, const ui::Event&) { run(began); }

void TouchGestureRecognizer::touchesMoved(const ui::Touches&, const ui::Event&) { run(moved); }

void TouchGestureRecognizer::touchesEnded(const ui::Touches&, const ui::Event&) {
    run(ended);
    letGoWhenAllUp();
}

void TouchGestureRecognizer::touchesCancelled(const ui::Touches&, const ui::Event&) {
    run(cancelled);
    setState(ui::GestureRecognizerState::Failed);
}

}  // namespace velkaro
