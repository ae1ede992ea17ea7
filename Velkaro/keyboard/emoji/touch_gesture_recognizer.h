#pragma once

#include "platform/ui/views/gesture_recognizer.h"

#include <functional>

namespace velkaro {

// Reports raw touches through its closures and never recognises anything, so it claims no touch
// from the views and recognisers around it.
class TouchGestureRecognizer : public ui::GestureRecognizer {
public:
    using Handler = std::function<void(TouchGestureRecognizer&)>;

    Handler began, moved, ended, cancelled;

    void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;
    void touchesMoved(const ui::Touches& touches, const ui::Event& event) override;
    void touchesEnded(const ui::Touches& touches, const ui::Event& event) override;
    void touchesCancelled(const ui::Touches& touches, const ui::Event& event) override;

private:
    void run(const Handler& handler);
    // Once every touch is up the sequence is let go without an action, ready for the next.
    void letGoWhenAllUp();
};

}  // namespace velkaro
