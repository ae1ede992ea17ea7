/*
 * Puts the tap handling on a photo view, either with a plain recogniser that replaces the one from
 * an earlier call or by handing both taps to bindTapEvent.
 */
#include "Velkaro/scenes/messages/conversation/messages_photo_taps.h"

#include "Velkaro/scenes/messages/conversation/tap_event.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

namespace velkaro::MessagesPhotoTaps {

void wire(const std::shared_ptr<ui::View>& photo, std::function<void()> singleTap, const std::optional<DoubleTap>& doubleTap) {
    if (!photo) return;
    // Only the presence of doubleTap picks the path here; isWanted is passed on to be asked later.
    if (doubleTap) {
        bindTapEvent(photo, std::move(singleTap), doubleTap->isWanted, doubleTap->action);
        return;
    }
    // A view built again keeps one recogniser.
    for (const auto& recognizer : photo->gestureRecognizers())
        if (std::dynamic_pointer_cast<ui::TapGestureRecognizer>(recognizer)) ui::GestureRecognizer::remove(photo, recognizer);
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->addAction([singleTap = std::move(singleTap)](ui::GestureRecognizer&) {
        // An empty callback still gets a recogniser, whose taps then do nothing.
        if (singleTap) singleTap();
    });
    ui::GestureRecognizer::add(photo, tap);
}

}  // namespace velkaro::MessagesPhotoTaps
