/*
 * Plays finger sequences on a Control through an injected dispatcher and checks which control
 * events come out, in which order. The fixture registers one action for each touch event, and each
 * action appends its own bit to a shared list, so a test compares the whole sequence instead of
 * counting calls. Injector and dispatcher work on the same small view tree, and time comes from a
 * virtual clock. Other tests call the control directly to check its state bits, its target
 * bookkeeping and its precedence over a superview's tap recognizer.
 */
#include "platform/ui/controls/control.h"

#include "platform/foundation/clock.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class ControlTest : public ::testing::Test {
protected:
    ControlTest() {
        root->addSubview(control);
        // Doubling walks the bits 1, 2, 4 up to 256, so nine actions are registered. The bit is
        // captured by value because the loop variable is gone when the action runs. Value and
        // editing events are not recorded.
        for (unsigned bit = ControlEventTouchDown; bit <= ControlEventTouchCancel; bit <<= 1)
            control->addAction([this, bit](Control&) { events.push_back(bit); }, bit);
    }

    // Declared first, so the virtual clock is in place before the views and the injector are
    // built, and outlives them.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, 390, 844));
    std::shared_ptr<Control> control = ui::make<Control>(Rect(100, 100, 100, 50));
    std::shared_ptr<EventDispatcher> dispatcher = EventDispatcher::create(root);
    TouchInjector fingers{dispatcher, clock.clock()};
    std::vector<unsigned> events;
};

TEST_F(ControlTest, EventValuesAreThePlatformBits) {
    EXPECT_EQ(ControlEventTouchDown, 1u);
    EXPECT_EQ(ControlEventTouchUpInside, 64u);
    EXPECT_EQ(ControlEventTouchCancel, 256u);
    EXPECT_EQ(ControlEventValueChanged, 4096u);
    // 1 + 2 + 16 = 19: the events combine as a mask, with no bits shared between them.
    EXPECT_EQ(ControlEventTouchDown | ControlEventTouchDownRepeat | ControlEventTouchDragEnter, 19u);
    // 32 + 64 + 128 + 256 = 480.
    EXPECT_EQ(ControlEventTouchDragExit | ControlEventTouchUpInside | ControlEventTouchUpOutside | ControlEventTouchCancel, 480u);
}

TEST_F(ControlTest, TapSendsDownThenUpInsideAndHighlightsMeanwhile) {
    int id = fingers.down({150, 125});
    EXPECT_TRUE(control->isHighlighted());
    EXPECT_EQ(control->state(), unsigned(ControlStateHighlighted));
    fingers.up(id, {150, 125});
    EXPECT_FALSE(control->isHighlighted());
    EXPECT_EQ(events, (std::vector<unsigned>{ControlEventTouchDown, ControlEventTouchUpInside}));
}

TEST_F(ControlTest, DragOutAndReleaseSendsExitAndUpOutside) {
    int id = fingers.down({150, 125});
    fingers.move(id, {160, 125});
    // The control ends at y 150 and the margin adds 70, so the finger counts as inside up to about
    // 220. A move to 400 crosses that edge and sends two events, the exit first and then a drag
    // outside.
    fingers.move(id, {150, 400});
    EXPECT_FALSE(control->isHighlighted());
    fingers.move(id, {150, 420});
    fingers.up(id, {150, 420});
    EXPECT_EQ(events, (std::vector<unsigned>{ControlEventTouchDown, ControlEventTouchDragInside, ControlEventTouchDragExit,
                                             ControlEventTouchDragOutside, ControlEventTouchDragOutside,
                                             ControlEventTouchUpOutside}));
}

TEST_F(ControlTest, DragBackInsideTheMarginCountsAsInside) {
    int id = fingers.down({150, 125});
    fingers.move(id, {150, 400});
    // y is 219, below the control's own bounds but one point short of the margin's end. The return
    // sends the enter before the drag, and the release there still counts as up inside.
    fingers.move(id, {150, 100 + 50 + Control::dragMargin - 1});
    fingers.up(id, {150, 100 + 50 + Control::dragMargin - 1});
    EXPECT_EQ(events, (std::vector<unsigned>{ControlEventTouchDown, ControlEventTouchDragExit, ControlEventTouchDragOutside,
                                             ControlEventTouchDragEnter, ControlEventTouchDragInside,
                                             ControlEventTouchUpInside}));
}

TEST_F(ControlTest, RepeatedTapsAndCancelsHaveTheirEvents) {
    // The second touch of a double tap sends the plain down as well as the repeat, in that order.
    fingers.tap({150, 125}, 2);
    EXPECT_EQ(events, (std::vector<unsigned>{ControlEventTouchDown, ControlEventTouchUpInside, ControlEventTouchDown,
                                             ControlEventTouchDownRepeat, ControlEventTouchUpInside}));
    events.clear();
    // The pause separates the next touch from the double tap; the list expected below holds no
    // repeat event.
    fingers.wait(1);
    int id = fingers.down({150, 125});
    fingers.cancel(id, {150, 125});
    EXPECT_EQ(events, (std::vector<unsigned>{ControlEventTouchDown, ControlEventTouchCancel}));
}

TEST_F(ControlTest, DisabledControlSendsNothing) {
    control->setEnabled(false);
    // A disabled control can still be selected, and state() reports both bits together: 2 | 4 = 6.
    control->setSelected(true);
    EXPECT_EQ(control->state(), unsigned(ControlStateDisabled | ControlStateSelected));
    fingers.tap({150, 125});
    EXPECT_TRUE(events.empty());
}

struct Target {
    void tapped(Control&) { ++taps; }
    void changed(Control&) { ++changes; }
    int taps = 0;
    int changes = 0;
};

TEST_F(ControlTest, TargetsAreListedPerEventAndHeldWeakly) {
    auto target = std::make_shared<Target>();
    auto other = std::make_shared<Target>();
    control->addTarget(target, &Target::tapped, ControlEventTouchUpInside, "tapped:");
    // One entry serves two events, so it is listed under either of them.
    control->addTarget(target, &Target::changed, ControlEventValueChanged | ControlEventTouchUpInside, "changed:");
    control->addTarget(other, &Target::tapped, ControlEventTouchDown, "tapped:");
    // The first target has two entries but is listed once.
    EXPECT_EQ(control->allTargets().size(), 2u);
    EXPECT_EQ(control->actionsForTarget(target, ControlEventTouchUpInside), (QStringList{"tapped:", "changed:"}));
    EXPECT_EQ(control->actionsForTarget(target, ControlEventValueChanged), (QStringList{"changed:"}));
    EXPECT_TRUE(control->actionsForTarget(other, ControlEventTouchUpInside).isEmpty());

    control->sendActions(ControlEventTouchUpInside);
    EXPECT_EQ(target->taps, 1);
    EXPECT_EQ(target->changes, 1);

    // Only this event is taken from the target's entries. "tapped:" has no events left and goes,
    // while "changed:" stays for value changes.
    control->removeTarget(target, ControlEventTouchUpInside);
    EXPECT_EQ(control->actionsForTarget(target, ControlEventValueChanged), (QStringList{"changed:"}));
    EXPECT_TRUE(control->actionsForTarget(target, ControlEventTouchUpInside).isEmpty());

    // This drops the last strong reference, as the control holds targets weakly.
    other.reset();
    EXPECT_EQ(control->allTargets().size(), 1u);
    fingers.tap({150, 125});  // the gone target is skipped
    // Still 1 from the direct send: the entry that counted taps was removed above.
    EXPECT_EQ(target->taps, 1);
}

TEST_F(ControlTest, ControlKeepsItsTapFromTheSuperviewsRecognizer) {
    int rootTaps = 0;
    auto tap = std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++rootTaps; });
    GestureRecognizer::add(root, tap);
    // This point lies in the control, which is also within the root that owns the recognizer. The
    // control gets its up inside and the recognizer must not fire.
    fingers.tap({150, 125});
    EXPECT_EQ(rootTaps, 0);
    EXPECT_EQ(events.back(), ControlEventTouchUpInside);
    // Outside the control the same recognizer does fire, which shows that it was attached and
    // working during the first tap.
    fingers.tap({20, 20});
    EXPECT_EQ(rootTaps, 1);
}

}  // namespace
}  // namespace ui
