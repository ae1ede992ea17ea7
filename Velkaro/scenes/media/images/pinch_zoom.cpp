/*
 * Adds a pinch recognizer that passes the fingers' movement on to the scroll view's zoom.
 */
#include "Velkaro/scenes/media/images/pinch_zoom.h"

#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/pinch_gesture_recognizer.h"

namespace velkaro {

void addPinchZoom(const std::shared_ptr<ui::ScrollView>& scrollView) {
    auto pinch = std::make_shared<ui::PinchGestureRecognizer>();
    // Held weakly, since the scroll view owns the recognizer and with it this action.
    pinch->addAction(foundation::guard(std::weak_ptr<ui::ScrollView>(scrollView), [](ui::ScrollView& zoomed, ui::GestureRecognizer& recognizer) {
        auto& fingers = static_cast<ui::PinchGestureRecognizer&>(recognizer);
        switch (fingers.state()) {
        case ui::GestureRecognizerState::Began: zoomed.beginZooming(); break;
        case ui::GestureRecognizerState::Changed:
            zoomed.zoomTo(zoomed.zoomScale() * fingers.scale(), fingers.location(&zoomed));
            // Makes the next scale relative to this one: a spread to 1.2 and then 1.5 multiplies
            // by 1.2 and 1.25, not by 1.2 and 1.5.
            fingers.setScale(1);
            break;
        default: zoomed.endZooming(); break;
        }
    }));
    scrollView->addGestureRecognizer(pinch);
}

}  // namespace velkaro
