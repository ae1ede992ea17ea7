/*
 * Animates a card stack's appearance and a card's throw or return, each as one view animation that
 * hands the caller's completion on. A throw turns its direction into a travel and a tilt; a reset
 * undoes both by restoring the identity transform. Cards are held weakly, so an animation does not
 * keep one alive.
 */
#include "Velkaro/scenes/social/swipe/card_stack_animator.h"

#include "Velkaro/scenes/social/swipe/card_stack_view.h"

#include "platform/foundation/lifetime.h"

#include <cmath>

namespace velkaro {

namespace {

// How far a thrown card travels, as a share of the stack's size, for each direction.
ui::Point throwVector(SwipeDirection direction) {
    // Y grows downwards, so up is negative. A share of 1.5 in a stack 300 points wide moves the
    // card 450.
    switch (direction) {
    case SwipeDirection::left: return {-1.5, 0};
    case SwipeDirection::right: return {1.5, 0};
    case SwipeDirection::up: return {0, -1.5};
    case SwipeDirection::down: return {0, 1.5};
    case SwipeDirection::topLeft: return {-1.5, -1.5};
    case SwipeDirection::topRight: return {1.5, -1.5};
    case SwipeDirection::bottomLeft: return {-1.5, 1.5};
    case SwipeDirection::bottomRight: return {1.5, 1.5};
    }
    return {};
}

}  // namespace

void CardStackAnimator::applyAppearAnimation(CardStackView& stack, std::function<void(bool)> completion) {
    // Set outside the animation, so that the fade starts from fully clear.
    stack.setAlpha(0);
    ui::View::animate(appearDuration, foundation::guard(stack.shared_from_this(), [](ui::View& shown) { shown.setAlpha(1); }),
                      std::move(completion));
}

void CardStackAnimator::applySwipeAnimation(CardStackView& stack, const std::shared_ptr<ui::View>& card, SwipeDirection direction,
                                            std::function<void(bool)> completion) {
    const ui::Point vector = throwVector(direction);
    const ui::Size size = stack.bounds().size;
    // The tilt takes the sign of the sideways travel: left turns by minus maximumRotation, right
    // by plus. Straight up or down has no side and no tilt.
    const double turn = vector.x == 0 ? 0 : std::copysign(CardStackView::maximumRotation, vector.x);
    const std::weak_ptr<ui::View> weakCard = card;
    ui::View::animate(swipeDuration, foundation::guard(weakCard, [=](ui::View& thrown) {
                          // Replaces any transform the card already has, such as one left by a
                          // drag.
                          thrown.setTransform(ui::AffineTransform::rotation(turn).translatedBy(vector.x * size.width, vector.y * size.height));
                      }),
                      std::move(completion));
}

void CardStackAnimator::applyResetAnimation(CardStackView&, const std::shared_ptr<ui::View>& card, std::function<void(bool)> completion) {
    const std::weak_ptr<ui::View> weakCard = card;
    ui::View::animate(resetDuration, foundation::guard(weakCard, [](ui::View& back) { back.setTransform(ui::AffineTransform::identity()); }),
                      std::move(completion));
}

}  // namespace velkaro
