#pragma once

#include "Velkaro/scenes/social/swipe/card_overlay_view.h"

#include <functional>
#include <memory>

namespace velkaro {

class CardStackView;

// How the stack moves: its appearance after a reload, a card thrown off, a dragged card going back.
// A screen gives the stack an animator of its own to change any of them.
class CardStackAnimator {
public:
    static constexpr double appearDuration = 0.8;
    static constexpr double swipeDuration = 0.35;
    static constexpr double resetDuration = 0.3;

    virtual ~CardStackAnimator() = default;
    // The stack fades in; completion(finished).
    virtual void applyAppearAnimation(CardStackView& stack, std::function<void(bool)> completion);
    // The card flies off past the stack's edge in the direction, turning as it goes.
    virtual void applySwipeAnimation(CardStackView& stack, const std::shared_ptr<ui::View>& card, SwipeDirection direction,
                                     std::function<void(bool)> completion);
    // The dragged card goes back to the top of the stack.
    virtual void applyResetAnimation(CardStackView& stack, const std::shared_ptr<ui::View>& card,
                                     std::function<void(bool)> completion);
};

}  // namespace velkaro
