/*
 * Keeps up to three card views alive and moves the stack on by one card per swipe. A reload or a
 * swipe calls fillCards to top up the deque from the data source and placeBackgroundCards to set
 * the cards back in depth; a drag ends in the same swipe that code calls. While cards are held,
 * the front one has index currentIndex_ and the others follow without gaps, so the two must change
 * together. A thrown card leaves the deque at once, though its view stays on screen until the
 * animator's completion removes it.
 */
#include "Velkaro/scenes/social/swipe/card_stack_view.h"

#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkaro {

// The view must already be owned by a shared_ptr here, since shared_from_this is used for the
// gesture's action and delegate.
void CardStackView::setUp() {
    ui::View::setUp();
    pan_ = std::make_shared<ui::PanGestureRecognizer>();
    pan_->addAction(foundation::guard(std::static_pointer_cast<CardStackView>(shared_from_this()),
                                      [](CardStackView& stack, ui::GestureRecognizer& recognizer) { stack.handlePan(recognizer); }));
    pan_->setDelegate(std::static_pointer_cast<CardStackView>(shared_from_this()));
    ui::GestureRecognizer::add(shared_from_this(), pan_);
}

// Starts from currentIndex_ as it stands, so to begin again at the first card
// resetCurrentCardIndex has to be called before this. A card still flying off is no longer in
// cards_ and is left to its own completion.
void CardStackView::reloadData() {
    for (const Card& card : cards_) card.view->removeFromSuperview();
    cards_.clear();
    const auto source = this->source();
    // A missing source or a negative count gives an empty stack.
    count_ = source ? std::max(0, source->cardCount(*this)) : 0;
    fillCards();
    placeBackgroundCards();
    const auto delegate = this->delegate();
    if (animator_ && (!delegate || delegate->shouldApplyAppearAnimation(*this))) animator_->applyAppearAnimation(*this, {});
}

void CardStackView::fillCards() {
    const auto source = this->source();
    if (!source) return;
    while (static_cast<int>(cards_.size()) < visibleCardCount) {
        // The sum is made in 64 bits so that an index near the top of int cannot overflow before
        // it is compared with count_.
        const long long next = static_cast<long long>(currentIndex_) + static_cast<long long>(cards_.size());
        if (next >= count_) break;
        Card card{.index = static_cast<int>(next), .view = ui::make<ui::View>(), .overlay = source->cardOverlayView(*this, int(next))};
        card.view->setClipsToBounds(true);
        card.view->setFrame(bounds());
        // A source may return no view; the card then holds just its overlay, if it has one.
        if (const auto content = source->cardView(*this, card.index)) {
            content->setFrame({0, 0, bounds().size.width, bounds().size.height});
            card.view->addSubview(content);
        }
        // The overlay is added after the content so that it covers it, and takes no touches so
        // that the content below still gets them.
        if (card.overlay) {
            card.overlay->setFrame({0, 0, bounds().size.width, bounds().size.height});
            card.overlay->setAlpha(0);
            card.overlay->setUserInteractionEnabled(false);
            card.view->addSubview(card.overlay);
        }
        // A later card lies beneath the ones before it.
        if (cards_.empty()) {
            addSubview(card.view);
        } else {
            insertSubviewBelow(card.view, cards_.back().view);
        }
        cards_.push_back(std::move(card));
    }
}

// With moving cards, place 1 gets scale 0.95 and offset 10, place 2 gets 0.90 and 20. Without,
// each card behind the top gets the values of place 1, so nothing shifts between them after a
// swipe.
void CardStackView::placeBackgroundCards() {
    const auto delegate = this->delegate();
    const bool moves = !delegate || delegate->shouldMoveBackgroundCard(*this);
    for (std::size_t place = 1; place < cards_.size(); ++place) {
        const double level = moves ? double(place) : 1.0;
        const double scale = 1 - backgroundCardScale * level;
        cards_[place].view->setTransform(ui::AffineTransform::scale(scale, scale).translatedBy(0, backgroundCardOffset * level));
    }
    if (!cards_.empty()) cards_.front().view->setTransform(ui::AffineTransform::identity());
}

// The stack is fully updated before the delegate hears of the swipe, so currentCardIndex() inside
// didSwipeCard already names the next card.
void CardStackView::swipe(SwipeDirection direction) {
    if (cards_.empty()) return;
    const auto delegate = this->delegate();
    // A copy, not a reference: pop_front destroys the entry, while the view, overlay and index are
    // needed to the end of the method.
    const Card top = cards_.front();
    if (delegate && !delegate->shouldSwipeCard(*this, top.index, direction)) return;
    cards_.pop_front();
    ++currentIndex_;
    if (top.overlay) {
        top.overlay->setOverlayState(direction);
        top.overlay->setAlpha(1);
    }
    // The card stays in the view tree while it flies and must not catch touches meant for the new
    // top card.
    top.view->setUserInteractionEnabled(false);
    // The new back card is made before the animation block, so it exists at full size and shrinks
    // into place together with the others moving up.
    fillCards();
    ui::View::animate(CardStackAnimator::swipeDuration,
                      foundation::guard(std::static_pointer_cast<CardStackView>(shared_from_this()),
                                        [](CardStackView& stack) { stack.placeBackgroundCards(); }));
    // The thrown view is held weakly, so the callback does not keep it alive by itself.
    const auto removeThrown = foundation::guard(std::weak_ptr<ui::View>(top.view), [](ui::View& card, bool) { card.removeFromSuperview(); });
    if (animator_) {
        animator_->applySwipeAnimation(*this, top.view, direction, removeThrown);
    } else {
        removeThrown(true);
    }
    if (delegate) {
        delegate->didSwipeCard(*this, top.index, direction);
        // fillCards has already run, so an empty deque means the source's count is used up, not
        // merely that the shown cards are gone.
        if (cards_.empty()) delegate->didRunOutOfCards(*this);
    }
}

std::vector<std::shared_ptr<ui::View>> CardStackView::visibleCards() const {
    std::vector<std::shared_ptr<ui::View>> views;
    for (const Card& card : cards_) views.push_back(card.view);
    return views;
}

std::shared_ptr<CardOverlayView> CardStackView::overlayOfTopCard() const { return cards_.empty() ? nullptr : cards_.front().overlay; }

// A drag of (-30, 40) has the angle -127, which becomes 233; 233 / 45 rounds to 5, bottomLeft. An
// angle of -10 becomes 350 and rounds to 8, which the remainder turns back into 0, right.
SwipeDirection CardStackView::directionOf(ui::Point translation) {
    // Eight sectors of 45 degrees around the drag's angle, screen y pointing down.
    const double angle = std::atan2(-translation.y, translation.x) * 180 / std::numbers::pi;
    const SwipeDirection sectors[] = {SwipeDirection::right,      SwipeDirection::topRight, SwipeDirection::up,
                                      SwipeDirection::topLeft,    SwipeDirection::left,     SwipeDirection::bottomLeft,
                                      SwipeDirection::down,       SwipeDirection::bottomRight};
    const int sector = static_cast<int>(std::lround((angle < 0 ? angle + 360 : angle) / 45)) % 8;
    return sectors[sector];
}

// Without a margin from the delegate, a stack 400 points wide needs a drag of 100.
double CardStackView::swipeThreshold() {
    const auto delegate = this->delegate();
    const std::optional<double> margin = delegate ? delegate->swipeThresholdMargin(*this) : std::nullopt;
    return margin.value_or(bounds().size.width / 4);
}

void CardStackView::handlePan(ui::GestureRecognizer& recognizer) {
    if (cards_.empty()) return;
    const Card& top = cards_.front();
    const auto delegate = this->delegate();
    if (delegate && !delegate->shouldDragCard(*this, top.index)) return;
    const auto source = this->source();
    const double speed = source ? source->cardDragSpeed(*this) : CardStackDataSource::standardDragSpeed;
    const ui::Point moved = pan_->translation(this);
    // At least 1, so that a stack not laid out yet does not divide by zero.
    const double width = std::max(1.0, bounds().size.width);
    switch (recognizer.state()) {
    case ui::GestureRecognizerState::Began:
    case ui::GestureRecognizerState::Changed: {
        // The drag speed scales the turn alone; the card's shift follows the finger in full.
        // Dragged 200 points across a width of 400 at speed 0.8, the card turns 0.5 * 0.26 * 0.8 =
        // 0.104 radians.
        const double turn = std::clamp(moved.x / width, -1.0, 1.0) * maximumRotation * speed;
        top.view->setTransform(ui::AffineTransform::rotation(turn).translatedBy(moved.x, moved.y));
        if (top.overlay) {
            const bool resting = moved.x == 0 && moved.y == 0;
            top.overlay->setOverlayState(resting ? std::nullopt : std::optional(directionOf(moved)));
            // The stamp becomes opaque just where letting go would throw the card: half the
            // threshold gives alpha 0.5.
            top.overlay->setAlpha(std::min(1.0, std::hypot(moved.x, moved.y) / swipeThreshold()));
        }
        break;
    }
    case ui::GestureRecognizerState::Ended:
        if (std::hypot(moved.x, moved.y) >= swipeThreshold()) {
            // swipe takes the front card out of the deque, so the reference top must not be used
            // after this call.
            swipe(directionOf(moved));
            break;
        }
        // A drag let go too early goes back the same way as a cancelled one.
        [[fallthrough]];
    case ui::GestureRecognizerState::Cancelled:
    case ui::GestureRecognizerState::Failed:
        if (top.overlay) {
            top.overlay->setOverlayState(std::nullopt);
            top.overlay->setAlpha(0);
        }
        if (animator_) {
            animator_->applyResetAnimation(*this, top.view, {});
        } else {
            top.view->setTransform(ui::AffineTransform::identity());
        }
        break;
    default: break;
    }
}

void CardStackView::layoutSubviews() {
    ui::View::layoutSubviews();
    for (const Card& card : cards_) {
        // The transform is taken off while the frame is set, so that the bounds give the card its
        // unscaled size, then put back so that a layout during a drag does not lose the card's
        // place.
        const ui::AffineTransform kept = card.view->transform();
        card.view->setTransform(ui::AffineTransform::identity());
        card.view->setFrame(bounds());
        card.view->setTransform(kept);
        // The card's content and its overlay fill it.
        for (const auto& part : card.view->subviews()) part->setFrame({0, 0, bounds().size.width, bounds().size.height});
    }
}

}  // namespace velkaro
