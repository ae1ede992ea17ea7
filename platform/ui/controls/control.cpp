/*
 * Turns touches into control events and keeps the enabled, selected and highlighted flags that
 * make up the state. One touch is tracked at a time, by its identifier, from began to ended or
 * cancelled. On the way the tracking hooks can stop it, and sendActions runs the registered
 * handlers whose event mask matches. Flag changes call stateDidChange, which lets a subclass
 * update its look.
 */
#include "platform/ui/controls/control.h"

#include <algorithm>

namespace ui {

Control::Control() = default;
Control::Control(const Rect& frame) : ResponderView(frame) {}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    setNeedsDisplay();
    // Disabling in the middle of a touch ends tracking through the cancel hook with no event, and
    // sends no cancel action to the handlers.
    if (!enabled && tracking_) {
        cancelTracking(nullptr);
        finishTracking();
    }
    stateDidChange();
}

void Control::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    setNeedsDisplay();
    stateDidChange();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    setNeedsDisplay();
    stateDidChange();
}

unsigned Control::state() const {
    unsigned state = ControlStateNormal;
    if (highlighted_) state |= ControlStateHighlighted;
    if (!enabled_) state |= ControlStateDisabled;
    if (selected_) state |= ControlStateSelected;
    return state;
}

// Whether a target was given is stored apart from the pointer, so that an entry whose target has
// died can be told from one that never had a target. The returned id is what removeAction expects.
int Control::addTarget(const std::shared_ptr<void>& target, const QString& action, unsigned events, Handler handler) {
    int id = nextId_++;
    entries_.push_back({id, target != nullptr, target, action, events, std::move(handler), nullptr});
    return id;
}

int Control::addAction(Handler handler, unsigned events, const QString& action) {
    return addTarget(nullptr, action, events, std::move(handler));
}

// Ties the action to a lifetime: when it ends, the action is removed. The control must already be
// owned by a shared pointer, so this can't be called from a constructor. The callback holds the
// control weakly and so doesn't keep it alive.
int Control::addAction(const foundation::LifetimeToken& lifetime, Handler handler, unsigned events, const QString& action) {
    const int id = addAction(std::move(handler), events, action);
    auto binding = std::make_shared<foundation::LifetimeBinding>(
        lifetime.bind([weak = std::weak_ptr<View>(shared_from_this()), id] {
            if (const auto control = std::static_pointer_cast<Control>(weak.lock())) control->removeAction(id);
        }));
    // The binding needs the id, so the entry is added first and then found again to store it.
    if (const auto entry = std::ranges::find(entries_, id, &Entry::id); entry != entries_.end()) entry->binding = std::move(binding);
    return id;
}

void Control::dropDeferredWork() {
    ResponderView::dropDeferredWork();
    const auto dropped = std::move(entries_);  // destroyed after the list is empty
    entries_.clear();
}

void Control::removeAction(int id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

// A null target matches all entries, with or without a target. Just the given event bits are
// cleared, so an entry for touch down and touch up inside survives the removal of one of them.
void Control::removeTarget(const std::shared_ptr<void>& target, unsigned events) {
    for (auto& entry : entries_)
        if (!target || (entry.hasTarget && entry.target.lock() == target)) entry.events &= ~events;
    std::erase_if(entries_, [](const Entry& entry) { return entry.events == 0; });
}

// Lists each living target once, however many entries it has, and leaves out those that have died.
std::vector<std::shared_ptr<void>> Control::allTargets() const {
    std::vector<std::shared_ptr<void>> targets;
    for (const auto& entry : entries_) {
        auto target = entry.target.lock();
        if (target && std::ranges::find(targets, target) == targets.end()) targets.push_back(target);
    }
    return targets;
}

unsigned Control::allControlEvents() const {
    unsigned events = 0;
    for (const auto& entry : entries_) events |= entry.events;
    return events;
}

QStringList Control::actionsForTarget(const std::shared_ptr<void>& target, unsigned event) const {
    QStringList actions;
    for (const auto& entry : entries_) {
        // Here a null target means entries added without one, unlike in removeTarget, where it
        // means all.
        bool sameTarget = target ? entry.hasTarget && entry.target.lock() == target : !entry.hasTarget;
        if (sameTarget && (entry.events & event)) actions << entry.action;
    }
    return actions;
}

void Control::sendActions(unsigned events) {
    // A handler may drop the last outside reference to the control, so it is held until the loop
    // ends.
    auto keepAlive = shared_from_this();
    // Looping over a copy lets handlers add or remove entries. An entry removed during the loop
    // may still run this time, and a new one waits for the next event.
    auto entries = entries_;
    for (const auto& entry : entries) {
        if (!(entry.events & events) || !entry.handler) continue;
        if (entry.hasTarget && entry.target.expired()) continue;
        entry.handler(*this);
    }
}

const TouchPtr* Control::trackedTouch(const Touches& touches) const {
    auto it = std::ranges::find_if(touches, [this](const auto& touch) { return touch->identifier() == trackedIdentifier_; });
    return it == touches.end() ? nullptr : &*it;
}

bool Control::isInsideTrackingArea(const Touch& touch) const {
    // Negative insets enlarge the bounds, so a finger slightly past the edge still counts as
    // inside.
    return bounds().insetBy(-dragMargin, -dragMargin).contains(touch.location(this));
}

void Control::finishTracking() {
    tracking_ = false;
    trackedIdentifier_ = -1;
    setHighlighted(false);
}

void Control::touchesBegan(const Touches& touches, const Event& event) {
    // Further touches are ignored while one is tracked. A disabled control passes its touches to
    // the base class instead.
    if (!enabled_ || tracking_ || touches.empty()) {
        if (!enabled_) ResponderView::touchesBegan(touches, event);
        return;
    }
    const auto& touch = touches.front();
    trackedIdentifier_ = touch->identifier();
    tracking_ = true;
    touchInside_ = true;
    setHighlighted(true);
    // Both bits go out in one call, so an entry registered for both runs once on a repeated tap.
    sendActions(touch->tapCount() > 1 ? ControlEventTouchDown | ControlEventTouchDownRepeat : ControlEventTouchDown);
    // A handler may have disabled the control and so ended tracking, hence the second check before
    // the hook.
    if (tracking_ && !beginTracking(*touch, event)) finishTracking();
}

void Control::touchesMoved(const Touches& touches, const Event& event) {
    const TouchPtr* touch = trackedTouch(touches);
    if (!tracking_ || !touch) return;
    bool inside = isInsideTrackingArea(**touch);
    unsigned events = inside ? ControlEventTouchDragInside : ControlEventTouchDragOutside;
    // Enter and exit are sent just when the touch crosses the edge. Moving out gives an exit and
    // then a drag outside, in two calls, so an entry registered for both runs twice.
    if (inside != touchInside_) events |= inside ? ControlEventTouchDragEnter : ControlEventTouchDragExit;
    touchInside_ = inside;
    setHighlighted(inside);
    // Enter and exit come first, then the drag itself.
    if (events & (ControlEventTouchDragEnter | ControlEventTouchDragExit))
        sendActions(events & (ControlEventTouchDragEnter | ControlEventTouchDragExit));
    sendActions(events & (ControlEventTouchDragInside | ControlEventTouchDragOutside));
    if (tracking_ && !continueTracking(**touch, event)) {
        endTracking(touch->get(), &event);
        finishTracking();
    }
}

void Control::touchesEnded(const Touches& touches, const Event& event) {
    const TouchPtr* touch = trackedTouch(touches);
    if (!tracking_ || !touch) {
        if (!enabled_) ResponderView::touchesEnded(touches, event);
        return;
    }
    auto keepTouch = *touch;
    bool inside = isInsideTrackingArea(*keepTouch);
    touchInside_ = inside;
    endTracking(keepTouch.get(), &event);
    // Tracking is closed before the actions go out, so handlers see the control no longer
    // highlighted and can disable it without triggering a cancel.
    finishTracking();
    sendActions(inside ? ControlEventTouchUpInside : ControlEventTouchUpOutside);
}

void Control::touchesCancelled(const Touches& touches, const Event& event) {
    // The cancellation of a touch other than the tracked one leaves tracking as it is.
    if (!tracking_ || !trackedTouch(touches)) {
        if (!enabled_) ResponderView::touchesCancelled(touches, event);
        return;
    }
    cancelTracking(&event);
    finishTracking();
    sendActions(ControlEventTouchCancel);
}

}  // namespace ui
