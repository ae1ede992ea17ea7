/*
 * Tracks one keyboard view and turns its movements into frame reports in the context view's
 * coordinates. Listening has to begin before a view is handed over; from then on the pan
 * recognizer drives handlePan, which moves the view, reports the new frame and, on release, either
 * brings the keyboard back or hides it and takes focus from the composer. The composer, context
 * view, recognizer and delegate are held weakly, so each use first checks that they still exist;
 * the keyboard view is the one object held strongly.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_keyboard_controller.h"

#include "platform/foundation/lifetime.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/scrolling/text_view.h"
#include "platform/ui/views/view.h"

#include <QRectF>
#include <QVariant>

#include <algorithm>

namespace velkaro {

KvtMessagesKeyboardController::KvtMessagesKeyboardController(const std::shared_ptr<ui::TextView>& textView,
                                                             const std::shared_ptr<ui::View>& contextView,
                                                             const std::shared_ptr<ui::PanGestureRecognizer>& panGestureRecognizer,
                                                             const std::shared_ptr<KvtMessagesKeyboardControllerDelegate>& delegate)
    : textView_(textView), contextView_(contextView), panGestureRecognizer_(panGestureRecognizer), delegate_(delegate) {}

// A panAction_ of 0 means nothing is registered. The guard skips the removal when the recognizer
// has gone first.
KvtMessagesKeyboardController::~KvtMessagesKeyboardController() {
    if (panAction_) foundation::guard(panGestureRecognizer_, [this](ui::PanGestureRecognizer& pan) { pan.removeAction(panAction_); })();
}

ui::Rect KvtMessagesKeyboardController::currentKeyboardFrame() const { return keyboardView_ ? keyboardView_->frame() : ui::Rect{}; }

void KvtMessagesKeyboardController::beginListeningForKeyboard() { listening_ = true; }

// The view is made visible and touchable again before it is let go: setKeyboardViewHidden does
// nothing once keyboardView_ is empty, so the reverse order would leave a dismissed keyboard
// hidden.
void KvtMessagesKeyboardController::endListeningForKeyboard() {
    listening_ = false;
    setKeyboardViewHidden(false);
    setKeyboardView(nullptr);
}

// The old pan action is removed first, so repeated calls don't stack up handlers. While not
// listening, a view given here counts as none, and none ends the call without a report.
// Registering uses shared_from_this, so the controller must already be owned by a shared_ptr.
void KvtMessagesKeyboardController::setKeyboardView(const std::shared_ptr<ui::View>& view) {
    const auto pan = panGestureRecognizer_.lock();
    if (pan && panAction_) {
        pan->removeAction(panAction_);
        panAction_ = 0;
    }
    keyboardView_ = listening_ ? view : nullptr;
    if (!keyboardView_) return;
    setKeyboardViewHidden(false);
    if (pan) panAction_ = pan->addTarget(shared_from_this(), &KvtMessagesKeyboardController::handlePan);
    keyboardViewFrameDidChange(keyboardView_->frame());
}

// Only reports; the view itself is not moved. The frame comes as an argument because a drag
// reports the place the keyboard is heading for. Without a superview the frame is passed on
// unconverted.
void KvtMessagesKeyboardController::keyboardViewFrameDidChange(const ui::Rect& frame) {
    const auto context = contextView();
    if (!keyboardView_ || !context) return;
    const auto parent = keyboardView_->superview();
    report(parent ? parent->convertRect(frame, context.get()) : frame);
}

void KvtMessagesKeyboardController::report(const ui::Rect& frameInContext) {
    if (const auto listener = delegate()) listener->keyboardDidChangeFrame(*this, frameInContext);
    foundation::NotificationCenter::defaultCenter().post(keyboardDidChangeFrameNotification, this,
                                                         {{keyboardDidChangeFrameKey, QVariant(frameInContext.toQt())}});
}

// The topmost ancestor of the context view stands for the screen; null once the context view is
// gone.
std::shared_ptr<ui::View> KvtMessagesKeyboardController::screen() const {
    auto view = contextView();
    while (view && view->superview()) view = view->superview();
    return view;
}

// Depends on the keyboard's height and not its position, so it stays put during a drag. A screen
// of 800, a keyboard of 300 and a trigger point of 44 give 800 - 300 - 44 = 456.
double KvtMessagesKeyboardController::dismissThreshold() const {
    const auto root = screen();
    if (!root || !keyboardView_) return 0;
    return root->frame().height() - keyboardView_->frame().height() - keyboardTriggerPoint.y;
}

void KvtMessagesKeyboardController::setKeyboardViewHidden(bool hidden) {
    if (!keyboardView_) return;
    keyboardView_->setHidden(hidden);
    keyboardView_->setUserInteractionEnabled(!hidden);
}

void KvtMessagesKeyboardController::resetKeyboardAndTextView() {
    setKeyboardViewHidden(true);
    if (const auto text = textView()) text->resignFirstResponder();
}

void KvtMessagesKeyboardController::handlePan(ui::GestureRecognizer& recognizer) {
    const auto root = screen();
    if (!keyboardView_ || !root) return;
    const double touchY = recognizer.location(root.get()).y;
    const double screenHeight = root->frame().height();
    const double keyboardHeight = keyboardView_->frame().height();
    const bool nearThreshold = touchY > dismissThreshold();
    // Past the threshold the keys stop taking touches, so the dragging finger can't press them.
    keyboardView_->setUserInteractionEnabled(!nearThreshold);
    // The closure keeps its own reference to the view, so the animation doesn't depend on
    // keyboardView_ staying set. The target frame is reported at once, before a timed animation
    // has finished, which lets listeners move along with it.
    const auto moveTop = [&](double top, double duration, ui::View::Completion done = {}) {
        ui::Rect frame = keyboardView_->frame();
        frame.origin.y = top;
        const auto keyboard = keyboardView_;
        ui::View::animate(duration, 0, ui::AnimationOptionBeginFromCurrentState | ui::AnimationOptionAllowUserInteraction,
                          [keyboard, frame] { keyboard->setFrame(frame); }, std::move(done));
        keyboardViewFrameDidChange(frame);
    };
    switch (recognizer.state()) {
    case ui::GestureRecognizerState::Changed: {
        // Between fully shown and fully hidden, whatever the finger does.
        const double top = std::clamp(touchY + keyboardTriggerPoint.y, screenHeight - keyboardHeight, screenHeight);
        // An unchanged top is skipped, so a finger moving beyond either end causes no repeated
        // reports.
        if (top != keyboardView_->frame().y()) moveTop(top, 0);
        break;
    }
    case ui::GestureRecognizerState::Ended:
    case ui::GestureRecognizerState::Cancelled:
    case ui::GestureRecognizerState::Failed: {
        // Already dragged fully off the screen: there is nothing left to animate, so the reset
        // happens immediately.
        if (keyboardView_->frame().y() >= screenHeight) {
            resetKeyboardAndTextView();
            break;
        }
        const auto* pan = dynamic_cast<const ui::PanGestureRecognizer*>(&recognizer);
        // Hiding takes both a downward speed and a finger past the threshold at release; otherwise
        // the keyboard returns to fully shown.
        const bool hide = pan && pan->velocity(contextView().get()).y > 0 && nearThreshold;
        // The animation can outlive the controller, so its completion holds only a weak reference.
        const std::weak_ptr<KvtMessagesKeyboardController> weak = weak_from_this();
        moveTop(hide ? screenHeight : screenHeight - keyboardHeight, settleDuration,
                foundation::guard(weak, [hide](KvtMessagesKeyboardController& self, bool) {
                    // The keyboard may have been taken away while it was settling.
                    if (!self.keyboardView_) return;
                    self.keyboardView_->setUserInteractionEnabled(!hide);
                    if (hide) self.resetKeyboardAndTextView();
                }));
        break;
    }
    default:
        break;
    }
}

}  // namespace velkaro
