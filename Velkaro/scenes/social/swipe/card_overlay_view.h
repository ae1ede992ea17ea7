#pragma once

#include "platform/ui/views/view.h"

#include <optional>

namespace velkaro {

// The directions a card leaves the stack in, as a drag's angle names them.
enum class SwipeDirection { left, right, up, down, topLeft, topRight, bottomLeft, bottomRight };

// What a card shows over its content while it is dragged or thrown: told the direction it moves in,
// or none while it rests.
class CardOverlayView : public ui::View {
public:
    virtual void setOverlayState(std::optional<SwipeDirection> direction) { state_ = direction; }
    std::optional<SwipeDirection> overlayState() const { return state_; }

private:
    std::optional<SwipeDirection> state_;
};

}  // namespace velkaro
