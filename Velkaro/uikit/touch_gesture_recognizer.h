#pragma once

#include "platform/ui/views/gesture_recognizer.h"

#include <functional>

namespace velkaro {

// Reports a view's raw touches the moment they happen (down, move, up, cancel) through blocks,
// without delaying or cancelling the view's own touch handling. Touches that start on a control
// (button, switch, slider) never reach it.
class OCTouchGestureRecognizer : public ui::GestureRecognizer, public ui::GestureRecognizerDelegate {
public:
    using Block = std::function<void(const ui::Touches& touches, const ui::Event& event)>;

    // Made this way so the recognizer is its own delegate.
    static std::shared_ptr<OCTouchGestureRecognizer> create();
    OCTouchGestureRecognizer();

    bool failedWhenMove = false;
    bool preventGesture = false;
    bool preventedByGesture = false;
    Block touchesBeganBlock;
    Block touchesMovedBlock;
    // A move report in which no touch changed its location.
    Block touchesUpdatedBlock;
    Block touchesEndedBlock;
    Block touchesCancelledBlock;

    void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;
    void touchesMoved(const ui::Touches& touches, const ui::Event& event) override;
    void touchesEnded(const ui::Touches& touches, const ui::Event& event) override;
    void touchesCancelled(const ui::Touches& touches, const ui::Event& event) override;
    bool canPrevent(const ui::GestureRecognizer&) const override { return preventGesture; }
    bool canBePrevented(const ui::GestureRecognizer&) const override { return preventedByGesture; }
    bool isContinuous() const override { return true; }

    bool shouldReceiveTouch(ui::GestureRecognizer&, const ui::Touch& touch) override;
};

}  // namespace velkaro
