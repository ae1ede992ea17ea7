/*
 * Plays scripted touches against a virtual clock and checks which tap closures run, and when. The
 * table and binding tests send touches through an event dispatcher to the view's recogniser and on
 * to its event, while the last test calls the event directly. The tests of bound views check that
 * binding twice leaves one recogniser and that a destroyed view is handled. Timers fire while a
 * test advances the clock, so the results don't depend on real time.
 */
#include "Velkaro/scenes/messages/conversation/tap_event.h"

#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/host_input.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/view.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A view whose touches feed a TapEvent through its recogniser, fingers given at clock times, and what
// fired when.
struct TapStage {
    // Declared first, so it is in place before the view, dispatcher and event are made and goes
    // only after them.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(ui::Rect(0, 0, 300, 300));
    std::shared_ptr<ui::EventDispatcher> events = ui::EventDispatcher::create(root);
    std::shared_ptr<TapEvent> tapEvent = std::make_shared<TapEvent>();
    // Built from tapEvent, so it must stay declared below it. Both share one event, which lets a
    // test set closures and times afterwards.
    std::shared_ptr<TapEventGestureRecognizer> recognizer = std::make_shared<TapEventGestureRecognizer>(tapEvent);
    QStringList fired;

    TapStage() { ui::GestureRecognizer::add(root, recognizer); }
    std::function<void()> note(const QString& what) {
        return [this, what] { fired << QStringLiteral("%1@%2").arg(what).arg(clock.clock().now()); };
    }
    // Takes an absolute time, while the clock takes a difference: with the clock at 0, a lift at
    // 0.7 advances it by 0.7. Timers due on the way run before the touch is delivered, which is
    // why a long press shows up as 0.5 there. Steps must therefore come in time order.
    void finger(ui::TouchPhase phase, double at, double x = 100, int id = 1) {
        clock.advance(at - clock.clock().now());
        events->handleTouch({.identifier = id, .phase = phase, .location = {x, 100}, .timestamp = at});
    }
};

// The closures a case sets besides the single and invalidated ones. They decide how many taps a
// run can reach through maxTaps: one for the first two, two for doubleTap, three for tripleTap,
// which sets the double closure as well.
enum class Closures { single, singleAndLong, doubleTap, tripleTap };

// One touch at an absolute time. The finger number becomes the touch identifier, so a second
// finger needs its own.
struct Step {
    ui::TouchPhase phase;
    double at;
    double x = 100;
    int finger = 1;
};

using ui::TouchPhase;

// Every case gets a fresh stage, so no timer or tap count carries over from the one before.
TEST(TapEventTest, TimingsTable) {
    struct Case {
        const char* name;
        Closures closures;
        bool waitToTapReleased;
        bool acceptsMultipleTaps;
        std::vector<Step> steps;
        QStringList fired;
    };
    const TouchPhase down = TouchPhase::Began, up = TouchPhase::Ended, move = TouchPhase::Moved;
    // Expected times come from the 0.3 s wait set below and the default 0.5 s long press. A short
    // tap down at 0 fires at 0.3, so the wait counts from the touch down; a finger lifted at 0.5
    // starts it again and fires at 0.8. Moving from x 100 to 110 equals the default allowance of
    // 10, and 110.5 exceeds it.
    const Case cases[] = {
        {"single fires on touch down", Closures::single, false, true, {{down, 0}, {up, 0.1}}, {"single@0"}},
        {"single waits for the lift", Closures::single, true, true, {{down, 0}, {up, 0.1}}, {"single@0.1"}},
        {"a move of exactly the allowance keeps the tap", Closures::single, true, true, {{down, 0}, {move, 0.05, 110}, {up, 0.1, 110}},
         {"single@0.1"}},
        {"a move beyond it drops the run", Closures::single, true, true, {{down, 0}, {move, 0.05, 110.5}, {up, 0.1, 110.5}},
         {"invalidated@0.05"}},
        {"a held finger gives the long press, not the tap", Closures::singleAndLong, true, true, {{down, 0}, {up, 0.7}}, {"long@0.5"}},
        {"two downs inside the wait give one double tap", Closures::doubleTap, true, true, {{down, 0}, {up, 0.05}, {down, 0.2}, {up, 0.25}},
         {"double@0.2"}},
        {"one short tap fires when the wait ends", Closures::doubleTap, true, true, {{down, 0}, {up, 0.05}}, {"single@0.3"}},
        {"a finger down past the wait starts it again at the lift", Closures::doubleTap, false, true, {{down, 0}, {up, 0.5}},
         {"single@0.8"}},
        {"no second tap waited for when the run says so", Closures::doubleTap, false, false, {{down, 0}, {up, 0.05}, {down, 0.1}, {up, 0.15}},
         {"single@0", "single@0.1"}},
        {"a second finger drops the run", Closures::doubleTap, true, true, {{down, 0}, {down, 0.05, 150, 2}, {up, 0.1}, {up, 0.1, 150, 2}},
         {"invalidated@0.05"}},
        {"the third down fires the triple at once, a fourth starts anew", Closures::tripleTap, true, true,
         {{down, 0}, {up, 0.05}, {down, 0.1}, {up, 0.15}, {down, 0.2}, {up, 0.25}, {down, 0.4}, {up, 0.45}}, {"triple@0.2", "single@0.7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TapStage stage;
        auto& event = *stage.tapEvent;
        event.invalidTime = 0.3;
        event.waitToTapReleased = c.waitToTapReleased;
        event.singleTap = stage.note("single");
        event.invalidated = stage.note("invalidated");
        if (c.closures == Closures::singleAndLong) event.longPressTap = stage.note("long");
        if (c.closures == Closures::doubleTap || c.closures == Closures::tripleTap) event.doubleTap = stage.note("double");
        if (c.closures == Closures::tripleTap) event.tripleTap = stage.note("triple");
        // Left unset when the case accepts more taps, so those cases also cover an absent closure
        // counting as yes.
        if (!c.acceptsMultipleTaps) event.acceptsMultipleTaps = [] { return false; };
        for (const auto& step : c.steps) stage.finger(step.phase, step.at, step.x, step.finger);
        // Goes well past the last step, so a pending wait or long press has fired and a stray late
        // one would show up in the list.
        stage.clock.advance(2);
        EXPECT_EQ(stage.fired, c.fired);
        // The recogniser never claims the touches.
        EXPECT_EQ(stage.recognizer->state(), ui::GestureRecognizerState::Possible);
        EXPECT_FALSE(stage.recognizer->cancelsTouchesInView());
    }
}

// The closures of the first binding carry names of their own, so one that survived the second
// binding would appear in the fired list.
TEST(TapEventTest, BindingPutsOneTapEventOnTheViewInPlaceOfItsPlainTapsAndAgainReplacesTheClosures) {
    foundation::ScopedVirtualClock clock;
    const auto view = ui::make<ui::View>(ui::Rect(0, 0, 300, 300));
    const auto events = ui::EventDispatcher::create(view);
    ui::GestureRecognizer::add(view, std::make_shared<ui::TapGestureRecognizer>());
    EXPECT_FALSE(hasTapEventRecognizer(view.get()));
    EXPECT_FALSE(hasTapEventRecognizer(nullptr));
    QStringList fired;
    bool wantsDouble = true;
    const auto note = [&](const QString& what) { return [&fired, what] { fired << what; }; };
    // Reads wantsDouble by reference, so the test can change the answer between runs without
    // binding again.
    const auto asks = [&](ui::View& asked) {
        EXPECT_EQ(&asked, view.get());
        return wantsDouble;
    };
    bindTapEvent(view, note("first single"), asks, note("first double"));
    bindTapEvent(view, note("single"), asks, note("double"));
    const auto recognizers = view->gestureRecognizers();
    // Stops the test on a wrong count, because front() below needs at least one recogniser.
    ASSERT_EQ(recognizers.size(), 1u);
    const auto bound = std::dynamic_pointer_cast<TapEventGestureRecognizer>(recognizers.front());
    ASSERT_TRUE(bound);
    EXPECT_TRUE(hasTapEventRecognizer(view.get()));
    EXPECT_FALSE(bound->cancelsTouchesInView());
    EXPECT_FALSE(bound->delaysTouchesEnded());

    // Unlike the stage's finger, this one takes the seconds since the previous step.
    const auto finger = [&](ui::TouchPhase phase, double after) {
        clock.advance(after);
        events->handleTouch({.identifier = 1, .phase = phase, .location = {100, 100}, .timestamp = clock.clock().now()});
    };
    const TouchPhase down = TouchPhase::Began, up = TouchPhase::Ended;
    finger(down, 0);
    finger(up, 0.05);
    // This second down comes 0.05 + 0.15 = 0.2 s after the first, inside the wait, so the double
    // fires before the lift.
    finger(down, 0.15);
    EXPECT_EQ(fired, QStringList{"double"});
    finger(up, 0.05);
    // A lone tap waits the bound 0.3 s for a second one.
    finger(down, 1);
    finger(up, 0.05);
    // Now 0.25 s after the touch down, still short of the wait; the next 0.1 s takes it past 0.3.
    clock.advance(0.2);
    EXPECT_EQ(fired, QStringList{"double"});
    clock.advance(0.1);
    EXPECT_EQ(fired, (QStringList{"double", "single"}));
    // No second tap wanted: the single fires at the lift.
    wantsDouble = false;
    finger(down, 1);
    EXPECT_EQ(fired.size(), 2);
    finger(up, 0.05);
    EXPECT_EQ(fired, (QStringList{"double", "single", "single"}));
}

// The closure given here always says yes, so the final no comes from the binding finding its view
// gone. That also requires the binding not to keep the view alive.
TEST(TapEventTest, ABoundViewThatIsGoneWantsNoSecondTap) {
    auto view = ui::make<ui::View>();
    bindTapEvent(view, [] {}, [](ui::View&) { return true; }, [] {});
    const auto recognizer = std::dynamic_pointer_cast<TapEventGestureRecognizer>(view->gestureRecognizers().front());
    ASSERT_TRUE(recognizer);
    // Held separately so that the event can still be asked after the view is destroyed.
    const auto tapEvent = recognizer->tapEvent();
    EXPECT_TRUE(tapEvent->acceptsMultipleTaps());
    view.reset();
    EXPECT_FALSE(tapEvent->acceptsMultipleTaps());
}

// The event goes while its wait runs: the timer fires into nothing.
TEST(TapEventTest, AGoneEventFiresNothing) {
    foundation::ScopedVirtualClock clock;
    int taps = 0;
    auto event = std::make_shared<TapEvent>();
    event->singleTap = [&taps] { ++taps; };
    // Adds two rather than one, so a failure tells which closure ran.
    event->doubleTap = [&taps] { taps += 2; };
    event->touchDown({0, 0});
    event->touchUp();
    EXPECT_TRUE(event->isWaitingForNextTap());
    // Drops the only owner in the test; a timer that kept the event alive would still raise the
    // count.
    event.reset();
    clock.advance(1);
    EXPECT_EQ(taps, 0);
}

}  // namespace
}  // namespace velkaro
