/*
 * Recognises the taps that reset a scene. install puts three tap recognisers on two views; this
 * object is their delegate and decides whether one may begin, and the handlers then check the mode
 * and the place of the tap before they call the root's callbacks. Recognisers reach the object
 * through weak pointers, so it must be owned by a shared_ptr, as make arranges.
 */
#include "Velkaro/engine/reset_gestures.h"

#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/view.h"

namespace velkaro {

namespace {

using namespace reset_modes;
const QString threeFingerDoubleTap = QStringLiteral("ThreeFingerDoubleTap");
const QString keyboardOnly = QStringLiteral("KeyboardOnly");

}  // namespace

std::shared_ptr<ResetGestures> ResetGestures::make(Root root) { return std::make_shared<ResetGestures>(std::move(root)); }

bool ResetGestures::isInCorner(const QString& cornerMode, ui::Point point) const {
    const ui::Size screen = ui::Device::current().screenSize();
    // The fractions swap with the orientation: a 390 by 844 screen gives corners 65 wide and 84.4
    // high, an 844 by 390 one gives 84.4 by 65. extraSize is added to either.
    double width = screen.width > screen.height ? screen.width / 10 : screen.width / 6;
    double height = screen.width > screen.height ? screen.height / 6 : screen.height / 10;
    width += extraSize.width;
    height += extraSize.height;
    const auto view = root_.view();
    // Corner sizes come from the screen, but the right and bottom edges from the view's frame.
    // Without a view the screen serves for both.
    const ui::Size frame = view ? view->frame().size : screen;
    const bool left = point.x < width, right = point.x > frame.width - width;
    const bool top = point.y < height, bottom = point.y > frame.height - height;
    if (left && top && cornerMode == upperLeft) return true;
    if (right && bottom && cornerMode == lowerRight) return true;
    if (right && top && cornerMode == upperRight) return true;
    if (left && bottom && cornerMode == lowerLeft) return true;
    // One point in either top corner is enough here; twoFingerTap checks that the fingers are in
    // different corners.
    return cornerMode == bothTopCorners && top && (left || right);
}

bool ResetGestures::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
    // While the overlay picture shows, a tap outside the corner has to get through too, because
    // oneFingerTap passes it on to the picture.
    if (root_.overlayImageVisible()) return true;
    if (mode == keyboardOnly) return false;
    if (mode == threeFingerDoubleTap) return true;
    return isInCorner(mode, recognizer.locationOfTouch(0, root_.view().get()));
}

void ResetGestures::install(ui::View& overlayLayer, ui::View& rootView) {
    const std::weak_ptr<ResetGestures> weak = weak_from_this();
    auto oneFinger = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
        const auto self = weak.lock();
        if (self && recognizer.state() == ui::GestureRecognizerState::Recognized) {
            self->oneFingerTap(recognizer.location(self->root_.view().get()));
        }
    });
    auto twoFingers = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
        const auto self = weak.lock();
        if (!self || recognizer.state() != ui::GestureRecognizerState::Recognized || recognizer.numberOfTouches() != 2) return;
        const auto root = self->root_.view();
        self->twoFingerTap(recognizer.locationOfTouch(0, root.get()), recognizer.locationOfTouch(1, root.get()));
    });
    twoFingers->setNumberOfTouchesRequired(2);
    auto threeFingers = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
        const auto self = weak.lock();
        if (self && recognizer.state() == ui::GestureRecognizerState::Recognized && self->mode == threeFingerDoubleTap) {
            self->root_.reset();
        }
    });
    threeFingers->setNumberOfTouchesRequired(3);
    threeFingers->setNumberOfTapsRequired(2);
    for (const auto& recognizer : {oneFinger, twoFingers, threeFingers}) {
        recognizer->setDelegate(weak_from_this());
        recognizer->setCancelsTouchesInView(false);
    }
    overlayLayer.addGestureRecognizer(oneFinger);
    overlayLayer.addGestureRecognizer(twoFingers);
    rootView.addGestureRecognizer(threeFingers);
}

void ResetGestures::oneFingerTap(ui::Point point) {
    if (mode == bothTopCorners) return;
    if (isInCorner(mode, point)) {
        root_.reset();
        return;
    }
    if (root_.overlayImageVisible()) root_.overlayImageTapped();
}

void ResetGestures::twoFingerTap(ui::Point first, ui::Point second) {
    if (mode != bothTopCorners) return;
    // The order of the two touches is not fixed, so both pairings are tried.
    if ((isInCorner(upperLeft, first) && isInCorner(upperRight, second)) ||
        (isInCorner(upperRight, first) && isInCorner(upperLeft, second))) {
        root_.reset();
    }
}

}  // namespace velkaro
