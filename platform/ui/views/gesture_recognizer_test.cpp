/*
 * Plays timed finger sequences against taps, pans, long presses, swipes, pinches and a raw-touch
 * recognizer and compares the states their actions report. The fixture builds a root with two
 * stacked views, sends input from a TouchInjector through an EventDispatcher, and runs on a
 * virtual clock, so waiting moves test time and needs no real delay. The views log their own
 * callbacks, which shows when a recognizer cancels or holds back their touches. Failed does not
 * run actions, so a gesture that was not recognized appears as an empty state list.
 */
#include "platform/ui/views/gesture_recognizer.h"

#include "platform/foundation/clock.h"
#include "platform/ui/gestures/long_press_gesture_recognizer.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/gestures/pinch_gesture_recognizer.h"
#include "platform/ui/views/responder_view.h"
#include "platform/ui/gestures/swipe_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Records the touch callbacks it gets.
class RecordingView : public ResponderView {
public:
    using ResponderView::ResponderView;
    void touchesBegan(const Touches&, const Event&) override { log.push_back("began"); }
    void touchesMoved(const Touches&, const Event&) override { log.push_back("moved"); }
    void touchesEnded(const Touches&, const Event&) override { log.push_back("ended"); }
    void touchesCancelled(const Touches&, const Event&) override { log.push_back("cancelled"); }
    std::vector<std::string> log;
};

class GestureTest : public ::testing::Test {
protected:
    GestureTest() {
        // The two views split the root at y = 400 without overlapping, so a touch's height decides
        // which one is hit.
        root->addSubview(target);
        root->addSubview(other);
    }

    template <class T>
    std::shared_ptr<T> add(std::vector<GestureRecognizerState>& states, const std::shared_ptr<View>& view = nullptr) {
        // The vector is captured by reference, so it has to outlive the recognizer's last action;
        // tests that loop remove the recognizer before their vector goes out of scope. Null as the
        // view means target.
        auto recognizer = std::make_shared<T>([&states](GestureRecognizer& r) { states.push_back(r.state()); });
        GestureRecognizer::add(view ? view : target, recognizer);
        return recognizer;
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, 390, 844));
    std::shared_ptr<RecordingView> target = ui::make<RecordingView>(Rect(0, 0, 390, 400));
    std::shared_ptr<RecordingView> other = ui::make<RecordingView>(Rect(0, 400, 390, 444));
    std::shared_ptr<EventDispatcher> dispatcher = EventDispatcher::create(root);
    TouchInjector fingers{dispatcher, clock.clock()};
};

using State = GestureRecognizerState;

struct TapCase {
    // What the recognizer asks for, then what the fingers give: {2, 1, 1, 1, false} wants two taps
    // and gets one.
    int tapsRequired, touchesRequired, taps, touches;
    bool recognized;
};

TEST_F(GestureTest, TapRecognizesTheRequiredTapsAndFingers) {
    const TapCase cases[] = {
        {1, 1, 1, 1, true}, {2, 1, 2, 1, true},  {2, 1, 1, 1, false}, {1, 2, 1, 2, true},
        {1, 2, 1, 1, false}, {1, 1, 1, 2, false}, {2, 3, 2, 3, true},  {3, 1, 2, 1, false},
        {5, 5, 5, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tapsRequired << "x" << c.touchesRequired << " given " << c.taps << "x" << c.touches);
        std::vector<State> states;
        auto tap = add<TapGestureRecognizer>(states);
        tap->setNumberOfTapsRequired(c.tapsRequired);
        tap->setNumberOfTouchesRequired(c.touchesRequired);
        fingers.tap({100, 100}, c.taps, c.touches);
        // Lets a recognizer still waiting for another tap time out, so the Possible check below
        // sees it settled.
        fingers.wait(1);
        EXPECT_EQ(states, c.recognized ? std::vector{State::Recognized} : std::vector<State>{});
        EXPECT_EQ(tap->state(), State::Possible);
        // Otherwise it would compete with the next case's recognizer and write into a vector that
        // is gone.
        GestureRecognizer::remove(target, tap);
    }
}

TEST_F(GestureTest, TapReportsItsFingersAndFailsWhenTheyWander) {
    std::vector<State> states;
    auto tap = add<TapGestureRecognizer>(states);
    tap->setNumberOfTouchesRequired(2);
    std::vector<Point> seen;
    tap->addAction([&](GestureRecognizer& r) {
        // other starts 400 points down the root, so the finger at (10, 20) is seen at (10, -380).
        for (std::size_t i = 0; i < r.numberOfTouches(); ++i) seen.push_back(r.locationOfTouch(i, other.get()));
    });
    fingers.tap({{10, 20}, {300, 30}});
    EXPECT_EQ(seen, (std::vector<Point>{{10, -380}, {300, -370}}));

    fingers.pan({100, 100}, {130, 100}, 0.1, 3, 2);
    EXPECT_EQ(states.size(), 1u);
}

TEST_F(GestureTest, SingleTapWaitsForTheDoubleTapToFail) {
    std::vector<State> single, twice;
    auto singleTap = add<TapGestureRecognizer>(single);
    auto doubleTap = add<TapGestureRecognizer>(twice);
    doubleTap->setNumberOfTapsRequired(2);
    singleTap->requireToFail(doubleTap);

    fingers.tap({50, 50});
    // Recognized at the lift but parked, because the double tap is still undecided while it waits
    // for a second tap.
    EXPECT_TRUE(single.empty());
    EXPECT_EQ(target->log, (std::vector<std::string>{"began"}));  // the end waits as well
    // Just past the longest gap between taps: the double tap fails, which lets the parked single
    // tap go through. Its cancel reaches the view before the held end could be released, hence
    // cancelled and not ended.
    fingers.wait(TapGestureRecognizer::maximumTapInterval + 0.01);
    EXPECT_EQ(single, std::vector{State::Recognized});
    EXPECT_TRUE(twice.empty());
    EXPECT_EQ(target->log, (std::vector<std::string>{"began", "cancelled"}));

    single.clear();
    // Now the double tap succeeds, and the single tap that required its failure fails without a
    // report.
    fingers.tap({50, 50}, 2);
    fingers.wait(1);
    EXPECT_TRUE(single.empty());
    EXPECT_EQ(twice, std::vector{State::Recognized});
}

TEST_F(GestureTest, WithoutRequireToFailTheFirstTapWinsAndDelaysNothing) {
    std::vector<State> single, twice;
    add<TapGestureRecognizer>(single)->setCancelsTouchesInView(false);
    auto doubleTap = add<TapGestureRecognizer>(twice);
    doubleTap->setNumberOfTapsRequired(2);
    doubleTap->setDelaysTouchesEnded(false);
    // The single tap is recognized at the first lift and fails the double tap, which starts over
    // with the second tap and loses again.
    fingers.tap({50, 50}, 2);
    fingers.wait(1);
    EXPECT_EQ(single, (std::vector{State::Recognized, State::Recognized}));
    EXPECT_TRUE(twice.empty());
    EXPECT_EQ(target->log, (std::vector<std::string>{"began", "ended", "began", "ended"}));
}

TEST_F(GestureTest, CancelsTouchesInViewDecidesWhatTheViewSees) {
    for (bool cancels : {true, false}) {
        target->log.clear();
        std::vector<State> states;
        auto pan = add<PanGestureRecognizer>(states);
        pan->setCancelsTouchesInView(cancels);
        fingers.pan({100, 100}, {100, 200}, 0.2, 4);
        EXPECT_EQ(states.back(), State::Ended);
        // Recognizers get a touch before the view does, so a cancelling pan takes over within the
        // first of the four moves and the view logs no move at all.
        auto expected = cancels ? std::vector<std::string>{"began", "cancelled"}
                                : std::vector<std::string>{"began", "moved", "moved", "moved", "moved", "ended"};
        EXPECT_EQ(target->log, expected) << cancels;
        GestureRecognizer::remove(target, pan);
    }
}

TEST_F(GestureTest, PanReportsTranslationAndVelocityInAnyView) {
    std::vector<State> states;
    auto pan = add<PanGestureRecognizer>(states);
    other->setTransform(AffineTransform::scale(2, 2));
    std::vector<Point> translations;
    Point velocity;
    pan->addAction([&](GestureRecognizer&) {
        translations.push_back(pan->translation(nullptr));
        velocity = pan->velocity(other.get());
    });
    // Moves (60, -80) in half a second, which is (120, -160) points per second in the root and
    // half of that in other.
    fingers.pan({100, 100}, {160, 20}, 0.5, 5);
    EXPECT_EQ(states, (std::vector{State::Began, State::Changed, State::Changed, State::Changed, State::Changed, State::Ended}));
    EXPECT_EQ(translations.back(), (Point{60, -80}));
    EXPECT_NEAR(velocity.x, 60, 1e-6);  // 120 pt/s in the root, halved in the doubled view
    EXPECT_NEAR(velocity.y, -80, 1e-6);

    // Runs after the recording action because actions go in the order they were added, so each
    // translation is read before it is set back to zero.
    pan->addAction([](GestureRecognizer& r) {
        static_cast<PanGestureRecognizer&>(r).setTranslation({}, nullptr);
    });
    translations.clear();
    // Steps of 10 points: the first is too short to begin, so the first report carries 20.
    fingers.pan({100, 100}, {100, 150}, 0.5, 5);
    // Each report counts from the one before: the pan begins past the hysteresis, the lift adds nothing.
    EXPECT_EQ(translations, (std::vector<Point>{{0, 20}, {0, 10}, {0, 10}, {0, 10}, {0, 0}}));
}

TEST_F(GestureTest, PanHonoursTheTouchCountsAndDoesNotJumpWhenFingersJoin) {
    std::vector<State> states;
    auto pan = add<PanGestureRecognizer>(states);
    pan->setMinimumNumberOfTouches(2);
    fingers.pan({100, 100}, {100, 200}, 0.2, 4, 1);
    EXPECT_TRUE(states.empty());

    pan->setMinimumNumberOfTouches(1);
    int first = fingers.down({100, 100});
    fingers.wait(0.1);
    fingers.move(first, {100, 130});
    int second = fingers.down({200, 300});
    EXPECT_EQ(pan->translation(nullptr), (Point{0, 30}));
    fingers.wait(0.1);
    // One of two fingers moving 20 points moves their centroid by 10, so 30 becomes 40.
    fingers.move(second, {200, 320});
    EXPECT_EQ(pan->translation(nullptr), (Point{0, 40}));
    fingers.up(first, {100, 130});
    fingers.up(second, {200, 320});
    EXPECT_EQ(states.back(), State::Ended);
}

TEST_F(GestureTest, LongPressNeedsItsDurationAndStillFingers) {
    struct Case {
        double hold, moveBy;
        std::vector<State> expected;
    };
    // The default duration lies between 0.4 and 0.6 seconds; the last row lasts long enough but
    // wanders 30 points.
    const Case cases[] = {
        {0.6, 0, {State::Began, State::Ended}},
        {0.4, 0, {}},
        {0.6, 30, {}},
    };
    for (const auto& c : cases) {
        std::vector<State> states;
        auto press = add<LongPressGestureRecognizer>(states);
        if (c.moveBy > 0) {
            fingers.pan({100, 100}, {100 + c.moveBy, 100}, c.hold, 3);
        } else {
            fingers.hold({{100, 100}}, c.hold);
        }
        EXPECT_EQ(states, c.expected) << c.hold << " " << c.moveBy;
        GestureRecognizer::remove(target, press);
    }
}

class Together : public GestureRecognizerDelegate {
public:
    bool shouldRecognizeSimultaneously(GestureRecognizer&, GestureRecognizer&) override { return true; }
};

TEST_F(GestureTest, ZeroDurationLongPressRunsAlongsideAPanOnlyWhenAllowed) {
    for (bool together : {false, true}) {
        std::vector<State> pressStates, panStates;
        auto press = add<LongPressGestureRecognizer>(pressStates);
        // With no duration the press begins at touch-down, ahead of the pan, which it fails unless
        // both may run together.
        press->setMinimumPressDuration(0);
        auto pan = add<PanGestureRecognizer>(panStates);
        auto delegate = std::make_shared<Together>();
        // Setting it on one of the two is enough, as either delegate can allow the pair. The
        // recognizer holds it weakly, so the local keeps it alive.
        if (together) press->setDelegate(delegate);
        fingers.pan({100, 100}, {100, 200}, 0.2, 4);
        EXPECT_EQ(pressStates.front(), State::Began);
        EXPECT_EQ(pressStates.back(), State::Ended);
        EXPECT_EQ(panStates.empty(), !together);
        GestureRecognizer::remove(target, press);
        GestureRecognizer::remove(target, pan);
    }
}

TEST_F(GestureTest, SwipeNeedsDirectionDistanceAndSpeed) {
    struct Case {
        unsigned direction;
        Point to;
        double duration;
        bool recognized;
    };
    // Directions are bit flags and may be combined. The last two rows fail on speed and on angle:
    // 200 points in 2 seconds is 100 points per second where the first row has 1000, and the path
    // to (220, 220) runs at 45 degrees.
    const Case cases[] = {
        {SwipeDirectionRight, {300, 100}, 0.2, true},
        {SwipeDirectionLeft | SwipeDirectionRight, {0, 100}, 0.2, true},
        {SwipeDirectionRight, {0, 100}, 0.2, false},
        {SwipeDirectionUp, {100, 20}, 0.2, true},
        {SwipeDirectionDown, {100, 300}, 0.2, true},
        {SwipeDirectionRight, {300, 100}, 2.0, false},
        {SwipeDirectionRight, {220, 220}, 0.2, false},
    };
    for (const auto& c : cases) {
        std::vector<State> states;
        auto swipe = add<SwipeGestureRecognizer>(states);
        swipe->setDirection(c.direction);
        fingers.pan({100, 100}, c.to, c.duration, 10);
        EXPECT_EQ(states, c.recognized ? std::vector{State::Recognized} : std::vector<State>{}) << c.to.x << "," << c.to.y;
        GestureRecognizer::remove(target, swipe);
    }
}

TEST_F(GestureTest, PinchReportsScaleAndVelocityAndOutlivesALiftedFinger) {
    std::vector<State> states;
    auto pinch = add<PinchGestureRecognizer>(states);
    double lastScale = 0, lastVelocity = 0;
    pinch->addAction([&](GestureRecognizer&) {
        lastScale = pinch->scale();
        lastVelocity = pinch->velocity();
    });
    // The span doubles from 100 to 200, so the scale gains 1 in 0.5 seconds, a velocity of 2 per
    // second.
    fingers.pinch({200, 200}, 100, 200, 0.5, 5);
    EXPECT_EQ(states.front(), State::Began);
    EXPECT_EQ(states.back(), State::Ended);
    EXPECT_DOUBLE_EQ(lastScale, 2);
    EXPECT_NEAR(lastVelocity, 2, 1e-9);  // one doubling in half a second

    states.clear();
    int left = fingers.down({150, 200});
    int right = fingers.down({250, 200});
    fingers.wait(0.1);
    fingers.move(left, {100, 200});
    // Lifting one finger leaves the pinch running; it ends with the last one.
    fingers.up(right, {250, 200});
    EXPECT_EQ(states.back(), State::Changed);
    EXPECT_EQ(pinch->numberOfTouches(), 1u);
    fingers.up(left, {100, 200});
    EXPECT_EQ(states.back(), State::Ended);
}

// Reports raw touches the moment they happen and never stands in anyone's way.
class RawTouches : public GestureRecognizer {
public:
    RawTouches() { setCancelsTouchesInView(false); }
    bool isContinuous() const override { return true; }
    // This half keeps the recognizer from failing its peers, canBePrevented keeps peers from
    // failing it; running side by side needs both.
    bool canPrevent(const GestureRecognizer&) const override { return false; }
    bool canBePrevented(const GestureRecognizer&) const override { return false; }
    void touchesBegan(const Touches&, const Event&) override { setState(GestureRecognizerState::Began); }
    void touchesEnded(const Touches&, const Event&) override { setState(GestureRecognizerState::Ended); }
};

TEST_F(GestureTest, RawTouchRecognizerNeitherPreventsNorIsPrevented) {
    std::vector<State> tapStates, rawStates;
    add<TapGestureRecognizer>(tapStates);
    auto raw = std::make_shared<RawTouches>();
    raw->addAction([&](GestureRecognizer& r) { rawStates.push_back(r.state()); });
    // Attached to the root, yet it gets touches on target, because ancestors' recognizers are
    // offered them too.
    GestureRecognizer::add(root, raw);
    fingers.tap({50, 50});
    fingers.wait(1);
    EXPECT_EQ(rawStates, (std::vector{State::Began, State::Ended}));
    EXPECT_EQ(tapStates, std::vector{State::Recognized});
}

TEST_F(GestureTest, DisablingOrRemovingARunningRecognizerCancelsIt) {
    std::vector<State> states;
    auto pan = add<PanGestureRecognizer>(states);
    int finger = fingers.down({100, 100});
    fingers.wait(0.1);
    fingers.move(finger, {100, 150});
    pan->setEnabled(false);
    // The cancel has already been reported; the rest of this sequence adds nothing, and the lift
    // brings the recognizer back to Possible.
    fingers.move(finger, {100, 200});
    fingers.up(finger, {100, 200});
    EXPECT_EQ(states, (std::vector{State::Began, State::Cancelled}));
    EXPECT_EQ(pan->state(), State::Possible);

    pan->setEnabled(true);
    states.clear();
    finger = fingers.down({100, 100});
    fingers.wait(0.1);
    fingers.move(finger, {100, 150});
    GestureRecognizer::remove(target, pan);
    fingers.up(finger, {100, 150});
    EXPECT_EQ(states, (std::vector{State::Began, State::Cancelled}));
    EXPECT_EQ(pan->view(), nullptr);
}

class Refuses : public GestureRecognizerDelegate {
public:
    bool gestureRecognizerShouldBegin(GestureRecognizer&) override { return false; }
    // Splits the two refusals by position: a touch at x = 300 is received but may not begin, one
    // at x = 50 is not received at all.
    bool shouldReceiveTouch(GestureRecognizer&, const Touch& touch) override { return touch.location(nullptr).x > 200; }
};

TEST_F(GestureTest, DelegateCanStopBeginningAndReceiving) {
    std::vector<State> states;
    auto tap = add<TapGestureRecognizer>(states);
    auto refuses = std::make_shared<Refuses>();
    tap->setDelegate(refuses);
    fingers.tap({300, 50});
    EXPECT_TRUE(states.empty());
    // The refused tap fails, so the view still gets its end and no cancel.
    EXPECT_EQ(target->log, (std::vector<std::string>{"began", "ended"}));

    target->log.clear();
    fingers.tap({50, 50});
    EXPECT_TRUE(tap->touches().empty());
    EXPECT_EQ(target->log, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(GestureTest, LocationIsDefinedBeforeAnyTouchAndRecognizersOfOtherViewsStayOut) {
    std::vector<State> states;
    auto tap = add<TapGestureRecognizer>(states, other);
    EXPECT_EQ(tap->location(nullptr), (Point{}));
    fingers.tap({50, 50});
    EXPECT_TRUE(states.empty());
    fingers.tap({50, 500});
    EXPECT_EQ(states.size(), 1u);
    // Read after the lift, so it comes from the touches remembered at the reset; y = 500 in the
    // root is 100 in other.
    EXPECT_EQ(tap->location(other.get()), (Point{50, 100}));
}

}  // namespace
}  // namespace ui
