#pragma once

#include "platform/foundation/clock.h"
#include "platform/ui/views/view.h"

namespace velkaro {

// The imitated text caret: a thin bar that blinks while the keyboard is in.
class MessagesKeyboardPositionView : public ui::View {
public:
    static constexpr double blinkInterval = 0.5;
    static constexpr double fadeDuration = 0.2;

    ~MessagesKeyboardPositionView() override;

    foundation::TimerPtr timer;
    // Stays lit instead of blinking (during dictation).
    bool keepOn = false;

    // Starts blinking unless it already does.
    void startTimer();
    // No blinking and out of sight.
    void stopBlinking();

private:
    void blink();
};

}  // namespace velkaro
