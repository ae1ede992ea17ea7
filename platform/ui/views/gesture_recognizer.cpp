/*
 * Runs the state machine shared by gesture recognizers and settles conflicts between those that
 * hold the same touches. A subclass asks for a state through setState, which may refuse it, park
 * it in pendingState_ until required recognizers have settled, or pass it to commitState.
 * commitState fails rivals, cancels the view's touches, runs the actions, wakes dependents,
 * resets, and finally releases touch ends held back from the view; that order matters. A settled
 * recognizer stays in its final state until its touches are up. Recognizers live in a list stored
 * on their view and refer back to it weakly.
 */
#include "platform/ui/views/gesture_recognizer.h"

#include "platform/foundation/clock.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/view.h"

#include <algorithm>

namespace ui {

namespace {

const QString recognizersKey = QStringLiteral("ui.gestureRecognizers");
using RecognizerList = std::vector<std::shared_ptr<GestureRecognizer>>;

bool isActive(GestureRecognizerState state) {
    return state == GestureRecognizerState::Began || state == GestureRecognizerState::Changed;
}

bool isFinal(GestureRecognizerState state) {
    return state == GestureRecognizerState::Ended || state == GestureRecognizerState::Cancelled ||
           state == GestureRecognizerState::Failed;
}

// A control keeps the single taps of the views around it, as the platform does for its buttons.
bool controlKeepsTap(const GestureRecognizer& recognizer, const Touch& touch) {
    if (!recognizer.isSingleTap()) return false;
    auto owner = recognizer.view();
    // Stops short of the recognizer's own view, so a button inside a panel blocks the panel's
    // single tap but not a tap recognizer attached to the button itself.
    for (auto view = touch.view(); view && view != owner; view = view->superview())
        if (view->keepsSingleTaps()) return true;
    return false;
}

}  // namespace

GestureRecognizer::GestureRecognizer(Action action) { addAction(std::move(action)); }

GestureRecognizer::~GestureRecognizer() { cancelTimer(); }

int GestureRecognizer::addAction(Action action) {
    int id = nextActionId_++;
    actions_.emplace_back(id, std::move(action));
    return id;
}

int GestureRecognizer::addAction(const foundation::LifetimeToken& lifetime, Action action) {
    return addAction(foundation::bound(lifetime, std::move(action)));
}

void GestureRecognizer::removeAllActions() {
    const auto dropped = std::move(actions_);  // destroyed after the list is empty
    actions_.clear();
}

void GestureRecognizer::removeAction(int id) {
    std::erase_if(actions_, [id](const auto& entry) { return entry.first == id; });
}

void GestureRecognizer::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    if (!enabled) abandon();
    enabled_ = enabled;
}

void GestureRecognizer::abandon() {
    // A pan under way is cancelled and its actions hear of it; a tap still waiting for its next
    // touch fails silently; an idle recognizer is left alone.
    if (isActive(state_)) commitState(GestureRecognizerState::Cancelled);
    else if (state_ == GestureRecognizerState::Possible && (!touches_.empty() || timer_))
        commitState(GestureRecognizerState::Failed);
}

void GestureRecognizer::requireToFail(const std::shared_ptr<GestureRecognizer>& other) {
    if (!other || other.get() == this) return;
    required_.push_back(other);
    // The back link lets the other recognizer wake this one when it settles; both links are weak,
    // so neither keeps the other alive.
    other->dependents_.push_back(weak_from_this());
}

Touches GestureRecognizer::reportedTouches() const {
    if (touches_.empty()) return lastReported_;
    Touches down = touchesDown();
    if (!down.empty()) return down;
    // With every finger up, the touches with the latest timestamp stand for the gesture: of two
    // touches last updated at 1.0 and 1.2, just the second is reported.
    double latest = 0;
    for (const auto& touch : touches_) latest = std::max(latest, touch->timestamp());
    for (const auto& touch : touches_)
        if (touch->timestamp() == latest) down.push_back(touch);
    return down;
}

Touches GestureRecognizer::touchesDown() const {
    Touches down;
    for (const auto& touch : touches_)
        if (!touch->hasEnded()) down.push_back(touch);
    return down;
}

Point GestureRecognizer::centroid(const Touches& touches, const View* view) {
    if (touches.empty()) return {};
    Point sum;
    for (const auto& touch : touches) sum = sum + touch->location(view);
    return sum * (1.0 / double(touches.size()));
}

Point GestureRecognizer::location(const View* view) const { return centroid(reportedTouches(), view); }

std::size_t GestureRecognizer::numberOfTouches() const { return reportedTouches().size(); }

Point GestureRecognizer::locationOfTouch(std::size_t index, const View* view) const {
    Touches reported = reportedTouches();
    return index < reported.size() ? reported[index]->location(view) : Point{};
}

void GestureRecognizer::touchesCancelled(const Touches&, const Event&) {
    setState(isActive(state_) ? GestureRecognizerState::Cancelled : GestureRecognizerState::Failed);
}

bool GestureRecognizer::isUndecided() const {
    // An idle recognizer is Possible too; without the check for touches or a timer it would hold
    // up those that wait for it to fail.
    return state_ == GestureRecognizerState::Possible && (!touches_.empty() || timer_);
}

void GestureRecognizer::setState(GestureRecognizerState state) {
    // Repeated Began or Changed passes, so that further movement reaches the actions; a repeat of
    // another state is dropped.
    if (state == state_ && !isActive(state)) return;
    if (!enabled_ && !isFinal(state)) return;
    bool starting = state_ == GestureRecognizerState::Possible &&
                    (state == GestureRecognizerState::Began || state == GestureRecognizerState::Ended);
    if (starting) {
        // The first state asked for is kept: a parked Began is not replaced by a later Ended.
        if (pendingState_) return;
        if (!mayBegin()) {
            commitState(GestureRecognizerState::Failed);
            return;
        }
        if (waitsForFailure()) {
            // state_ stays Possible meanwhile; otherDidSettle takes the parked state up again.
            pendingState_ = state;
            return;
        }
    }
    commitState(state);
}

bool GestureRecognizer::mayBegin() {
    if (auto d = delegate(); d && !d->gestureRecognizerShouldBegin(*this)) return false;
    for (const auto& touch : touches_)
        if (controlKeepsTap(*this, *touch)) return false;
    for (const auto& peer : peers()) {
        // Ended counts as holding because a recognized peer keeps that state until its touches are
        // up.
        bool peerHolds = isActive(peer->state_) || peer->state_ == GestureRecognizerState::Ended;
        if (peerHolds && !recognizesSimultaneously(*peer) && peer->canPrevent(*this) && canBePrevented(*peer))
            return false;
    }
    return true;
}

bool GestureRecognizer::waitsForFailure() const {
    return std::ranges::any_of(required_, [](const auto& weak) {
        auto other = weak.lock();
        return other && other->isUndecided();
    });
}

std::vector<std::shared_ptr<GestureRecognizer>> GestureRecognizer::peers() const {
    std::vector<std::shared_ptr<GestureRecognizer>> result;
    // Derived from the touches, so it must be asked before they are cleared; a recognizer sharing
    // two touches is listed once.
    for (const auto& touch : touches_)
        for (const auto& recognizer : touch->gestureRecognizers())
            if (recognizer.get() != this && std::ranges::find(result, recognizer) == result.end()) result.push_back(recognizer);
    return result;
}

bool GestureRecognizer::recognizesSimultaneously(GestureRecognizer& other) {
    // One delegate saying yes is enough; each is asked with its own recognizer first.
    if (auto d = delegate(); d && d->shouldRecognizeSimultaneously(*this, other)) return true;
    if (auto d = other.delegate(); d && d->shouldRecognizeSimultaneously(other, *this)) return true;
    return false;
}

void GestureRecognizer::commitState(GestureRecognizerState state) {
    // An action may drop the last other reference to this recognizer while the code below still
    // uses it.
    auto keepAlive = shared_from_this();
    bool starting = state_ == GestureRecognizerState::Possible &&
                    (state == GestureRecognizerState::Began || state == GestureRecognizerState::Ended);
    // Set before anyone is called, so rivals, delegates and actions already find the new state.
    state_ = state;
    pendingState_.reset();
    if (starting) {
        for (const auto& peer : peers()) {
            if (peer->state_ == GestureRecognizerState::Possible && !recognizesSimultaneously(*peer) && canPrevent(*peer) &&
                peer->canBePrevented(*this))
                peer->commitState(GestureRecognizerState::Failed);
        }
        if (cancelsTouchesInView_) cancelTouchesInView();
    }
    if (state != GestureRecognizerState::Possible && state != GestureRecognizerState::Failed) sendActions();
    if (!isFinal(state)) return;
    cancelTimer();
    // Copied because resetIfFinished may empty touches_ before the delayed ends are released.
    Touches mine = touches_;
    // Dependents settle before the ends are released: when a double tap fails, a waiting single
    // tap is recognized here and cancels the view's touch, so the held end is not delivered after
    // it. The list is copied since actions may call requireToFail.
    for (const auto& weak : std::vector(dependents_))
        if (auto dependent = weak.lock()) dependent->otherDidSettle(*this);
    resetIfFinished();
    releaseDelayedEnds(mine);
}

void GestureRecognizer::otherDidSettle(GestureRecognizer& other) {
    if (state_ != GestureRecognizerState::Possible) return;
    // Reads the other's final state, which is why commitState calls this before the reset.
    if (other.state_ == GestureRecognizerState::Ended) {
        if (pendingState_ || !touches_.empty()) commitState(GestureRecognizerState::Failed);
        return;
    }
    if (!pendingState_ || waitsForFailure()) return;
    auto wanted = *pendingState_;
    pendingState_.reset();
    // Asked again because a peer may have begun, or the delegate changed its answer, during the
    // wait.
    commitState(mayBegin() ? wanted : GestureRecognizerState::Failed);
}

void GestureRecognizer::sendActions() {
    // Iterates a copy, so actions may add or remove actions; one removed during the pass still
    // runs in it.
    auto actions = actions_;
    for (const auto& [id, action] : actions)
        if (action) action(*this);
}

void GestureRecognizer::cancelTouchesInView() {
    Touches cancelled;
    for (const auto& touch : touches_) {
        if (touch->cancelledForView_) continue;
        touch->cancelledForView_ = true;
        // A lifted touch still counts as tracked when its end was held back, since the view has
        // seen the begin and nothing to close it.
        bool viewStillTracks = touch->viewSawBegin_ && (!touch->hasEnded() || touch->endDelayed_);
        touch->endDelayed_ = false;
        if (viewStillTracks) cancelled.push_back(touch);
    }
    if (cancelled.empty()) return;
    Event event(Event::Type::Touches, foundation::Clock::shared().now());
    event.setTouches(cancelled);
    EventDispatcher::sendTouchesToViews(TouchPhase::Cancelled, cancelled, event);
}

void GestureRecognizer::releaseDelayedEnds(const Touches& touches) {
    Touches released;
    for (const auto& touch : touches) {
        if (!touch->endDelayed_) continue;
        // Another undecided recognizer may still claim the touch; its own settling calls this
        // again.
        bool stillHeld = std::ranges::any_of(touch->gestureRecognizers(), [](const auto& recognizer) {
            return recognizer->delaysTouchesEnded_ && recognizer->isUndecided();
        });
        if (stillHeld) continue;
        touch->endDelayed_ = false;
        if (!touch->cancelledForView_) released.push_back(touch);
    }
    if (released.empty()) return;
    Event event(Event::Type::Touches, foundation::Clock::shared().now());
    event.setTouches(released);
    EventDispatcher::sendTouchesToViews(TouchPhase::Ended, released, event);
}

bool GestureRecognizer::acceptsNewTouch(const Touch& touch) {
    if (!enabled_ || !view() || pendingState_) return false;
    if (state_ != GestureRecognizerState::Possible && !(isActive(state_) && isContinuous())) return false;
    if (auto d = delegate(); d && !d->shouldReceiveTouch(*this, touch)) return false;
    return true;
}

void GestureRecognizer::addTouch(const TouchPtr& touch) {
    if (touches_.empty()) lastReported_.clear();
    touches_.push_back(touch);
}

void GestureRecognizer::resetIfFinished() {
    if (!isFinal(state_)) return;
    // With a finger still down the final state is kept, which stops the rest of that sequence from
    // starting the gesture again.
    if (!std::ranges::all_of(touches_, [](const auto& touch) { return touch->hasEnded(); })) return;
    // Taken before the clear, so location() still answers once the sequence is over.
    lastReported_ = reportedTouches();
    touches_.clear();
    state_ = GestureRecognizerState::Possible;
    pendingState_.reset();
    cancelTimer();
    reset();
}

void GestureRecognizer::scheduleTimer(double delay, std::function<void()> action) {
    cancelTimer();
    std::weak_ptr<GestureRecognizer> weak = weak_from_this();
    timer_ = foundation::Clock::shared().schedule(delay, [weak, action = std::move(action)] {
        if (auto self = weak.lock()) {
            // Cleared before the action, which may arm a new timer that must not be wiped
            // afterwards.
            self->timer_.reset();
            action();
        }
    });
}

void GestureRecognizer::cancelTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

void GestureRecognizer::add(const std::shared_ptr<View>& view, const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (!view || !recognizer) return;
    // A recognizer has one view at a time; adding it again to the same view ends a running gesture
    // and moves it to the end of the list.
    if (auto previous = recognizer->view()) remove(previous, recognizer);
    auto list = std::static_pointer_cast<RecognizerList>(view->associatedObject(recognizersKey));
    if (!list) {
        list = std::make_shared<RecognizerList>();
        view->setAssociatedObject(recognizersKey, list);
    }
    list->push_back(recognizer);
    recognizer->view_ = view;
}

void GestureRecognizer::remove(const std::shared_ptr<View>& view, const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (!view || !recognizer) return;
    auto list = std::static_pointer_cast<RecognizerList>(view->associatedObject(recognizersKey));
    if (!list) return;
    std::erase(*list, recognizer);
    if (recognizer->view() == view) {
        recognizer->abandon();
        recognizer->view_.reset();
    }
}

std::vector<std::shared_ptr<GestureRecognizer>> GestureRecognizer::recognizers(const View& view) {
    auto list = std::static_pointer_cast<RecognizerList>(view.associatedObject(recognizersKey));
    return list ? *list : RecognizerList{};
}

}  // namespace ui
