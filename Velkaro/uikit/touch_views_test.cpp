/*
 * Drives the touch recognizer and the image zoom overlay with injected fingers on a virtual clock.
 * Each fixture builds a small view tree, sends touches through an event dispatcher and records the
 * callbacks as strings, so that a test can compare their exact order. The overlay is a shared
 * object, so its fixture also has to detach what it attached.
 */
#include "Velkaro/uikit/image_zoom_overlay.h"
#include "Velkaro/uikit/touch_gesture_recognizer.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/gestures/pinch_gesture_recognizer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using ui::Rect;

// Places a button in one corner of the root view, leaving the rest free for touches that reach the
// recognizer.
class TouchRecognizerTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(Rect(0, 0, 300, 300));
    std::shared_ptr<ui::Button> button = ui::make<ui::Button>(Rect(200, 200, 60, 60));
    std::shared_ptr<OCTouchGestureRecognizer> recognizer = OCTouchGestureRecognizer::create();
    // Members are initialised in declaration order, so root and clock have to stay above the
    // injector that uses them.
    ui::TouchInjector fingers{ui::EventDispatcher::create(root), clock.clock()};
    QStringList seen;
    void SetUp() override {
        root->addSubview(button);
        root->addGestureRecognizer(recognizer);
        // Builds a block that ignores its arguments and appends a fixed name to the list.
        auto note = [this](QString name) { return [this, name](const ui::Touches&, const ui::Event&) { seen << name; }; };
        recognizer->touchesBeganBlock = note("began");
        recognizer->touchesMovedBlock = note("moved");
        recognizer->touchesUpdatedBlock = note("updated");
        recognizer->touchesEndedBlock = note("ended");
        recognizer->touchesCancelledBlock = note("cancelled");
    }
};

TEST_F(TouchRecognizerTest, ReportsRawTouchesButNeverThoseStartingOnAControl) {
    EXPECT_FALSE(recognizer->cancelsTouchesInView());
    int finger = fingers.down({50, 50});
    // A move to the same point counts as an update, while the next one, 10 points to the right,
    // counts as a move.
    fingers.move(finger, {50, 50});
    fingers.move(finger, {60, 50});
    fingers.up(finger, {60, 50});
    EXPECT_EQ(seen, (QStringList{"began", "updated", "moved", "ended"}));
    seen.clear();
    // The button covers 200 to 260 in both directions, so this tap lands on it and must leave the
    // list empty.
    fingers.tap({230, 230});
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(TouchRecognizerTest, AMoveFailsItWhenAskedButIsStillReported) {
    recognizer->failedWhenMove = true;
    const int finger = fingers.down({50, 50});
    fingers.move(finger, {70, 50});
    // The finger is still down here, so the failure comes from the move and not from lifting.
    EXPECT_EQ(recognizer->state(), ui::GestureRecognizerState::Failed);
    EXPECT_EQ(seen, (QStringList{"began", "moved"}));
    fingers.up(finger, {70, 50});
    // The argument is ignored by canPrevent, which just returns the flag, so the recognizer can
    // stand in for another one.
    EXPECT_FALSE(recognizer->canPrevent(*recognizer));
    recognizer->preventGesture = true;
    EXPECT_TRUE(recognizer->canPrevent(*recognizer));
}

// Wires a pinch on one picture to the shared overlay and collects both its blocks and its
// notifications in one list, which makes their relative order visible.
class ZoomOverlayTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> window = ui::make<ui::View>(Rect(0, 0, 400, 800));
    std::shared_ptr<ui::ImageView> picture = ui::make<ui::ImageView>();
    std::shared_ptr<ui::ImageView> other = ui::make<ui::ImageView>();
    std::shared_ptr<ui::PinchGestureRecognizer> pinch = std::make_shared<ui::PinchGestureRecognizer>();
    // Declared after window and clock because its initialiser uses both.
    ui::TouchInjector fingers{ui::EventDispatcher::create(window), clock.clock()};
    ImageZoomOverlay& overlay = ImageZoomOverlay::shared();
    QStringList events;
    foundation::ObserverToken started, ended;

    void SetUp() override {
        picture->setFrame(Rect(100, 200, 200, 100));
        other->setFrame(Rect(100, 500, 200, 100));
        picture->setUserInteractionEnabled(true);
        window->addSubview(picture);
        window->addSubview(other);
        picture->addGestureRecognizer(pinch);
        // The overlay does not listen to the pinch by itself in this setup; the action hands it
        // each state change together with the picture.
        pinch->addAction([this](ui::GestureRecognizer& r) { overlay.gestureStateChanged(r, picture); });
        overlay.setWindowOverride(window);
        overlay.beginZoom = [this] { events << "begin"; };
        overlay.endZoom = [this] { events << "end"; };
        auto& center = foundation::NotificationCenter::defaultCenter();
        started = center.addObserver(ImageZoomOverlay::startedZoomNotification, [this](const auto&) { events << "started"; });
        ended = center.addObserver(ImageZoomOverlay::endedZoomNotification, [this](const auto&) { events << "ended"; });
    }
    // The blocks and observers capture this fixture, while the shared overlay and the default
    // notification center outlive it. Leaving them attached would let a later test call into a
    // destroyed object.
    void TearDown() override {
        auto& center = foundation::NotificationCenter::defaultCenter();
        center.removeObserver(started);
        center.removeObserver(ended);
        overlay.beginZoom = nullptr;
        overlay.endZoom = nullptr;
    }
};

TEST_F(ZoomOverlayTest, ACopyFollowsThePinchAndShrinksBackWhenOneFingerLeaves) {
    // The fingers start 40 points apart and move 8 points outward per step, ending at 140 and 260.
    // That is 120 points, three times the starting distance.
    const int a = fingers.down({180, 250}), b = fingers.down({220, 250});
    for (int step = 1; step <= 5; ++step) {
        fingers.move(a, {180.0 - 8 * step, 250});
        fingers.move(b, {220.0 + 8 * step, 250});
        // Time advances between steps so that the moves do not all happen at one instant.
        clock.advance(0.02);
    }
    ASSERT_TRUE(overlay.isHandlingGesture());
    // The original is hidden while the copy stands in for it, so the picture is not seen twice.
    EXPECT_TRUE(picture->isHidden());
    EXPECT_EQ(overlay.startingRect(), Rect(100, 134, 200, 100));
    ASSERT_NE(overlay.currentImageView(), nullptr);
    // Held on to so its superview can still be checked after the overlay has finished with it.
    const auto copy = overlay.currentImageView();
    EXPECT_GT(copy->frame().size.width, 200);
    // A second picture is ignored meanwhile and stays visible.
    overlay.gestureStateChanged(*pinch, other);
    EXPECT_FALSE(other->isHidden());

    fingers.up(b, {260, 250});  // one finger left: shrink back at once
    EXPECT_TRUE(overlay.isAnimatingReset());
    // Lets the shrinking animation run out before the second finger is lifted.
    clock.advance(0.25);
    fingers.up(a, {140, 250});
    EXPECT_FALSE(overlay.isHandlingGesture());
    EXPECT_FALSE(picture->isHidden());
    EXPECT_EQ(copy->superview(), nullptr);
    // Each block comes before its matching notification, and each entry appears once although a
    // second picture was offered and the fingers left separately.
    EXPECT_EQ(events, (QStringList{"begin", "started", "end", "ended"}));
}

TEST_F(ZoomOverlayTest, PinchingInNeverMakesTheCopySmaller) {
    // The distance falls from 160 to 60 points, a ratio of 0.375, yet the copy must keep the
    // picture's full 200 × 100.
    const int a = fingers.down({120, 250}), b = fingers.down({280, 250});
    for (int step = 1; step <= 5; ++step) {
        fingers.move(a, {120.0 + 10 * step, 250});
        fingers.move(b, {280.0 - 10 * step, 250});
        clock.advance(0.02);
    }
    ASSERT_NE(overlay.currentImageView(), nullptr);
    EXPECT_EQ(overlay.currentImageView()->frame().size, ui::Size(200, 100));
    fingers.up(a, {170, 250});
    fingers.up(b, {230, 250});
    // Both fingers are already up; the reset still needs this time before the overlay counts as
    // idle.
    clock.advance(0.25);
    EXPECT_FALSE(overlay.isHandlingGesture());
}

}  // namespace
}  // namespace velkaro
