#pragma once

#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"
#include "platform/ui/views/window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro::testing {

// A maker in the screen registry for as long as this lives; the one before comes back after.
class ScopedScreenMaker {
public:
    ScopedScreenMaker(QString key, SceneScreenRegistry::Maker maker)
        : key_(std::move(key)), before_(SceneScreenRegistry::replaceMaker(key_, std::move(maker))) {}
    ~ScopedScreenMaker() { SceneScreenRegistry::replaceMaker(key_, std::move(before_)); }
    ScopedScreenMaker(const ScopedScreenMaker&) = delete;
    ScopedScreenMaker& operator=(const ScopedScreenMaker&) = delete;

private:
    QString key_;
    SceneScreenRegistry::Maker before_;
};

// Counts the device's vibrations for as long as this lives.
class ScopedVibrationCount {
public:
    ScopedVibrationCount() : before_(std::exchange(ScenePlayerViewController::vibrate(), [this] { ++count; })) {}
    ~ScopedVibrationCount() { ScenePlayerViewController::vibrate() = std::move(before_); }
    ScopedVibrationCount(const ScopedVibrationCount&) = delete;
    ScopedVibrationCount& operator=(const ScopedVibrationCount&) = delete;
    int count = 0;

private:
    std::function<void()> before_;
};

// A prepared scene played headless: the root in a window of the phone's screen on the virtual clock,
// with touches, keys and the next-step command as a performer gives them, and pictures of the screen.
class ScreenStage {
public:
    // The scene prepared in a look when one is given, so each cue gets that look's screen.
    explicit ScreenStage(CueList cues, std::optional<Appearance> look = std::nullopt)
        : scene_(std::move(cues), look),
          window_(scene_.showInWindow()),
          events_(ui::EventDispatcher::create(window_)),
          fingers_(events_, scene_.clock.clock()) {
        scene_.root->becomeFirstResponder();
    }

    // Plays the first cue and lets its screen come up.
    void start() {
        scene_.start();
        pump(1);
    }
    void pump(double seconds = 0) { foundation::pumpMainLoop(scene_.clock.clock(), seconds); }
    // Turns the main loop, the clock standing still, until done() holds: for what the main queue and the
    // workers still have to do, such as a page's load over a few turns. False when it has not held by then.
    bool turnUntil(const std::function<bool()>& done) {
        for (int turn = 0; turn < turnLimit; ++turn) {
            foundation::turnUntilQueuesIdle(scene_.clock.clock());
            if (done()) return true;
        }
        return false;
    }
    static constexpr int turnLimit = 1000;
    // Moves the clock on in steps until done() holds, each step once the workers have answered, so the
    // outcome is the same however loaded the machine is; false when limit seconds of the clock pass first.
    bool pumpUntil(const std::function<bool()>& done, double step, double limit) {
        return foundation::pumpMainLoopUntil(scene_.clock.clock(), done, step, limit);
    }

    template <class Screen = ScenePlayerViewController>
    std::shared_ptr<Screen> shown() const {
        return std::dynamic_pointer_cast<Screen>(scene_.root->currentViewController());
    }
    QString current() const { return scene_.current(); }

    // A tap on the middle of the view, as a finger gives it, then a tenth of a second.
    void tap(const ui::View& view) {
        const ui::Rect bounds = view.bounds();
        tap(view.convertPoint({bounds.midX(), bounds.midY()}, window_.get()));
    }
    void tap(ui::Point inWindow) {
        fingers_.tap(inWindow);
        pump(0.1);
    }
    // The touch the shown screen awaits, given as a finger gives it, then until its result has come;
    // false when the screen awaits none.
    bool giveAwaitedTouch() {
        const auto screen = shown();
        const auto touch = screen ? screen->awaitedTouch() : std::nullopt;
        if (!touch) return false;
        touch->give(fingers_);
        pump(touch->resultTime);
        return true;
    }
    // A hardware or remote key pressed and released, then a tenth of a second.
    void key(Qt::Key key) {
        events_->handleKey({.key = key, .pressed = true});
        events_->handleKey({.key = key, .pressed = false});
        pump(0.1);
    }
    // The performer's next-step command, and the next screen's arrival.
    void next() {
        scene_.root->goToNextStep();
        pump(1);
    }
    QImage render() const { return ui::OffscreenHost(window_).render(); }
    // Fingers for gestures beyond a tap (swipes, holds, several fingers).
    ui::TouchInjector& fingers() { return fingers_; }

    PreparedScene& scene() { return scene_; }
    const std::shared_ptr<ui::Window>& window() const { return window_; }

private:
    PreparedScene scene_;
    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<ui::EventDispatcher> events_;
    ui::TouchInjector fingers_;
};

// How a screen arrives at a cue: first in the scene, right after a cue of its own key (the same object
// set up again), or back after another screen was shown in between.
enum class Arrival { first, sameScreenAgain, backAfterAnother };

inline const char* arrivalName(Arrival arrival) {
    switch (arrival) {
    case Arrival::first: return "first";
    case Arrival::sameScreenAgain: return "same screen again";
    case Arrival::backAfterAnother: return "back after another screen";
    }
    return "";
}

// Runs check on the screen's cue in each arrival: the scene plays cueOf("A1"), cueOf("A2"), a screen
// of another key, cueOf("A3") and that other screen again, so every step has one after it. check gets
// the stage with that cue current; where it does not end the step itself, the next-step command does.
// The scene plays in the look given, else in the stage's own.
inline void forEachArrival(const std::function<std::shared_ptr<Cue>(const QString& label)>& cueOf,
                           const std::function<void(ScreenStage&, Arrival)>& check,
                           const QString& otherKey = QStringLiteral("Instructions"), std::optional<Appearance> look = std::nullopt) {
    const std::pair<Arrival, QString> steps[] = {
        {Arrival::first, QStringLiteral("A1")}, {Arrival::sameScreenAgain, QStringLiteral("A2")},
        {Arrival::backAfterAnother, QStringLiteral("A3")}};
    ScreenStage stage({cueOf(QStringLiteral("A1")), cueOf(QStringLiteral("A2")), makeCue(otherKey, QStringLiteral("other")),
                       cueOf(QStringLiteral("A3")), makeCue(otherKey, QStringLiteral("after"))},
                      look);
    stage.start();
    for (const auto& [arrival, label] : steps) {
        SCOPED_TRACE(arrivalName(arrival));
        if (arrival == Arrival::backAfterAnother) {
            ASSERT_EQ(stage.current(), QStringLiteral("other"));
            stage.next();
        }
        ASSERT_EQ(stage.current(), label);
        check(stage, arrival);
        if (stage.current() == label) stage.next();
    }
}

}  // namespace velkaro::testing
