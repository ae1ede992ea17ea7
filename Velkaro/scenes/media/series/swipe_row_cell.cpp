/*
 * Slides a row aside by moving the origin of its bounds, so the content and the buttons waiting
 * past its trailing edge travel together. The start of a pan asks the provider for actions and
 * builds the buttons, the drag sets the reveal, and letting go animates to the full width or back
 * to zero. The buttons view also marks that a swipe is in progress: it stays through the closing
 * animation and is dropped when that ends.
 */
#include "Velkaro/scenes/media/series/swipe_row_cell.h"

#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// A pan that begins only sideways, so the list still scrolls up and down under it.
class SidewaysPanGestureRecognizer : public ui::PanGestureRecognizer {
protected:
    // The comparison is strict, so an exact diagonal such as (5, 5) does not begin the pan.
    bool shouldBeginWithTranslation(ui::Point translation) const override {
        return std::abs(translation.x) > std::abs(translation.y) && ui::PanGestureRecognizer::shouldBeginWithTranslation(translation);
    }
};

}  // namespace

void SwipeRowCell::setUp() {
    ui::TableViewCell::setUp();
    pan_ = std::make_shared<SidewaysPanGestureRecognizer>();
    const std::weak_ptr weak = std::static_pointer_cast<SwipeRowCell>(shared_from_this());
    pan_->addAction(foundation::guard(weak, [](SwipeRowCell& cell, ui::GestureRecognizer& recognizer) { cell.didPan(recognizer); }));
    pan_->setDelegate(weak);
    addGestureRecognizer(pan_);
}

void SwipeRowCell::didPan(ui::GestureRecognizer& recognizer) {
    // Negated so that a move to the left counts up: a translation of -40 gives 40.
    const double moved = -pan_->translation(this).x;
    switch (recognizer.state()) {
    case ui::GestureRecognizerState::Began:
        if (!beginSwipe()) return;
        // A drag on an open row carries on from where it stands: open at 120 and dragged 30 to the
        // right, it shows 90.
        revealAtStart_ = reveal_;
        [[fallthrough]];
    case ui::GestureRecognizerState::Changed:
        // Zero is the lower limit, so the row never slides to the right. There is no upper one:
        // past their preferred width the buttons stretch.
        if (actionsView_) setReveal(std::max(0.0, revealAtStart_ + moved));
        break;
    case ui::GestureRecognizerState::Ended:
    case ui::GestureRecognizerState::Cancelled: {
        if (!actionsView_) return;
        const double full = actionsView_->preferredWidth();
        const bool flung = -pan_->velocity(this).x > openingVelocity;
        // With a full width of 160, letting go at 81 opens the row and at 80 closes it, unless it
        // was flung to the left.
        if (reveal_ > full / 2 || flung) {
            settle(full, true);
        } else {
            close(true);
        }
        break;
    }
    default: break;
    }
}

bool SwipeRowCell::beginSwipe() {
    // Buttons still in place are used again, without asking the provider.
    if (actionsView_) return true;
    std::vector<SwipeAction> actions;
    if (swipeActionsProvider) swipeActionsProvider(actions);
    if (actions.empty()) return false;
    actionsView_ = ui::make<SwipeActionsView>();
    const std::weak_ptr weak = std::static_pointer_cast<SwipeRowCell>(shared_from_this());
    actionsView_->setActions(std::move(actions), [weak] {
        return SwipeAction::Completion(foundation::guard(weak, [](SwipeRowCell& cell, bool) { cell.close(true); }));
    });
    addSubview(actionsView_);
    return true;
}

void SwipeRowCell::setReveal(double reveal) {
    reveal_ = reveal;
    ui::Rect shown = bounds();
    // With a width of 320 and a reveal of 80, the buttons lie from 320 to 400 and appear from 240
    // to 320.
    shown.origin.x = reveal;
    setBounds(shown);
    layoutSubviews();
}

void SwipeRowCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    if (!actionsView_) return;
    const ui::Size size = bounds().size;
    actionsView_->setFrame({{size.width, 0}, {reveal_, size.height}});
    actionsView_->layoutIfNeeded();
}

void SwipeRowCell::settle(double reveal, bool open) {
    open_ = open;
    const std::weak_ptr weak = std::static_pointer_cast<SwipeRowCell>(shared_from_this());
    ui::View::animate(
        animationDuration, foundation::guard(weak, [reveal](SwipeRowCell& cell) { cell.setReveal(reveal); }),
        foundation::guard(weak, [open](SwipeRowCell& cell, bool) {
            // A row settled open again while it was closing keeps its buttons.
            if (open || cell.open_ || !cell.actionsView_) return;
            cell.actionsView_->removeFromSuperview();
            cell.actionsView_.reset();
        }));
}

void SwipeRowCell::close(bool animated) {
    if (animated) {
        settle(0, false);
        return;
    }
    open_ = false;
    setReveal(0);
    if (actionsView_) actionsView_->removeFromSuperview();
    actionsView_.reset();
}

// A reused cell closes at once, so the next row does not inherit the reveal or the buttons.
void SwipeRowCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    close(false);
}

}  // namespace velkaro
