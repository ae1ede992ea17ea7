/*
 * Plays short scenes of lock screen cues on a stage with simulated fingers and a clock moved by
 * hand, and checks when a step ends, what is drawn and whether the lock opens. A test typically
 * pins a device profile, builds a stage from cues, starts it, fetches the shown screen, gives
 * input and pumps time. Cue "A" carries the settings under test, and the cue after it makes the
 * end of the step visible through the stage's current label. Table-driven tests rebuild device and
 * stage for each row, so no row inherits another's state. The screen registration is shared by the
 * whole suite, so a test that replaces it has to put it back.
 */
#include "Velkaro/scenes/lockscreen/os26/lock_screen_os26_scene_view_controller.h"

#include "Velkaro/chrome/chrome_overlay_makers.h"
#include "Velkaro/cues/device_family.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/lockscreen/glassclock/glass_clock.h"
#include "Velkaro/scenes/lockscreen/common/keypad_pop_animator.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/layout_engine.h"


#include <gtest/gtest.h>

#include <optional>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = LockScreenOS26SceneViewController;

class LockScreenOS26Test : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so what is registered here stays in force from
    // test to test.
    static void SetUpTestSuite() {
        installChromeOverlays();
        Screen::registerScreen();
    }
};

std::shared_ptr<Cue> lockCue(const QString& label, QStringList settings) {
    return makeCue(QStringLiteral("LockScreen"), label, settings);
}

// The share counts from the top edge: 0 is the top, 1 the bottom. In a window 844 points high,
// 0.76 lands at y = 641.44, inside the lowest quarter, which starts at 633.
ui::Point at(const ScreenStage& stage, double share) {
    const ui::Size size = stage.window()->bounds().size;
    return {size.width / 2, size.height * share};
}

// Seconds until the step of cue "A" ends, in steps of a hundredth; none within `longest`.
std::optional<double> secondsUntilTheStepEnds(ScreenStage& stage, double longest) {
    const QString first = QStringLiteral("A");
    // The small slack absorbs the rounding that builds up from adding 0.01 again and again, so the
    // check at `longest` itself is not lost.
    for (double waited = 0; waited <= longest + 1e-9; waited += 0.01) {
        // Checked before the clock moves, so a step that is already over gives 0 rather than 0.01.
        if (stage.current() != first) return waited;
        stage.pump(0.01);
    }
    return std::nullopt;
}

// Each key is followed by a hundredth of a second, the last one too. A caller that times the end
// of the step from the last key must add that hundredth back.
void pressKeys(ScreenStage& stage, const Screen& screen, const QString& digits) {
    for (const QChar digit : digits) {
        const auto key = screen.keypadView->keyButton(digit.digitValue());
        // The fingers work in window coordinates, so the middle of the key is converted from the
        // key's own space just before the tap.
        stage.fingers().tap(key->convertPoint({key->bounds().midX(), key->bounds().midY()}, stage.window().get()));
        stage.pump(0.01);
    }
}

// Switches off the automatic unlock, so that what happens in the step comes from the test's input
// and not from the delay running out. The list is taken by value, so the caller's settings stay as
// they were.
QStringList quiet(QStringList settings) {
    settings << setting("Disable Unlock", toggle(true));
    return settings;
}

// Each mode of the cue against the input it waits for: when the step ends after the first input (none:
// not within five seconds).
TEST_F(LockScreenOS26Test, EachModeEndsTheStepWhenAndHowItsInputSays) {
    const QStringList passcode = {setting("Use Passcode", toggle(true)), setting("Passcode", number(4021, 999999)),
                                  setting("Use 4 Digits Passcode", toggle(true))};
    struct Row {
        const char* name;
        const char* device;
        QStringList settings;
        // A negative share stands for an upward swipe instead of a tap.
        double tapAt;            // share of the height of the first tap
        QString keys;            // then typed on the keypad once it is up
        int touches;             // or as touches anywhere
        std::optional<double> ends;  // seconds after the last input
    };
    // The failed Face ID run has 208 frames, about 3.47 s at 60 a second. With the extra second on
    // the island phone the end comes at about 4.47 s, still inside the five seconds the test
    // waits.
    const double faceIDRun = 208 / 60.0;
    // Several rows are pairs around one rule. Shares 0.76 and 0.75 show that the quarter's own
    // edge does not count, and four touches against five show that the step ends 0.1 s after the
    // last digit unless a further touch ends it at once. Typing 9999 where the cue's code is 4021
    // still ends the step, since "Failed Passcode" is off in that row.
    const Row rows[] = {
        {"tap to continue off", "iPhone16,1", quiet({setting("Tap to continue", toggle(false))}), 0.9, {}, 0, std::nullopt},
        {"a tap in the lowest quarter", "iPhone16,1", quiet({}), 0.76, {}, 0, 0.0},
        {"a tap at three quarters", "iPhone14,2", quiet({}), 0.75, {}, 0, std::nullopt},
        {"Face ID alone keeps the quarter rule", "iPhone16,1", quiet({setting("Use FaceID", toggle(true))}), 0.5, {}, 0, std::nullopt},
        {"failed unlock without Face ID unlocks, then ends", "iPhone14,2", quiet({setting("Failed Unlock", toggle(true))}), 0.2, {}, 0, 0.5},
        {"failed Face ID on the island", "iPhone16,1", quiet({setting("Failed Unlock", toggle(true)), setting("Use FaceID", toggle(true))}),
         0.2, {}, 0, faceIDRun + 1.0},
        {"failed Face ID without an island", "iPhone14,2",
         quiet({setting("Failed Unlock", toggle(true)), setting("Use FaceID", toggle(true))}), 0.2, {}, 0, faceIDRun},
        {"failed swipe", "iPhone14,2", quiet({setting("Failed Unlock", toggle(true)), setting("Swipe to Unlock", toggle(true))}), -1, {}, 0,
         1.0},
        {"keys on the island", "iPhone16,1", quiet(passcode), 0.3, "4021", 0, 0.2},
        {"keys after Face ID", "iPhone16,1", quiet(passcode + QStringList{setting("Use FaceID", toggle(true))}), 0.3, "4021", 0, 1.0},
        {"keys without an island", "iPhone14,2", quiet(passcode), 0.3, "9999", 0, 0.0},
        {"touches", "iPhone14,2", quiet(passcode + QStringList{setting("Any Passcode", toggle(false))}), 0.3, {}, 4, 0.1},
        {"a touch past the last digit", "iPhone14,2", quiet(passcode + QStringList{setting("Any Passcode", toggle(false))}), 0.3, {}, 5, 0.0},
        {"a wrong code shakes and advances", "iPhone16,1",
         quiet(passcode + QStringList{setting("Failed Passcode", toggle(true)), setting("Advance After Passcode", toggle(true))}), 0.3, "1111", 0, 0.5},
        {"a wrong code shakes and stays", "iPhone16,1", quiet(passcode + QStringList{setting("Failed Passcode", toggle(true))}), 0.3, "1111", 0,
         std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Declared before the stage, so the profile is in force while the stage is built and is
        // released only after the stage has been destroyed.
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(row.device)));
        // Cue "B" is quiet too, so it stays put after "A" ends and can be checked at the end of
        // the row.
        ScreenStage stage({lockCue("A", row.settings), lockCue("B", quiet({}))}, Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        if (row.tapAt < 0) {
            const ui::Size size = stage.window()->bounds().size;
            // The stroke runs upwards over half the height of the window, from 0.8 to 0.3.
            stage.fingers().pan({size.width / 2, size.height * 0.8}, {size.width / 2, size.height * 0.3}, 0.15);
            stage.pump(0.01);
        } else {
            stage.fingers().tap(at(stage, row.tapAt));
            stage.pump(0.01);
        }
        // Only the passcode rows come here: the first tap has asked for the keypad, and the code
        // follows. Forty frames at 60 a second last 0.667 s, so the keypad is due at 0.333 s, and
        // the 0.01 s already pumped plus 0.35 s gets past that.
        if (!row.keys.isEmpty() || row.touches) {
            // With Face ID the keypad comes halfway through its 40 frames.
            stage.pump(screen->useFaceID ? 0.35 : 0.05);
            // Has to hold before any key is pressed, since the tap positions are worked out from
            // keys that must already be placed in the window.
            ASSERT_EQ(screen->keypadView->view()->superview(), screen->view());
            pressKeys(stage, *screen, row.keys);
            // These touches land high on the screen at a tenth of its height, so they test that a
            // touch counts as a digit wherever it falls.
            for (int touch = 0; touch < row.touches; ++touch) {
                stage.fingers().tap(at(stage, 0.1));
                stage.pump(0.01);
            }
            // The last input's own hundredth is part of the wait.
            if (row.ends && *row.ends > 0 && stage.current() == "A") {
                // The count starts after the hundredth pumped behind the last input, so an end due
                // at 0.2 s is measured as about 0.19 and gets 0.01 added. The tolerance of 0.021
                // allows two pump steps either way.
                const auto ends = secondsUntilTheStepEnds(stage, 5);
                ASSERT_TRUE(ends);
                EXPECT_NEAR(*ends + 0.01, *row.ends, 0.021);
                // The step has ended by now. Falling through would measure a second wait of 0 and
                // fail the row.
                continue;
            }
        }
        const auto ends = secondsUntilTheStepEnds(stage, 5);
        if (!row.ends) {
            // The streamed value is evaluated only when the expectation fails, that is when there
            // is a value, so the empty optional is never dereferenced.
            EXPECT_FALSE(ends) << *ends;
            continue;
        }
        // A row due at once measures 0 here, and 0.01 is still within the tolerance. The wider
        // 0.16 for a swipe covers the whole 0.15 s stroke plus one pump step.
        ASSERT_TRUE(ends);
        // A swipe is recognised partway through its 0.15 s.
        EXPECT_NEAR(*ends + 0.01, *row.ends, row.tapAt < 0 ? 0.16 : 0.021);
        EXPECT_EQ(stage.current(), "B");
    }
}

TEST_F(LockScreenOS26Test, FaceIDBringsTheKeypadHalfwayThroughTheFramesItLoaded) {
    // A failed recognition brings the keypad just as a successful one does; what differs is the
    // number of frames and so the moment it arrives.
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "failed" : "recognised");
        ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
        ScreenStage stage({lockCue("A", quiet({setting("Use Passcode", toggle(true)), setting("Use FaceID", toggle(true)),
                                                setting("Failed Unlock", toggle(failed))})),
                           makeCue("Instructions", "other")},
                          Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        stage.tap(at(stage, 0.3));
        const auto island = screen->host()->dynamicIslandImageView();
        const std::size_t frames = island->animationImages().size();
        EXPECT_EQ(frames, failed ? 208u : 40u);
        // The duration follows the number of frames loaded, so the frame rate stays the same for
        // both runs: 40 frames take 0.667 s and 208 take 3.467 s.
        EXPECT_DOUBLE_EQ(island->animationDuration(), frames / Screen::islandFramesPerSecond);
        EXPECT_TRUE(island->isAnimating());
        EXPECT_TRUE(screen->timeLabel->isHidden());
        const double half = frames / Screen::islandFramesPerSecond / 2;
        // The arrival is bracketed by two checks a tenth of a second apart. In the 40-frame run
        // the keypad must be absent after 0.183 s of pumping and present after 0.283 s.
        stage.pump(half - 0.15);
        EXPECT_EQ(screen->keypadView->view()->superview(), nullptr);
        stage.pump(0.1);
        ASSERT_EQ(screen->keypadView->view()->superview(), screen->view());
        // The keys spring out of the "5".
        for (const auto& key : screen->keypadView->keyButtons()) EXPECT_TRUE(key->layer()->animation(KeypadPopAnimator::mainKey));
        // The keypad's bottom is made at the low priority it ends at, once, beside its required upper bound.
        const auto placed = ui::constraintsInvolving(*screen->keypadView->view());
        EXPECT_EQ(std::count_if(placed.begin(), placed.end(), [](const auto& constraint) {
                      return constraint->priority() == 250 && constraint->constant() == -160;
                  }),
                  1);
        // Gives the keypad's entrance time to finish before the hint, the dots and the gap in the
        // status bar are read.
        stage.pump(1);
        EXPECT_EQ(screen->keypadEnterLabel->text(), stage.scene().player->language->swipeUpForFaceIDOrPasscode());
        // The cue leaves "Use 4 Digits Passcode" out, which gives six dots.
        EXPECT_EQ(screen->keypadDotsStackView->arrangedSubviews().size(), 6u);
        EXPECT_EQ(screen->host()->statusBarState().middleSpaceWidth, Screen::faceIDGapWidth);
    }
}

// The touches a performer gives to a passcode step: the stroke "Swipe to Unlock" waits for (a tap without
// it) brings the keypad, whole with its hint, and then each touch lands on the next key of the code until
// the step ends.
TEST_F(LockScreenOS26Test, TheAwaitedTouchesBringTheKeypadAndTypeTheCode) {
    struct Case {
        const char* device;
        bool swipe;
    };
    for (const Case& c : {Case{"iPhone16,1", true}, Case{"iPhone12,8", true}, Case{"iPhone16,1", false}}) {
        SCOPED_TRACE(std::string(c.device) + (c.swipe ? " swipe" : " tap"));
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(c.device)));
        ScreenStage stage({lockCue("A", {setting("Use Passcode", toggle(true)), setting("Passcode", number(2580, 999999)),
                                         setting("Use FaceID", toggle(true)), setting("Swipe to Unlock", toggle(c.swipe))}),
                           makeCue("Instructions", "other")},
                          Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto opening = screen->awaitedTouch();
        ASSERT_TRUE(opening);
        EXPECT_EQ(opening->kind, c.swipe ? AwaitedTouch::Kind::swipe : AwaitedTouch::Kind::tap);
        if (c.swipe) {
            // y grows downwards, so an upward stroke ends at a smaller y, and it must be smaller
            // by more than the distance the swipe recogniser asks for.
            EXPECT_LT(opening->end.y, opening->location.y - ui::SwipeGestureRecognizer::minimumDistance) << "up, far enough";
        }
        ASSERT_TRUE(stage.giveAwaitedTouch());
        // Nothing is pumped after the awaited touch: the keypad has to be in place, with its hint
        // at full alpha, by the time the call returns.
        ASSERT_EQ(screen->keypadView->view()->superview(), screen->view());
        EXPECT_EQ(screen->keypadEnterLabel->text(), screen->swipeUpHintText());
        EXPECT_DOUBLE_EQ(screen->keypadEnterLabel->alpha(), 1) << "pictured once it has come";
        const int digits = int(screen->keypadDotsStackView->arrangedSubviews().size());
        int touches = 0;
        // The second condition bounds the loop, so a step that refuses to end fails the count
        // instead of hanging the test. A step that ends too early fails the same count below.
        while (stage.current() == "A" && touches < digits) {
            const auto touch = screen->awaitedTouch();
            ASSERT_TRUE(touch) << touches;
            // The next digit is read from the entry itself, so the check does not depend on how
            // 2580 is laid out over the dots.
            const auto digit = screen->entry->awaitedDigit();
            ASSERT_TRUE(digit) << touches;
            const auto key = screen->keypadView->keyButton(*digit);
            // Converting to nullptr gives window coordinates, the space in which the awaited touch
            // states its location.
            EXPECT_TRUE(key->convertRect(key->bounds(), nullptr).contains(touch->location)) << touches;
            ASSERT_TRUE(stage.giveAwaitedTouch());
            ++touches;
        }
        EXPECT_EQ(touches, digits);
        EXPECT_FALSE(screen->awaitedTouch()) << "the code is in";
        // The screen stops asking for touches as soon as the code is in, while the step may still
        // need a moment to end.
        stage.pump(2);
        EXPECT_EQ(stage.current(), "other");
    }
}

TEST_F(LockScreenOS26Test, TheAutomaticUnlockWaitsForItsDelayAndGoesWithAnUpperTapOrPreloading) {
    struct Case {
        const char* name;
        QStringList settings;
        bool upperTap;
        bool preloading;
        bool opens;
    };
    const Case cases[] = {
        {"opens after the delay", {}, false, false, true},
        {"an upper tap cancels it", {}, true, false, false},
        {"Disable Unlock", {setting("Disable Unlock", toggle(true))}, false, false, false},
        {"preloading", {}, false, true, false},
        {"a passcode does not stop it", {setting("Use Passcode", toggle(true))}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone14,2")));
        ScreenStage stage({lockCue("A", c.settings + QStringList{setting("Delay before unlock", decimal(1.5))}), makeCue("Instructions", "other")},
                          Appearance::os27);
        // Set before the start, so that the flag already holds when the first step is set up.
        stage.scene().player->isPreloading = c.preloading;
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        // The delay of 1.5 s outlasts the start, so the lock is still closed here. The charging
        // test below expects a delay of 0.5 s to have run out by this same point, so a shorter
        // delay would break this check.
        EXPECT_FALSE(screen->run().unlocked);
        // Half the height is above the lowest quarter, so the tap cancels the unlock without
        // ending the step.
        if (c.upperTap) stage.tap(at(stage, 0.5));
        stage.pump(1);
        EXPECT_EQ(screen->run().unlocked, c.opens);
        // Opening the lock does not end the step, which goes on waiting for its tap.
        EXPECT_EQ(stage.current(), "A");
        if (!c.opens) continue;
        ASSERT_FALSE(screen->unlockImages.empty());
        // The padlock has to rest on the last picture of its opening sequence. Copies of a QImage
        // that share pixels have the same cache key, so this compares pictures without going
        // through the pixels.
        EXPECT_EQ(screen->topLockImageView->image().pixels().cacheKey(), screen->unlockImages.back().pixels().cacheKey());
    }
}

TEST_F(LockScreenOS26Test, TheTimedUnlockOfAFailedUnlockPlaysTheFailedIslandAndStaysLocked) {
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    ScreenStage stage({lockCue("A", {setting("Failed Unlock", toggle(true)), setting("Delay before unlock", decimal(0.5))}),
                       makeCue("Instructions", "other")},
                      Appearance::os26);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto island = screen->host()->dynamicIslandImageView();
    // The timed failure without Face ID has its own run of 46 frames, against 208 for a failed
    // Face ID and 40 for a recognised one.
    EXPECT_EQ(island->animationImages().size(), 46u);
    EXPECT_EQ(island->image().pixels().cacheKey(), island->animationImages().front().pixels().cacheKey());
    EXPECT_FALSE(screen->run().unlocked);
    // Far longer than the 46 frames last, so neither the end of the animation nor anything after
    // it may move the scene on.
    stage.pump(2);
    EXPECT_EQ(stage.current(), "A");
}

// The charging moment defers the automatic unlock until the banner has gone, on the island phone only;
// a tap drops the deferred unlock.
TEST_F(LockScreenOS26Test, ChargingDefersTheUnlockOnTheIslandPhone) {
    struct Case {
        const char* device;
        bool tap;
        bool deferred;
        bool opensLater;
    };
    for (const Case& c : {Case{"iPhone16,1", false, true, true}, Case{"iPhone16,1", true, true, false}, Case{"iPhone14,2", false, false, true}}) {
        SCOPED_TRACE(std::string(c.device) + (c.tap ? " tapped" : ""));
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(c.device)));
        ScreenStage stage({lockCue("A", {setting("Dynamic Island Charging", toggle(true)), setting("Delay before unlock", decimal(0.5))}),
                           makeCue("Instructions", "other")},
                          Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto banner = screen->host()->dynamicIslandChargingView();
        // A missing banner counts as not shown, which lets the phone without an island share this
        // check with the island phone.
        EXPECT_EQ(banner && !banner->isHidden(), c.deferred);
        // Where nothing defers it, the half-second unlock has already happened once the start
        // returns.
        EXPECT_EQ(screen->run().unlocked, !c.deferred);
        if (c.tap) stage.tap(at(stage, 0.4));
        // Long enough for the banner to go and the deferred unlock to follow. In the tapped row
        // the same wait shows that the unlock does not come back.
        stage.pump(4);
        EXPECT_EQ(screen->run().unlocked, c.opensLater);
        EXPECT_EQ(stage.current(), "A");
    }
}

// A shown bar is the short pill: 0.35 of the screen's width, in its middle.
TEST_F(LockScreenOS26Test, TheFakeHomeBarTakesItsSwitchOnFaceIDPhonesAndItsColourEverywhere) {
    const ui::Color gray = ui::Color::white(0.5);
    struct Case {
        const char* device;
        Appearance look;
        QStringList settings;
        bool hidden;
        ui::Color colour;
    };
    // "Custom" without a colour of its own and the unknown name "Mauve" both fall back to gray.
    // The last row has the switch on and still expects a hidden bar, yet the colour must be
    // applied, as it must be where the switch is off.
    const Case cases[] = {
        {"iPhone16,1", Appearance::os26, {setting("Fake Home Bar", toggle(true)), setting("Fake Home Bar Color", choice("Black"))}, false, ui::Color::black()},
        {"iPhone14,2", Appearance::os26, {setting("Fake Home Bar", toggle(false)), setting("Fake Home Bar Color", choice("White"))}, true, ui::Color::whiteColor()},
        {"iPhone14,2", Appearance::os27, {setting("Fake Home Bar", toggle(true)), setting("Fake Home Bar Color", choice("Custom"))}, false, gray},
        {"iPhone16,1", Appearance::mouse, {setting("Fake Home Bar", toggle(true)), setting("Fake Home Bar Color", choice("Mauve"))}, false, gray},
        {"iPhone12,8", Appearance::os26, {setting("Fake Home Bar", toggle(true)), setting("Fake Home Bar Color", choice("Black"))}, true, ui::Color::black()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.settings.join(u',').toStdString());
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(c.device)));
        ScreenStage stage({lockCue("A", quiet(c.settings)), makeCue("Instructions", "other")}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->fakeHomeBar->isHidden(), c.hidden);
        ASSERT_TRUE(screen->fakeHomeBar->backgroundColor());
        EXPECT_EQ(*screen->fakeHomeBar->backgroundColor(), c.colour);
        if (c.hidden) continue;
        // Measured in the window, since the bar's own bounds would say nothing about whether it
        // stands in the middle.
        const ui::Rect bar = screen->fakeHomeBar->convertRect(screen->fakeHomeBar->bounds(), stage.window().get());
        const double width = stage.window()->bounds().width();
        EXPECT_NEAR(bar.width(), width * 0.35, 1e-6);
        EXPECT_NEAR(bar.midX(), width / 2, 1e-6);
        EXPECT_NEAR(bar.height(), 5, 1e-6);
    }
}

// Red rises to the right and blue falls downwards, so different parts of the picture differ in
// colour. The values stay within a byte: the first pixel is (40, 90, 200) and the last (169, 90,
// 32).
QImage gradientWallpaper() {
    QImage wallpaper(390, 844, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < wallpaper.height(); ++y)
        for (int x = 0; x < wallpaper.width(); ++x) wallpaper.setPixel(x, y, qRgb(40 + x / 3, 90, 200 - y / 5));
    return wallpaper;
}

// Every glass render queued so far finishes on its worker and hands its picture back; a render that
// asks for another (a layout after the first picture) gets its turn in the next round.
void finishGlassRenders(ScreenStage& stage) {
    for (int round = 0; round < 4; ++round) {
        // The empty block relies on the queue running its work in order: it returns once
        // everything queued before it is done. Pumping zero seconds then lets the main side take
        // the pictures without moving the clock.
        GlassClock::renderQueue().sync([] {});
        stage.pump(0);
    }
}

// A glass view counts as shown when it is visible, has a picture and hangs in this screen's view.
// Any one of these alone could hold for glass that nobody sees.
bool glassShows(Screen& screen) {
    const auto& glass = screen.glassClock()->view();
    return !glass->isHidden() && !glass->image().isNull() && glass->superview() == screen.view();
}

// The set-up waits for the glass clock, which then stands in for the plain time; with the time hidden
// nothing is drawn. A second cue of the same screen finds the glass cached.
TEST_F(LockScreenOS26Test, TheGlassClockStandsInForTheTimeUnlessTheTimeIsHidden) {
    for (const bool hideTime : {true, false}) {
        SCOPED_TRACE(hideTime ? "time hidden" : "glass");
        ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
        ScreenStage stage({lockCue("A", quiet({setting("Hide Time on Lock Screen", toggle(hideTime))})), lockCue("B", quiet({}))},
                          Appearance::os26);
        // The root gets its wallpaper before the start, so the set-up of the first step already
        // finds it.
        stage.scene().root->setLockImage(gradientWallpaper());
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        finishGlassRenders(stage);
        if (hideTime) {
            // The plain label is transparent in both runs, so its alpha alone cannot tell them
            // apart; the glass check does.
            EXPECT_DOUBLE_EQ(screen->timeLabel->alpha(), 0);
            EXPECT_FALSE(glassShows(*screen));
            continue;
        }
        ASSERT_TRUE(glassShows(*screen));
        EXPECT_DOUBLE_EQ(screen->timeLabel->alpha(), 0);
        // The key begins with the displayed time, so glass drawn for another time has a different
        // key.
        EXPECT_TRUE(screen->glassClock()->key().startsWith(stage.scene().player->shortTime()));
        const QString key = screen->glassClock()->key();
        stage.next();
        ASSERT_EQ(stage.current(), "B");
        EXPECT_EQ(stage.shown<Screen>(), screen);
        EXPECT_EQ(screen->glassClock()->key(), key);
        // No renders are waited for after moving on: the glass from the first cue has to be
        // visible straight away under the unchanged key.
        EXPECT_FALSE(screen->glassClock()->view()->isHidden());
    }
}

// A step already under way when the performer moves on ends nothing of the next cue.
TEST_F(LockScreenOS26Test, LateDelayedWorkOfAnEndedStepEndsNoLaterCue) {
    struct Case {
        const char* name;
        const char* device;
        QStringList settings;
    };
    const Case cases[] = {
        {"0.5 s end after the unlock", "iPhone14,2", {setting("Failed Unlock", toggle(true))}},
        {"Face ID and the island unlock", "iPhone16,1", {setting("Failed Unlock", toggle(true)), setting("Use FaceID", toggle(true))}},
        {"0.5 s failed swipe", "iPhone14,2", {setting("Failed Unlock", toggle(true)), setting("Swipe to Unlock", toggle(true))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(c.device)));
        // The third cue gives late work somewhere to go: if it wrongly ended "B", the current
        // label would turn to "other".
        ScreenStage stage({lockCue("A", quiet(c.settings)), lockCue("B", quiet({})), makeCue("Instructions", "other")}, Appearance::os26);
        stage.start();
        ASSERT_TRUE(stage.shown<Screen>());
        if (c.settings.join(u',').contains("Swipe")) {
            const ui::Size size = stage.window()->bounds().size;
            stage.fingers().pan({size.width / 2, size.height * 0.8}, {size.width / 2, size.height * 0.3}, 0.15);
        } else {
            stage.fingers().tap(at(stage, 0.2));
        }
        // Short enough that the delayed end of "A" is still pending when the scene moves on.
        stage.pump(0.05);
        stage.next();
        ASSERT_EQ(stage.current(), "B");
        // Outlasts the slowest pending work, the failed Face ID run on the island with its extra
        // second, about 4.47 s.
        stage.pump(6);
        EXPECT_EQ(stage.current(), "B");
    }
}

// The clock's size by device: 1.25 on an iPhone 16 Pro, 1.268 on a phone of 1170 × 2532 pixels (not with
// the system font), else 1; from os27 on the height follows the digits' cap height. The phone stands upright.
TEST_F(LockScreenOS26Test, TheClockTakesItsDevicesScale) {
    struct Case {
        const char* device;
        Appearance look;
        bool systemFont;
        std::optional<double> scale;  // none: the os27 cap-height rule
    };
    const Case cases[] = {
        {"iPhone16,1", Appearance::os26, false, 1.0},     {"iPhone17,1", Appearance::os26, false, 1.25},
        {"iPhone14,2", Appearance::os26, false, 1.268},
        {"iPhone14,2", Appearance::os26, true, std::nullopt}, {"iPhone16,1", Appearance::os27, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + std::to_string(appearanceOrder(c.look)) + (c.systemFont ? " system font" : ""));
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(c.device)));
        ScreenStage stage({lockCue("A", quiet({setting("Always Use System Font", toggle(c.systemFont))})), makeCue("Instructions", "other")},
                          c.look);
        // Turned on its side first, so that finding it upright after the start proves the screen
        // turned it.
        ui::Device::current().setOrientation(ui::DeviceOrientation::LandscapeLeft);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        // The lock screen stands the phone upright.
        EXPECT_EQ(ui::Device::current().orientation(), ui::DeviceOrientation::Portrait);
        ASSERT_TRUE(screen->timeHeightConstraint);
        EXPECT_EQ(screen->usesPhone1170Layout(), QLatin1String(c.device) == "iPhone14,2" && !c.systemFont);
        if (c.scale) {
            // The scale multiplies a height of 80 and a font of 94 points: 1.25 gives 100 and
            // 117.5, and 1.268 gives 101.44 and 119.192.
            EXPECT_NEAR(screen->timeHeightConstraint->constant(), 80 * *c.scale, 1e-9);
            EXPECT_NEAR(screen->timeLabel->font().pointSize(), 94 * *c.scale, 1e-9);
        } else if (c.systemFont) {
            // The system font leaves the time's area as the view build made it.
            EXPECT_NEAR(screen->timeHeightConstraint->constant(), 80, 1e-9);
        } else {
            EXPECT_NEAR(screen->timeHeightConstraint->constant(), screen->timeLabel->font().capHeight() * 1.1609666154016094 + 3, 1e-9);
        }
    }
}

// A screen built on the lock screen (notifications, alarms, now playing) keeps the common face: the 1170
// phone's own measures belong to the lock screen's key.
TEST_F(LockScreenOS26Test, AScreenBuiltOnItKeepsTheCommonClockOnThe1170Phone) {
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone14,2")));
    // Replaces the maker under the lock screen's key with one that builds the screen plainly,
    // without what the usual registration gives it.
    SceneScreenRegistry::registerScreen(Screen::sceneKey, [](Appearance) { return ui::make<Screen>(); });
    ScreenStage stage({lockCue("A", quiet({})), makeCue("Instructions", "other")}, Appearance::os26);
    stage.start();
    const auto screen = stage.shown<Screen>();
    // Put back before the assertion, because a failed ASSERT leaves the test at once and later
    // tests would then get the replaced maker.
    Screen::registerScreen();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->usesPhone1170Layout());
    // The same phone, look and font get the scale 1.268 in the test above; here the measures stay
    // at 94 and 80.
    EXPECT_NEAR(screen->timeLabel->font().pointSize(), 94, 1e-9);
    EXPECT_NEAR(screen->timeHeightConstraint->constant(), 80, 1e-9);
}

// What a step of a look shows of the screen: the veil over the black ground, and where the shortcut circles stand.
struct LookShown {
    QRgb ground = 0;
    ui::Rect leftCircle, rightCircle;
    bool operator==(const LookShown&) const = default;
};

// The screen serves os26 and later looks with one view: a scene whose later step is in another look prepares
// that step, and so builds the view, before its first step shows; each step still shows its own look.
TEST_F(LockScreenOS26Test, EachLooksStepShowsItsOwnVeilAndCirclesWhicheverLookTheViewWasBuiltIn) {
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    const Theme os26({setting("Appearance", choice("iOS 26"))}), os27({setting("Appearance", choice("iOS 27"))});
    // Every call plays its cues on a fresh stage, so the view is built anew, and `nexts` says how
    // many steps to move on before looking.
    const auto shownAt = [](CueList cues, int nexts) {
        ScreenStage stage(std::move(cues), Appearance::os26);
        stage.start();
        for (int step = 0; step < nexts; ++step) stage.next();
        const auto screen = stage.shown<Screen>();
        // A missing screen gives the default value. Two missing screens would compare equal, and
        // the ASSERT_NE on the reference looks catches that.
        if (!screen) return LookShown{};
        const auto window = stage.window().get();
        const QImage picture = stage.render();
        // The circles are converted to window coordinates because their own bounds would be the
        // same wherever they stood.
        return LookShown{picture.pixel(picture.width() / 2, picture.height() * 3 / 5),
                         screen->leftBlurSlideView->convertRect(screen->leftBlurSlideView->bounds(), window),
                         screen->rightBlurSlideView->convertRect(screen->rightBlurSlideView->bounds(), window)};
    };
    // The references come from scenes with a single look, where the view cannot have been built
    // for the other one.
    const LookShown own26 = shownAt({os26.cue, lockCue("A", quiet({})), makeCue("Instructions", "other")}, 0);
    const LookShown own27 = shownAt({os27.cue, lockCue("B", quiet({})), makeCue("Instructions", "other")}, 0);
    ASSERT_NE(own26, own27) << "the two looks differ in what this checks";
    // The appearance cues are not steps of their own: the start shows "A", and a single move on
    // reaches "B".
    const CueList both = {os26.cue, lockCue("A", quiet({})), os27.cue, lockCue("B", quiet({}))};
    EXPECT_EQ(shownAt(both, 0), own26);
    EXPECT_EQ(shownAt(both, 1), own27);
    const CueList reversed = {os27.cue, lockCue("B", quiet({})), os26.cue, lockCue("A", quiet({}))};
    EXPECT_EQ(shownAt(reversed, 0), own27);
    EXPECT_EQ(shownAt(reversed, 1), own26);
}

// Without a root the set-up goes on with empty wallpapers and no charging moment.
TEST_F(LockScreenOS26Test, ASetUpWithoutARootLeavesTheWallpapersEmptyAndGoesOn) {
    const auto screen = ui::make<Screen>();
    screen->loadViewIfNeeded();
    // A delay of 0 opens the lock within the set-up itself, so no clock is needed. Charging is
    // switched on to show that without a root it does not hold the unlock back.
    const auto cue = lockCue("A", {setting("Delay before unlock", decimal(0)), setting("Dynamic Island Charging", toggle(true))});
    screen->setupScene(cue->settingsByName(), cue);
    EXPECT_TRUE(screen->bgImageView->image().isNull());
    EXPECT_TRUE(screen->unlockBackgroundImageView->image().isNull());
    // It went on to its end: no delay, so the lock is open.
    EXPECT_TRUE(screen->run().unlocked);
}

}  // namespace
}  // namespace velkaro
