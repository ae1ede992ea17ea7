#pragma once

#include "Velkaro/scenes/social/swipe/card_overlay_view.h"
#include "Velkaro/scenes/social/swipe/card_stack_animator.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/views/view.h"

#include <deque>
#include <memory>
#include <optional>

namespace velkaro {

class CardStackView;

// What the stack shows: how many cards, each card's view and the overlay over it.
class CardStackDataSource {
public:
    static constexpr double standardDragSpeed = 0.8;

    virtual ~CardStackDataSource() = default;
    virtual int cardCount(CardStackView& stack) = 0;
    virtual double cardDragSpeed(CardStackView&) { return standardDragSpeed; }
    virtual std::shared_ptr<ui::View> cardView(CardStackView& stack, int index) = 0;
    virtual std::shared_ptr<CardOverlayView> cardOverlayView(CardStackView&, int) { return nullptr; }
};

// What the stack asks and tells: whether cards may be swiped or dragged, a card swiped, the last
// card gone.
class CardStackDelegate {
public:
    virtual ~CardStackDelegate() = default;
    virtual bool shouldSwipeCard(CardStackView&, int index, SwipeDirection) { return true; }
    virtual bool shouldDragCard(CardStackView&, int index) { return true; }
    virtual bool shouldApplyAppearAnimation(CardStackView&) { return true; }
    virtual bool shouldMoveBackgroundCard(CardStackView&) { return true; }
    // Points a card must be dragged past to be thrown; none for the stack's own quarter width.
    virtual std::optional<double> swipeThresholdMargin(CardStackView&) { return std::nullopt; }
    virtual void didSwipeCard(CardStackView&, int index, SwipeDirection) {}
    virtual void didRunOutOfCards(CardStackView&) {}
};

// A stack of cards from a data source: the top one is dragged by a finger or thrown off in code, the
// ones behind it move up, and each card's overlay shows the direction it moves in. Only the few cards
// that show are made, so a stack may count a great many.
class CardStackView : public ui::View, public ui::GestureRecognizerDelegate {
public:
    static constexpr int visibleCardCount = 3;
    static constexpr double backgroundCardScale = 0.05;
    static constexpr double backgroundCardOffset = 10;
    static constexpr double maximumRotation = 0.26;

    void setDataSource(std::weak_ptr<CardStackDataSource> dataSource) { dataSource_ = std::move(dataSource); }
    void setDelegate(std::weak_ptr<CardStackDelegate> delegate) { delegate_ = std::move(delegate); }
    void setAnimator(std::shared_ptr<CardStackAnimator> animator) { animator_ = std::move(animator); }
    const std::shared_ptr<CardStackAnimator>& animator() const { return animator_; }

    // The index of the top card; the card count once every card has gone.
    int currentCardIndex() const { return currentIndex_; }
    void resetCurrentCardIndex() { currentIndex_ = 0; }
    // Makes the cards from the current index on again and lets the stack appear.
    void reloadData();
    // Throws the top card off in the direction; nothing without one.
    void swipe(SwipeDirection direction);

    // The cards that show, the top one first.
    std::vector<std::shared_ptr<ui::View>> visibleCards() const;
    std::shared_ptr<CardOverlayView> overlayOfTopCard() const;
    // The direction a drag of this translation points in.
    static SwipeDirection directionOf(ui::Point translation);

    void layoutSubviews() override;
    // A card's own content (a photo that scrolls) never keeps the card from being dragged.
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }

protected:
    void setUp() override;

private:
    struct Card {
        int index = 0;
        std::shared_ptr<ui::View> view;
        std::shared_ptr<CardOverlayView> overlay;
    };
    std::shared_ptr<CardStackDataSource> source() const { return dataSource_.lock(); }
    std::shared_ptr<CardStackDelegate> delegate() const { return delegate_.lock(); }
    void fillCards();
    void placeBackgroundCards();
    void handlePan(ui::GestureRecognizer& recognizer);
    double swipeThreshold();

    std::weak_ptr<CardStackDataSource> dataSource_;
    std::weak_ptr<CardStackDelegate> delegate_;
    std::shared_ptr<CardStackAnimator> animator_ = std::make_shared<CardStackAnimator>();
    std::shared_ptr<ui::PanGestureRecognizer> pan_;
    std::deque<Card> cards_;
    int currentIndex_ = 0;
    int count_ = 0;
};

}  // namespace velkaro
