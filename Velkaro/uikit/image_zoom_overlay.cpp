/*
 * Drives the pinch zoom as a small state machine fed by gestureStateChanged. A pinch that begins
 * hides the picture and floats a copy in the host window; changes resize and move that copy; a
 * lifted finger or an ended gesture goes to resetImageZoom, whose animation ends in finishReset.
 * isHandlingGesture_ is true from the beginning until finishReset, isAnimatingReset_ only during
 * the shrink, and together they keep a second zoom from starting midway.
 */
#include "Velkaro/uikit/image_zoom_overlay.h"

#include "platform/foundation/notification_center.h"
#include "platform/ui/gestures/pinch_gesture_recognizer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/window.h"

#include <QDebug>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace velkaro {

ImageZoomOverlay& ImageZoomOverlay::shared() {
    static ImageZoomOverlay overlay;
    return overlay;
}

// An override that was never set or whose window has gone locks to null, and the key window takes
// over.
std::shared_ptr<ui::View> ImageZoomOverlay::hostWindow() const {
    const std::shared_ptr<ui::View> window = windowOverride_.lock();
    return window ? window : ui::Window::keyWindow();
}

void ImageZoomOverlay::gestureStateChanged(ui::GestureRecognizer& recognizer, const std::shared_ptr<ui::ImageView>& zoomImageView) {
    QTextStream out(stdout);
    auto* pinch = dynamic_cast<ui::PinchGestureRecognizer*>(&recognizer);
    if (!pinch) {
        out << "(ImageZoomOverlay): Must be using a UIPinchGestureRecognizer, currently you're using a: "
            << typeid(recognizer).name() << Qt::endl;
        return;
    }
    // Events that arrive while the copy shrinks are dropped, so they cannot resize it or start
    // another zoom before finishReset has cleared the state.
    if (isAnimatingReset_) return;
    const auto state = pinch->state();
    if (state == ui::GestureRecognizerState::Ended || state == ui::GestureRecognizerState::Cancelled ||
        state == ui::GestureRecognizerState::Failed) {
        resetImageZoom();
        return;
    }
    if (isHandlingGesture_ && zoomImageView != hostImageView_) {
        out << "(ImageZoomOverlay): 'gestureStateChanged:' ignored since this imageView isnt being tracked" << Qt::endl;
        return;
    }
    const auto window = hostWindow();
    if (!isHandlingGesture_ && state == ui::GestureRecognizerState::Began && zoomImageView && window) {
        isHandlingGesture_ = true;
        hostImageView_ = zoomImageView;
        zoomImageView->setHidden(true);
        // The picture's own corner is converted to window coordinates because the copy becomes a
        // subview of the window, not of the picture's parent.
        const ui::Point origin = zoomImageView->convertPoint({0, 0}, window.get());
        const ui::Size size = zoomImageView->frame().size;
        startingRect_ = {origin.x, origin.y - startingLift, size.width, size.height};
        // The callback and the notification run before the copy is made: listeners see
        // isHandlingGesture() true and startingRect() filled, but currentImageView() still null.
        if (beginZoom) beginZoom();
        foundation::NotificationCenter::defaultCenter().post(startedZoomNotification);
        firstCenterPoint_ = pinch->location(window.get());
        currentImageView_ = ui::make<ui::ImageView>(zoomImageView->image());
        currentImageView_->setContentMode(zoomImageView->contentMode());
        currentImageView_->setFrame(startingRect_);
        window->addSubview(currentImageView_);
    }
    if (pinch->numberOfTouches() > 1) {
        if (state == ui::GestureRecognizerState::Changed) {
            out << QString::asprintf("gesture.scale = %f", pinch->scale()) << Qt::endl;
            // The width check also guards the division below.
            if (currentImageView_ && startingRect_.size.width > 0 && window) {
                // Growth so far times growth since the last event: a 100-point picture now 150
                // wide has fraction 1.5, and a pinch scale of 1.2 makes it 1.8, so 180 wide. Below
                // 1 it stays at the starting size.
                const double fraction = currentImageView_->frame().size.width / startingRect_.size.width;
                const double scale = std::max(1.0, pinch->scale() * fraction);
                const ui::Rect frame = currentImageView_->frame();
                currentImageView_->setFrame({frame.origin.x, frame.origin.y, startingRect_.size.width * scale, startingRect_.size.height * scale});
                const ui::Point finger = pinch->location(window.get());
                // The centre is the starting centre plus the finger's whole-point travel: from x
                // 100 to 130, trunc(100 - 130) is -30, which moves the copy 30 right.
                currentImageView_->setCenter({startingRect_.origin.x + startingRect_.size.width * 0.5 - std::trunc(firstCenterPoint_.x - finger.x),
                                              startingRect_.origin.y + startingRect_.size.height * 0.5 - std::trunc(firstCenterPoint_.y - finger.y)});
            }
            // Back to 1 so that the next event reports only its own growth; otherwise growth
            // already in the frame would be multiplied in again.
            pinch->setScale(1);
        }
        return;
    }
    resetImageZoom();
}

void ImageZoomOverlay::resetImageZoom() {
    if (isAnimatingReset_ || !isHandlingGesture_) return;
    // Set before endZoom runs, so a reset requested from that callback returns at the guard above.
    isAnimatingReset_ = true;
    if (endZoom) endZoom();
    auto copy = currentImageView_;
    const ui::Rect target = startingRect_;
    ui::View::animate(
        resetDuration,
        [copy, target] {
            if (copy) copy->setFrame(target);
        },
        [this](bool) { finishReset(); });
}

void ImageZoomOverlay::finishReset() {
    if (currentImageView_) currentImageView_->removeFromSuperview();
    currentImageView_.reset();
    if (hostImageView_) hostImageView_->setHidden(false);
    hostImageView_.reset();
    startingRect_ = {};
    firstCenterPoint_ = {};
    // Both flags are down before the notification goes out, so a listener finds the overlay ready
    // for a new zoom.
    isHandlingGesture_ = false;
    isAnimatingReset_ = false;
    foundation::NotificationCenter::defaultCenter().post(endedZoomNotification);
}

}  // namespace velkaro
