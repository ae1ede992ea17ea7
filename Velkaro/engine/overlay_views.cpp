/*
 * Decides which touches the two overlay layers take and turns recognized gestures into callbacks.
 * Hit testing comes first: a null result leaves the touch to whatever lies behind the layer.
 */
#include "Velkaro/engine/overlay_views.h"

#include "platform/ui/gestures/swipe_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

namespace velkaro {

// The base search returns this view when the point is inside it but on no subview; only that
// result is turned into null.
std::shared_ptr<ui::View> TapThroughView::hitTest(ui::Point point, const ui::Event* event) {
    auto found = ui::View::hitTest(point, event);
    return found.get() == this ? nullptr : found;
}

std::shared_ptr<OverlayGestureView> OverlayGestureView::create() {
    auto view = ui::make<OverlayGestureView>();
    // The view holds its recognizers and they hold these closures, so a strong pointer here would
    // form a cycle and the view would never be freed.
    std::weak_ptr<OverlayGestureView> weak = view;
    auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
        const auto self = weak.lock();
        // The callback is looked up when the gesture fires, so it may be set or replaced after
        // create().
        if (self && recognizer.state() == ui::GestureRecognizerState::Recognized && self->tapCallback) self->tapCallback();
    });
    view->addGestureRecognizer(tap);
    const auto swiped = [weak](ui::GestureRecognizer& recognizer) {
        const auto self = weak.lock();
        if (self && recognizer.state() == ui::GestureRecognizerState::Recognized && self->swipeCallback) self->swipeCallback();
    };
    auto sideways = std::make_shared<ui::SwipeGestureRecognizer>(swiped);
    sideways->setDirection(ui::SwipeDirectionLeft | ui::SwipeDirectionRight);
    auto upDown = std::make_shared<ui::SwipeGestureRecognizer>(swiped);
    upDown->setDirection(ui::SwipeDirectionUp | ui::SwipeDirectionDown);
    view->addGestureRecognizer(sideways);
    view->addGestureRecognizer(upDown);
    return view;
}

// The base search is not called, so subviews get no touches through this layer, and without a
// hitCallback it takes none.
std::shared_ptr<ui::View> OverlayGestureView::hitTest(ui::Point point, const ui::Event* event) {
    if (hitCallback && hitCallback(point)) return shared_from_this();
    return nullptr;
}

}  // namespace velkaro
