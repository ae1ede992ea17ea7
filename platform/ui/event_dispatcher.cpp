/*
 * Turns raw touch and key input into calls on gesture recognizers, views and responders. A new
 * touch is hit-tested once and tied to the recognizers found from the hit view up to the root.
 * From then on each phase goes to those recognizers first and to the view second, and the touch is
 * forgotten after it ends. A key press goes to the first responder, and then key commands are
 * searched up the responder chain.
 */
#include "platform/ui/event_dispatcher.h"

#include "platform/foundation/clock.h"
#include "platform/ui/gesture_recognizer.h"
#include "platform/ui/key_command.h"
#include "platform/ui/responder.h"
#include "platform/ui/view.h"
#include "platform/ui/window_host.h"

#include <algorithm>

namespace ui {

// The dispatcher must be owned by a shared_ptr: handleTouch and handleKey call shared_from_this,
// which throws without one, and attachTo needs a weak pointer to it.
std::shared_ptr<EventDispatcher> EventDispatcher::create(std::shared_ptr<View> root) {
    return std::shared_ptr<EventDispatcher>(new EventDispatcher(std::move(root)));
}

// Lists the touches in the order the fingers went down, which order_ keeps while active_ only
// finds them by id.
Touches EventDispatcher::activeTouches() const {
    Touches touches;
    for (int id : order_) touches.push_back(active_.value(id));
    return touches;
}

TouchPtr EventDispatcher::beginTouch(const TouchInput& input) {
    auto hit = root_ ? root_->hitTest(input.location) : nullptr;
    auto touch = std::make_shared<Touch>(input.identifier, root_, hit, input.location, input.timestamp, input.tapCount);
    // The walk includes the root and stops there even if the root has a superview. The touch's
    // recognizers are therefore listed from the innermost view outwards.
    for (auto view = hit; view; view = view == root_ ? nullptr : view->superview()) {
        for (const auto& recognizer : GestureRecognizer::recognizers(*view)) {
            if (!recognizer->acceptsNewTouch(*touch)) continue;
            // The link is made on both sides, and deliverToRecognizers relies on both: it goes
            // through the touch's list and skips recognizers that no longer hold the touch.
            touch->recognizers_.push_back(recognizer);
            recognizer->addTouch(touch);
        }
    }
    active_.insert(input.identifier, touch);
    order_.push_back(input.identifier);
    return touch;
}

void EventDispatcher::handleTouch(const TouchInput& input) {
    // A handler called below may drop the last outside reference to the dispatcher, so this one
    // keeps it alive until the method returns.
    auto keepAlive = shared_from_this();
    TouchPtr touch;
    if (input.phase == TouchPhase::Began) {
        // A finger that went down twice without lifting: the first sequence is lost.
        if (active_.contains(input.identifier))
            handleTouch({input.identifier, TouchPhase::Cancelled, input.location, input.timestamp, input.tapCount});
        // The cancel above has already removed the id from active_ and order_, so the new touch
        // doesn't end up listed twice.
        touch = beginTouch(input);
    } else {
        touch = active_.value(input.identifier);
        // A move or an end without a known beginning is dropped.
        if (!touch) return;
        touch->update(input.phase, input.location, input.timestamp);
    }
    Event event(Event::Type::Touches, input.timestamp);
    // A touch that is ending is still active here, so the event that reports its end includes it.
    event.setTouches(activeTouches());
    // Recognizers go first, so that deliverToView, when it asks whether the touch was cancelled
    // for the view or a recognizer is still undecided, sees their answer to this very phase.
    deliverToRecognizers(touch, event);
    deliverToView(touch, event);
    if (touch->hasEnded()) {
        active_.remove(input.identifier);
        std::erase(order_, input.identifier);
        // Recognizers are reset only after both deliveries, since deliverToView still asks for
        // their state.
        for (const auto& recognizer : touch->gestureRecognizers()) recognizer->resetIfFinished();
    }
}

void EventDispatcher::deliverToRecognizers(const TouchPtr& touch, const Event& event) {
    Touches changed{touch};
    for (const auto& recognizer : touch->gestureRecognizers()) {
        auto state = recognizer->state();
        bool settled = state == GestureRecognizerState::Ended || state == GestureRecognizerState::Cancelled ||
                       state == GestureRecognizerState::Failed;
        // The state is read anew for each recognizer, because the callback of one before it may
        // have finished it or taken the touch away.
        if (settled || std::ranges::find(recognizer->touches(), touch) == recognizer->touches().end()) continue;
        switch (touch->phase()) {
        case TouchPhase::Began: recognizer->touchesBegan(changed, event); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: recognizer->touchesMoved(changed, event); break;
        case TouchPhase::Ended: recognizer->touchesEnded(changed, event); break;
        case TouchPhase::Cancelled: recognizer->touchesCancelled(changed, event); break;
        }
    }
}

void EventDispatcher::deliverToView(const TouchPtr& touch, const Event& event) {
    if (touch->cancelledForView_ || !touch->view()) return;
    Touches changed{touch};
    switch (touch->phase()) {
    case TouchPhase::Began:
        touch->viewSawBegin_ = true;
        sendTouchesToViews(TouchPhase::Began, changed, event);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: sendTouchesToViews(TouchPhase::Moved, changed, event); break;
    case TouchPhase::Ended: {
        bool held = std::ranges::any_of(touch->gestureRecognizers(), [](const auto& recognizer) {
            return recognizer->delaysTouchesEnded() && recognizer->isUndecided();
        });
        // One undecided recognizer that delays ends is enough to hold the end back. The touch is
        // only marked here, and the view gets no touchesEnded from this call.
        if (held) touch->endDelayed_ = true;
        else sendTouchesToViews(TouchPhase::Ended, changed, event);
        break;
    }
    case TouchPhase::Cancelled: sendTouchesToViews(TouchPhase::Cancelled, changed, event); break;
    }
}

// Each responder gets one call with all its touches: touches on A, B and A make one call to A with
// two touches and one to B. Touches without a responder are skipped.
void EventDispatcher::sendTouchesToViews(TouchPhase phase, const Touches& touches, const Event& event) {
    std::vector<std::pair<std::shared_ptr<Responder>, Touches>> groups;
    for (const auto& touch : touches) {
        auto responder = responderForView(touch->view());
        if (!responder) continue;
        auto group = std::ranges::find_if(groups, [&](const auto& entry) { return entry.first == responder; });
        if (group == groups.end()) groups.push_back({responder, {touch}});
        else group->second.push_back(touch);
    }
    // Calls start only when the grouping is complete, and the groups own their responders, so a
    // handler that changes the views can't disturb the list.
    for (const auto& [responder, group] : groups) {
        switch (phase) {
        case TouchPhase::Began: responder->touchesBegan(group, event); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: responder->touchesMoved(group, event); break;
        case TouchPhase::Ended: responder->touchesEnded(group, event); break;
        case TouchPhase::Cancelled: responder->touchesCancelled(group, event); break;
        }
    }
}

bool EventDispatcher::handleKey(const KeyInput& input) {
    auto keepAlive = shared_from_this();
    unsigned flags = modifierFlagsFromQt(input.modifiers);
    QString keyInput = keyInputForPress(input);
    Press press{input.pressed ? PressPhase::Began : PressPhase::Ended, foundation::Clock::shared().now(),
                Key{hidUsageForQtKey(input.key), input.text, keyInput, flags}};
    Event event(Event::Type::Presses, foundation::Clock::shared().now());
    event.setPresses({press});
    auto start = Responder::firstResponder();
    if (!start) start = responderForView(root_);
    if (!start) return false;
    // A release is passed on but reported as not handled, and it never runs a command.
    if (!input.pressed) {
        start->pressesEnded({press}, event);
        return false;
    }
    // A repeat while the key is held sends no new press but still reaches the search below, so a
    // held key performs its command again and again.
    if (!input.autoRepeat) start->pressesBegan({press}, event);
    for (auto responder = start; responder; responder = responder->nextResponder()) {
        for (const auto& command : responder->keyCommands()) {
            // A command may match the key or the text it typed. Empty text isn't tried. The first
            // match from the start of the chain wins and ends the search.
            if (command->matches(keyInput, flags) || (!input.text.isEmpty() && command->matches(input.text, flags))) {
                command->perform();
                return true;
            }
        }
    }
    return false;
}

void EventDispatcher::attachTo(WindowHost& host) {
    // The handlers hold the dispatcher weakly, so the host doesn't keep it alive. Once it is gone,
    // touches are ignored and keys are reported as not handled.
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    host.setTouchHandler([weak](const TouchInput& input) {
        if (auto self = weak.lock()) self->handleTouch(input);
    });
    host.setKeyHandler([weak](const KeyInput& input) {
        auto self = weak.lock();
        return self && self->handleKey(input);
    });
}

}  // namespace ui
