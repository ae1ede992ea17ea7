/*
 * Shows one page at a time in a paging scroll view of three slots and turns to a neighbour by
 * finger or in code. A finger's scroll asks the data source for a page the first time it moves
 * towards that side, while an animated turn in code puts its page in a slot and scrolls there.
 * Both keep their state in turn_ and finish in endTurn, which moves the landed page back to the
 * middle slot and lets the others go. While arranging_ is raised, scroll callbacks are ignored, so
 * the pager's own layout and recentring are not mistaken for a finger.
 */
#include "platform/ui/controllers/page_view_controller.h"

#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/values/device.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

// Lays the pages out with the view, and lets a pager outside the controller tree follow its window.
class PageViewController::PageView : public View {
public:
    PageView(const Rect& frame, const std::shared_ptr<PageViewController>& owner) : View(frame), owner_(owner) {}

    // The lock keeps the controller alive for the whole pass. Its callbacks enclose both the
    // view's own layout and that of the pages; once the controller is gone, only the plain layout
    // remains.
    void layoutSubviews() override {
        auto owner = owner_.lock();
        if (owner) owner->viewWillLayoutSubviews();
        View::layoutSubviews();
        if (!owner) return;
        owner->layoutPages();
        owner->viewDidLayoutSubviews();
    }
    void didMoveToWindow() override {
        View::didMoveToWindow();
        if (auto owner = owner_.lock()) owner->followWindow();
    }

private:
    // Weak because the controller holds this view; a strong pointer back would keep both alive for
    // good.
    std::weak_ptr<PageViewController> owner_;
};

namespace {

// Sets a flag for as long as it lives.
class Raised {
public:
    // Remembers the earlier value instead of assuming false, so when one guard lives inside
    // another, the inner one puts back true and the outer one's protection goes on.
    explicit Raised(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    ~Raised() { flag_ = before_; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
    bool before_;
};

}  // namespace

// A spacing that is negative, infinite or not a number becomes 0, which keeps the slot arithmetic
// finite: 20 stays 20, -5 turns into 0.
PageViewController::PageViewController(TransitionStyle style, NavigationOrientation orientation, double interPageSpacing)
    : style_(style), orientation_(orientation),
      spacing_(std::isfinite(interPageSpacing) && interPageSpacing > 0 ? interPageSpacing : 0) {}

PageViewController::~PageViewController() = default;

void PageViewController::loadView() {
    auto self = std::static_pointer_cast<PageViewController>(shared_from_this());
    // The screen's size is only a starting point; later layout passes fit the pages to the view's
    // real bounds. Taking shared_from_this() requires that the controller is already owned by a
    // shared pointer.
    setView(ui::make<PageView>(Rect(Point{}, Device::current().screenSize()), self));
    scrollView_ = ui::make<ScrollView>();
    // Paging steps by the scroll view's own length, which layoutPages makes exactly one slot, so
    // the rest positions fall on slots.
    scrollView_->setPagingEnabled(true);
    // The insets mark where paging stops, so the safe area must not add to them.
    scrollView_->setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior::Never);
    // Movable before the data source has been asked, and springing back at the ends.
    if (orientation_ == NavigationOrientation::Horizontal) scrollView_->setAlwaysBounceHorizontal(true);
    else scrollView_->setAlwaysBounceVertical(true);
    // The pager is its scroll view's delegate through a private base; the pointer shares its ownership.
    scrollView_->setDelegate(std::shared_ptr<ScrollViewDelegate>(self, static_cast<ScrollViewDelegate*>(this)));
    viewIfLoaded()->addSubview(scrollView_);
    // A page set before the view was loaded is so far only recorded in current_; this pass adds
    // its view and centres it.
    layoutPages();
}

// During a turn this is still the page the turn started from; the neighbour counts only once
// endTurn has landed on it.
ViewControllers PageViewController::viewControllers() const {
    if (current_) return {current_};
    return {};
}

// Neighbours are left out even in the middle of a turn, because reveal, slide and endTurn make
// their appearance calls directly.
std::vector<std::shared_ptr<ViewController>> PageViewController::childrenForAppearance() const { return viewControllers(); }

// Geometry: three slots along the axis, each a page and one spacing long; the page shown sits in the
// middle one, and the scroll view reaches half a spacing past the view on either side, so the gap
// shows only while pages move.

double PageViewController::slotLength() const {
    // Without a view the length is 0, which callers check before dividing by it. A 390 wide view
    // with a spacing of 20 gives slots of 410.
    const auto root = viewIfLoaded();
    if (!root) return 0;
    const Size size = root->bounds().size;
    return (orientation_ == NavigationOrientation::Horizontal ? size.width : size.height) + spacing_;
}

// Reads the scroll view unchecked, so it may be called only after loadView has made it.
double PageViewController::axisOffset() const {
    const Point offset = scrollView_->contentOffset();
    return orientation_ == NavigationOrientation::Horizontal ? offset.x : offset.y;
}

// Positions may be fractional: with slots of 410, position 1.5 is offset 615, halfway between the
// current page and the next.
Point PageViewController::offsetAt(double position) const {
    const double along = position * slotLength();
    return orientation_ == NavigationOrientation::Horizontal ? Point{along, 0} : Point{0, along};
}

// Half a spacing sets the page in from the slot's start. With a width of 390 and a spacing of 20,
// slot 1 starts its page at 410 + 10 = 420; at offset 410, in a scroll view placed at -10, that
// lands exactly on the view's left edge.
Rect PageViewController::slotFrame(int slot) const {
    const Size size = viewIfLoaded()->bounds().size;
    const double start = slot * slotLength() + spacing_ / 2;
    return orientation_ == NavigationOrientation::Horizontal ? Rect(start, 0, size.width, size.height)
                                                             : Rect(0, start, size.width, size.height);
}

void PageViewController::layoutPages() {
    if (!scrollView_) return;
    // Changing the frame, content size or offset may call scrollViewDidScroll, which would
    // otherwise ask the data source for pages nobody is moving to.
    Raised arranging(arranging_);
    View::performWithoutAnimation([&] {
        const Size size = viewIfLoaded()->bounds().size;
        // The position below is worked out with the old slot length, before the frame and content
        // size change. Offset 615 in slots of 410 is 1.5, and with slots of 864 becomes 1296. An
        // old length of 0 means nothing was laid out yet, so the middle slot is used.
        const double slot = slotLength();
        // A new size keeps the pages where they stand, in slots.
        const double position = laidOutSlotLength_ > 0 ? axisOffset() / laidOutSlotLength_ : double(Current);
        if (orientation_ == NavigationOrientation::Horizontal) {
            scrollView_->setFrame({-spacing_ / 2, 0, slot, size.height});
            scrollView_->setContentSize({3 * slot, size.height});
        } else {
            scrollView_->setFrame({0, -spacing_ / 2, size.width, slot});
            scrollView_->setContentSize({size.width, 3 * slot});
        }
        for (int index : {Before, Current, After})
            if (const auto& page = pageIn(index)) place(page, index);
        updateLimits();
        // The offset is written only when the slot length has changed, so an ordinary layout pass
        // during a drag or slide doesn't move the pages.
        if (slot != laidOutSlotLength_) {
            scrollView_->setContentOffset(offsetAt(position));
            laidOutSlotLength_ = slot;
        }
    });
}

// A side the data source has answered with none is closed: negative insets keep the rest positions
// off its slot, and the scroll view springs back from it.
void PageViewController::updateLimits() {
    if (!scrollView_) return;
    const double slot = slotLength();
    // A side not yet asked stays open, since moving towards it is what triggers the question. With
    // slots of 410, a closed side before the page gets an inset of -410, which makes 410, the
    // middle slot, the lowest offset to rest at. With no current page both sides are closed.
    const auto closed = [&](const Neighbour& side) { return !current_ || (side.asked && !side.page) ? -slot : 0.0; };
    const double before = closed(before_), after = closed(after_);
    scrollView_->setContentInset(orientation_ == NavigationOrientation::Horizontal ? EdgeInsets{0, before, 0, after}
                                                                                   : EdgeInsets{before, 0, after, 0});
}

const std::shared_ptr<ViewController>& PageViewController::pageIn(int slot) const {
    switch (slot) {
    case Before: return before_.page;
    case After: return after_.page;
    default: return current_;
    }
}

// Without a scroll view this returns before touching the page, so the page's view isn't loaded
// early. A view already in place only gets its frame.
void PageViewController::place(const std::shared_ptr<ViewController>& page, int slot) {
    if (!scrollView_) return;
    const auto& pageView = page->view();
    View::performWithoutAnimation([&] { pageView->setFrame(slotFrame(slot)); });
    if (pageView->superview() != scrollView_) scrollView_->addSubview(pageView);
}

// Does nothing for null or for a page that has meanwhile gone to another parent. The view is
// looked up without loading it, and is removed only if it still lies in this scroll view.
void PageViewController::letGo(const std::shared_ptr<ViewController>& page) {
    if (!page || page->parent().get() != this) return;
    page->willMoveToParent(nullptr);
    if (const auto pageView = page->viewIfLoaded(); pageView && pageView->superview() == scrollView_)
        pageView->removeFromSuperview();
    page->removeFromParent();
}

void PageViewController::followWindow() {
    // A container or a presentation decides for the controllers it holds.
    if (parent() || presentingViewController()) return;
    const bool inWindow = viewIfLoaded() && viewIfLoaded()->window();
    // Skips the calls when nothing changes, for instance on a move straight from one window to
    // another, which would otherwise report a second appearance.
    if (inWindow == isOnScreen()) return;
    beginAppearanceTransition(inWindow, false);
    endAppearanceTransition();
}

// Turns by a finger.

void PageViewController::scrollViewDidScroll(ScrollView&) {
    // Leaves out movement made by layout, movement with no page to turn from, and slides started
    // in code, whose target is already in its slot.
    if (arranging_ || !current_ || (turn_ && !turn_->byFinger)) return;
    const double slot = slotLength();
    if (!(slot > 0)) return;
    const double position = axisOffset() / slot;
    // Each side is asked at most once until endTurn resets it, even if the answer was none. With
    // slots of 410, offset 400 lies just below position 1 and asks for the page before; exactly
    // 410 asks for neither.
    if (position < double(Current) && !before_.asked) reveal(before_, false);
    else if (position > double(Current) && !after_.asked) reveal(after_, true);
}

void PageViewController::reveal(Neighbour& side, bool after) {
    // The data source and the delegate run foreign code that might drop the last other reference
    // to this controller.
    const auto keepAlive = shared_from_this();
    // Marked before the call, so a scroll event raised while the data source works doesn't ask
    // again.
    side.asked = true;
    const auto source = dataSource();
    auto page = !source ? nullptr
                : after ? source->viewControllerAfter(*this, current_)
                        : source->viewControllerBefore(*this, current_);
    // A page can lie in one slot only.
    if (page && (page == current_ || page == before_.page || page == after_.page)) page = nullptr;
    side.page = page;
    if (!page) {
        updateLimits();
        return;
    }
    // A finger can cross the middle and reveal the other side within one drag; that continues the
    // same turn, so an existing record is kept.
    if (!turn_) turn_ = Turn{current_, true, {}};
    addChild(page);
    place(page, after ? After : Before);
    page->didMoveToParent(keepAlive);
    // The appearances begun here stay open while the finger moves; endTurn closes them for
    // whichever page wins. Off screen there is nothing to begin.
    if (isOnScreen()) {
        current_->beginAppearanceTransition(false, true);
        page->beginAppearanceTransition(true, true);
    }
    updateLimits();
    if (const auto d = delegate()) d->willTransitionTo(*this, {page});
}

// A drag that ends with speed left is settled later, when the deceleration stops.
void PageViewController::scrollViewDidEndDragging(ScrollView&, bool willDecelerate) {
    if (!willDecelerate) settle();
}

void PageViewController::scrollViewDidEndDecelerating(ScrollView&) { settle(); }

void PageViewController::scrollViewDidEndScrollingAnimation(ScrollView&) { settle(); }

void PageViewController::settle() {
    if (arranging_) return;
    const double slot = slotLength();
    // Rounds to the nearest slot: with slots of 410, offset 600 is 1.46 and stays at 1, while 620
    // is 1.51 and goes to 2. Clamping covers a bounce beyond the ends.
    int landed = slot > 0 ? int(std::clamp(std::lround(axisOffset() / slot), 0L, 2L)) : int(Current);
    // A slot without a page can't be landed on, so the current page stays.
    if (!pageIn(landed)) landed = Current;
    if (auto outcome = endTurn(landed, true)) report(*outcome, true);
}

// Closes a turn on the given slot. Without a recorded turn it still recentres the page, but
// returns nothing, so no one is told of a turn.
std::optional<PageViewController::Outcome> PageViewController::endTurn(int landedSlot, bool finished) {
    const auto keepAlive = shared_from_this();
    // A copy, because pageIn returns a reference to a member and the members are reassigned below.
    const auto landed = pageIn(landedSlot);
    std::vector<std::shared_ptr<ViewController>> others;
    for (int index : {Before, Current, After})
        if (const auto& page = pageIn(index); page && page != landed) others.push_back(page);
    // Taken out before the appearance calls and the completion run, so code called from there
    // finds no turn in progress.
    auto turn = std::exchange(turn_, std::nullopt);
    current_ = landed;
    before_ = {};
    after_ = {};
    if (scrollView_) {
        Raised arranging(arranging_);
        // Motion has to stop before the offset is set, or what is left of it would carry the pages
        // on. The next line undoes the lock that slide puts on scrolling.
        scrollView_->stopMotion();
        scrollView_->setScrollEnabled(true);
        // The page and the offset move by one slot together, so nothing shifts on screen: a page
        // landed in slot 2 at offset 820 goes to slot 1 at offset 410.
        if (landed) place(landed, Current);
        View::performWithoutAnimation([&] { scrollView_->setContentOffset(offsetAt(Current)); });
        updateLimits();
    }
    // Each page ends the appearance it began; one that was never on its way is left alone.
    for (const auto& page : others) {
        page->beginAppearanceTransition(false, true);
        page->endAppearanceTransition();
    }
    if (landed) {
        // Uses the pager's present visibility, so a page that lands after the pager has left the
        // screen isn't told that it appeared. For a page returned to, this turns its begun
        // disappearance around.
        landed->beginAppearanceTransition(isOnScreen(), true);
        landed->endAppearanceTransition();
    }
    // Comes after the appearance calls, so the pages are still children when they hear that they
    // are gone.
    for (const auto& page : others) letGo(page);
    if (!turn) return std::nullopt;
    const bool completed = landed != turn->from;
    Outcome outcome{std::move(*turn), completed};
    // Emptied as it is called, so the outcome handed back no longer holds the completion and it
    // can't run twice.
    if (outcome.turn.completion) std::exchange(outcome.turn.completion, nullptr)(finished);
    return outcome;
}

void PageViewController::report(const Outcome& outcome, bool finished) {
    // Only turns by finger go to the delegate; a turn in code answers through its completion.
    if (!outcome.turn.byFinger) return;
    if (const auto d = delegate()) d->didFinishAnimating(*this, finished, {outcome.turn.from}, outcome.completed);
}

// Turns in code.

std::optional<PageViewController::Outcome> PageViewController::giveUpTurn() {
    if (!turn_) return std::nullopt;
    // Switching the recogniser off cancels the gesture under way, and switching it on readies it
    // for the next touch. The raised flag keeps the end of the drag from reaching endTurn by way
    // of settle.
    if (scrollView_ && scrollView_->isDragging()) {
        // A finger still on the pages lets go of them.
        Raised arranging(arranging_);
        const auto& pan = scrollView_->panGestureRecognizer();
        pan->setEnabled(false);
        pan->setEnabled(true);
    }
    auto outcome = endTurn(Current, false);
    if (outcome) outcome->completed = false;
    return outcome;
}

void PageViewController::setViewControllers(const ViewControllers& controllers, NavigationDirection direction,
                                            bool animated, Completion completion) {
    // The first controller that isn't null is shown; any further ones are ignored.
    const auto found = std::ranges::find_if(controllers, [](const auto& controller) { return controller != nullptr; });
    if (found == controllers.end()) {
        logDiagnostic(QStringLiteral("A page view controller was given no page to show; ignored."));
        if (completion) completion(false);
        return;
    }
    const auto page = *found;
    const auto self = shared_from_this();
    // A running turn is ended first, so the comparison below is with the page that is really
    // settled. Asking for that same page during a turn thus just returns to it.
    const auto givenUp = giveUpTurn();
    if (page != current_) {
        // A slide needs a page to leave and a laid out scroll view; lacking these, or with
        // animations off, the page is swapped at once.
        if (animated && View::areAnimationsEnabled() && current_ && scrollView_ && slotLength() > 0) {
            slide(page, direction == NavigationDirection::Forward ? After : Before, std::move(completion));
        } else {
            show(page);
            if (completion) completion(true);
        }
    } else if (completion) {
        completion(true);
    }
    // The delegate hears of the abandoned turn last, when the new page is already shown or on its
    // way.
    if (givenUp) report(*givenUp, false);
}

void PageViewController::show(const std::shared_ptr<ViewController>& page) {
    const auto old = current_;
    // Read once, so that the begin and end calls below stay paired even if a callback changes
    // whether the pager is on screen.
    const bool live = isOnScreen();
    addChild(page);
    if (live) {
        if (old) old->beginAppearanceTransition(false, false);
        page->beginAppearanceTransition(true, false);
    }
    current_ = page;
    if (scrollView_) {
        Raised arranging(arranging_);
        place(page, Current);
        View::performWithoutAnimation([&] { scrollView_->setContentOffset(offsetAt(Current)); });
        updateLimits();
    }
    if (live) {
        if (old) old->endAppearanceTransition();
        page->endAppearanceTransition();
    }
    letGo(old);
    page->didMoveToParent(shared_from_this());
}

// Relies on its caller for a loaded scroll view and a current page. It returns with the slide
// still running; settle finishes it.
void PageViewController::slide(const std::shared_ptr<ViewController>& page, int slot, Completion completion) {
    Neighbour& side = slot == After ? after_ : before_;
    side = {true, page};
    addChild(page);
    place(page, slot);
    page->didMoveToParent(shared_from_this());
    if (isOnScreen()) {
        current_->beginAppearanceTransition(false, true);
        page->beginAppearanceTransition(true, true);
    }
    // Recorded before scrolling starts, because scrollViewDidScroll relies on it to leave this
    // movement alone.
    turn_ = Turn{current_, false, std::move(completion)};
    updateLimits();
    // No finger takes the pages while they slide.
    scrollView_->setScrollEnabled(false);
    // With slots of 410 this heads for offset 820 forwards or 0 backwards. The end of the
    // animation calls settle, which lands on the page there and runs the completion with true.
    scrollView_->setContentOffset(offsetAt(slot), true);
}

}  // namespace ui
