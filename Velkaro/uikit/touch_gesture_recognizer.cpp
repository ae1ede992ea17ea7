/*
 * Passes touch callbacks on to optional blocks and sets the matching recognizer state before each
 * block runs, so a block already sees the new state. The recognizer acts as its own delegate to
 * turn away touches that belong to controls.
 */
#include "Velkaro/uikit/touch_gesture_recognizer.h"

#include "platform/ui/controls/control.h"
#include "platform/ui/views/event.h"
#include "platform/ui/views/view.h"

namespace velkaro {

std::shared_ptr<OCTouchGestureRecognizer> OCTouchGestureRecognizer::create() {
    auto recognizer = std::make_shared<OCTouchGestureRecognizer>();
    // The control filter in shouldReceiveTouch is asked through the delegate, so constructing the
    // object without create() leaves that filter unconnected.
    recognizer->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(recognizer));
    return recognizer;
}

OCTouchGestureRecognizer::OCTouchGestureRecognizer() { setCancelsTouchesInView(false); }

bool OCTouchGestureRecognizer::shouldReceiveTouch(ui::GestureRecognizer&, const ui::Touch& touch) {
    // The walk up the superviews also catches a touch on a plain view nested inside a control,
    // such as a button's label.
    for (auto view = touch.view(); view; view = view->superview())
        if (dynamic_cast<const ui::Control*>(view.get())) return false;
    return true;
}

void OCTouchGestureRecognizer::touchesBegan(const ui::Touches& touches, const ui::Event& event) {
    setState(ui::GestureRecognizerState::Began);
    if (touchesBeganBlock) touchesBeganBlock(touches, event);
}

void OCTouchGestureRecognizer::touchesMoved(const ui::Touches& touches, const ui::Event& event) {
    const auto here = view();
    bool moved = false;
    // One touch that changed place is enough to make the whole report a move; locations are
    // compared in the recognizer's own view.
    for (const auto& touch : touches) moved = moved || touch->location(here.get()) != touch->previousLocation(here.get());
    if (!moved) {
        if (touchesUpdatedBlock) touchesUpdatedBlock(touches, event);
        return;
    }
    // Failing does not return early: the move that caused the failure is still reported below.
    if (failedWhenMove) setState(ui::GestureRecognizerState::Failed);
    if (touchesMovedBlock) touchesMovedBlock(touches, event);
}

void OCTouchGestureRecognizer::touchesEnded(const ui::Touches& touches, const ui::Event& event) {
    setState(ui::GestureRecognizerState::Ended);
    if (touchesEndedBlock) touchesEndedBlock(touches, event);
}

void OCTouchGestureRecognizer::touchesCancelled(const ui::Touches& touches, const ui::Event& event) {
    setState(ui::GestureRecognizerState::Cancelled);
    if (touchesCancelledBlock) touchesCancelledBlock(touches, event);
}

}  // namespace velkaro
