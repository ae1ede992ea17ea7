/*
 * Turns raw touches into control events for the subviews. The view answers hit tests itself, so
 * touches arrive here; nearestKeyView picks a subview by distance, and touchToView_ remembers
 * which finger holds it. Began and moved touches change that record through assignOwner, whose
 * result decides which event is sent; ended and cancelled touches read the record and then drop
 * it.
 */
#include "Velkaro/keyboard/forwarding_view.h"

#include <cmath>
#include <limits>

namespace velkaro {

ForwardingView::ForwardingView(const ui::Rect& frame) : ui::ResponderView(frame) {}

void ForwardingView::setUp() {
    ui::ResponderView::setUp();
    setContentMode(ui::ContentMode::Redraw);
    setUserInteractionEnabled(true);
}

std::shared_ptr<ui::View> ForwardingView::hitTest(ui::Point point, const ui::Event*) {
    if (isHidden() || alpha() == 0 || !isUserInteractionEnabled() || !bounds().contains(point)) return nullptr;
    return shared_from_this();
}

std::shared_ptr<ui::View> ForwardingView::nearestKeyView(ui::Point point) const {
    if (!bounds().contains(point)) return nullptr;
    std::shared_ptr<ui::View> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& view : subviews()) {
        if (view->isHidden()) continue;
        // The search writes as well as reads: each visible subview it passes gets full alpha
        // again.
        view->setAlpha(1);
        const ui::Rect frame = view->frame();
        double distance = 0;
        // Inside the frame the distance is 0, otherwise it is measured to the closest point of the
        // frame. For a frame spanning 10 to 50 both ways, the point (53, 54) gives dx 3, dy 4 and
        // distance 5.
        if (!frame.contains(point)) {
            const double dx = point.x - std::clamp(point.x, frame.minX(), frame.maxX());
            const double dy = point.y - std::clamp(point.y, frame.minY(), frame.maxY());
            distance = std::hypot(dx, dy);
        }
        // The strict comparison leaves a tie with the earlier subview.
        if (distance < best) {
            best = distance;
            nearest = view;
        }
    }
    return nearest;
}

std::shared_ptr<ui::View> ForwardingView::viewOwnedBy(int touchIdentifier) const {
    const auto found = touchToView_.find(touchIdentifier);
    // Null means either an unknown touch or a view that has since been destroyed, as the map holds
    // weak pointers.
    return found == touchToView_.end() ? nullptr : found->second.lock();
}

// Returns true only when the view was taken from another finger. A view has at most one finger, so
// the loop can stop at its first match, and it must stop after the erase, which invalidates the
// iterator. A null view just releases the touch.
bool ForwardingView::assignOwner(int touch, const std::shared_ptr<ui::View>& view) {
    if (!view) {
        touchToView_.erase(touch);
        return false;
    }
    bool taken = false;
    for (auto entry = touchToView_.begin(); entry != touchToView_.end(); ++entry) {
        if (entry->second.lock() != view) continue;
        if (entry->first != touch) {
            touchToView_.erase(entry);
            taken = true;
        }
        break;
    }
    touchToView_[touch] = view;
    return taken;
}

void ForwardingView::sendControlEvent(const std::shared_ptr<ui::View>& view, ui::ControlEvent event) {
    // The cast turns a null view or one that is no control into null, so callers may pass either.
    if (const auto control = std::dynamic_pointer_cast<ui::Control>(view)) control->sendActions(event);
}

void ForwardingView::touchesBegan(const ui::Touches& touches, const ui::Event&) {
    for (const auto& touch : touches) {
        const auto view = nearestKeyView(touch->location(this));
        // A key taken over from another finger is already down, so it gets no second down event.
        if (assignOwner(touch->identifier(), view)) continue;
        sendControlEvent(view, ui::ControlEventTouchDown);
        if (touch->tapCount() > 1) sendControlEvent(view, ui::ControlEventTouchDownRepeat);
    }
}

void ForwardingView::touchesMoved(const ui::Touches& touches, const ui::Event&) {
    for (const auto& touch : touches) {
        const auto old = viewOwnedBy(touch->identifier());
        const auto now = nearestKeyView(touch->location(this));
        // Both are null when a finger stays outside the view; nothing is sent then.
        if (old == now) {
            sendControlEvent(old, ui::ControlEventTouchDragInside);
            continue;
        }
        sendControlEvent(old, ui::ControlEventTouchDragExit);
        if (assignOwner(touch->identifier(), now)) sendControlEvent(now, ui::ControlEventTouchDragInside);
        else sendControlEvent(now, ui::ControlEventTouchDragEnter);
    }
}

void ForwardingView::touchesEnded(const ui::Touches& touches, const ui::Event&) {
    for (const auto& touch : touches) {
        const auto view = viewOwnedBy(touch->identifier());
        if (view) {
            // Lifting is judged by the key's own bounds, not by nearness, so a finger that pressed
            // from a gap ends in a cancel.
            const bool inside = view->bounds().contains(touch->location(view.get()));
            sendControlEvent(view, inside ? ui::ControlEventTouchUpInside : ui::ControlEventTouchCancel);
        }
        touchToView_.erase(touch->identifier());
    }
}

void ForwardingView::touchesCancelled(const ui::Touches& touches, const ui::Event&) {
    for (const auto& touch : touches) {
        sendControlEvent(viewOwnedBy(touch->identifier()), ui::ControlEventTouchCancel);
        touchToView_.erase(touch->identifier());
    }
}

void ForwardingView::resetTrackedViews() {
    // The map is emptied before any event goes out, so a handler that calls back into this view
    // finds no tracked touches and cannot disturb the loop.
    const auto tracked = std::move(touchToView_);
    touchToView_.clear();
    for (const auto& [touch, view] : tracked) sendControlEvent(view.lock(), ui::ControlEventTouchCancel);
}

}  // namespace velkaro
