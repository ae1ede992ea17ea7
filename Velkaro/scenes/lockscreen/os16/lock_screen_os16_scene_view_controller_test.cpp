/*
 * Runs the lock-screen scenes as a player would, on a simulated stage with its own device, look
 * and clock, and checks what the screen shows and when the step ends. A test picks a device,
 * stages LockScreen cues followed by a plain "Instructions" cue, then taps, drags or pumps time;
 * the step has ended once that last cue's label is current. The look given to the stage decides
 * which of the two registered screen classes is built, so one test body covers both through their
 * common base. Consecutive lock cues reuse the same screen object, which is why several tests
 * watch what carries over from cue to cue. Tests that need a status bar set a shared host maker
 * before building the stage and clear it straight after, so that order has to be kept.
 */
#include "Velkaro/scenes/lockscreen/os16/lock_screen_os16_scene_view_controller.h"

#include "Velkaro/chrome/chrome_player.h"
#include "Velkaro/chrome/chrome_test_support.h"
#include "Velkaro/chrome/device_cutout_view.h"
#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/chrome/status_bar_preview.h"
#include "Velkaro/cues/device_family.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/lockscreen/classic/lock_screen_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/common/lock_frames.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_assets.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_look.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/views/gesture_recognizer.h"

#include <QDir>

#include <functional>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// One lock-screen class on a phone it serves: the look that picks it and the device.
struct ScreenClass {
    // Shown in the trace of a failing check, and used for the name of the picture the first test
    // saves.
    const char* name;
    Appearance look;
    const char* device;
    // The scene key the look is expected to lead to. The stage is given only the look and the
    // device; tests read this field to know whether to expect the OS16 or the classic behaviour.
    QString key;
};

const ScreenClass os16Island{"OS16 on an island phone", Appearance::os16, "iPhone16,1", scene_keys::lockScreenOS16};
// The name speaks of the screen class, not of the look: os18 is listed under the same scene key as
// os16.
const ScreenClass os18Notch{"OS16 on a notched phone", Appearance::os18, "iPhone14,2", scene_keys::lockScreenOS16};
const ScreenClass classicNotch{"classic on a notched phone", Appearance::os15, "iPhone14,2", scene_keys::lockScreen};
const ScreenClass classicHomeButton{"classic on a home-button phone", Appearance::os13, "iPhone12,8", scene_keys::lockScreen};
// Has the look of the home-button entry above on another device, so LockScreenLook::forLook gives
// both the same passcodeKeypadAtOnce and any difference between them comes from the phone.
const ScreenClass classicIsland{"classic on an island phone", Appearance::os13, "iPhone16,1", scene_keys::lockScreen};

class LockScreenTest : public ::testing::Test {
protected:
    // Runs once, before the first test of this fixture. The LockFrames test at the end is a plain
    // TEST outside the fixture, so it gets none of this and registers the asset folder for itself.
    static void SetUpTestSuite() {
        LockScreenOS16SceneViewController::registerScreen();
        LockScreenSceneViewController::registerScreen();
    }
};

// A setting left out here is not the same as one switched off. On a screen reused from the cue
// before, some values then stay as they were, Face ID and Any Passcode for example, while a
// missing "Swipe to Unlock" counts as off.
std::shared_ptr<Cue> lockCue(const QString& label, QStringList settings) {
    return makeCue(QStringLiteral("LockScreen"), label, settings);
}

// The code 4021 typed with touches anywhere, or with anyPasscode on the keypad's keys.
QStringList passcodeSettings(bool anyPasscode = false) {
    // The swipe is switched off by name because the OS16 screen disables its tap recognizer while
    // "Swipe to Unlock" is on, and these tests type by tapping.
    return {setting("Use Passcode", toggle(true)), setting("Passcode", number(4021, 999999)), setting("Use 4 Digits Passcode", toggle(true)),
            setting("Any Passcode", toggle(anyPasscode)), setting("Swipe to Unlock", toggle(false))};
}

// The point halfway across the window at a share of its height, 0 being the top and 1 the bottom.
// In a window 800 high, a share of 0.9 gives y = 720. Using shares lets one test body run on
// phones of different sizes.
ui::Point at(const ScreenStage& stage, double share) {
    const ui::Size size = stage.window()->bounds().size;
    return {size.width / 2, size.height * share};
}

// Counts the dots that carry the very picture held in keypadOnImage. Cache keys are compared, not
// pixels, so a dot given a redrawn copy that looks the same would not count. The static cast
// relies on the stack holding image views and nothing else.
int filledDots(const LockScreenSceneBase& screen) {
    int filled = 0;
    for (const auto& dot : screen.keypadDotsStackView->arrangedSubviews()) {
        const auto image = std::static_pointer_cast<ui::ImageView>(dot)->image();
        // The null test comes first because null QImages share the cache key 0: without it, empty
        // dots would count as filled whenever keypadOnImage was null too.
        if (!image.isNull() && image.pixels().cacheKey() == screen.keypadOnImage.pixels().cacheKey()) ++filled;
    }
    return filled;
}

TEST_F(LockScreenTest, TouchesTypeThePasscodeOnBothClassesAndTheStepEndsATenthLater) {
    for (const ScreenClass& kind : {os16Island, classicNotch, classicHomeButton}) {
        SCOPED_TRACE(kind.name);
        // Declared before the stage, and so destroyed after it: the device stays in force for the
        // stage's whole life, and the next round starts with its own.
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(kind.device)));
        ScreenStage stage({lockCue("A", passcodeSettings()), makeCue("Instructions", "other")}, kind.look);
        stage.start();
        const auto screen = stage.shown<LockScreenSceneBase>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(stage.scene().root->currentViewController()->view(), screen->view());
        // The first tap, anywhere, brings the keypad and the clock goes; a look whose keypad is up at once
        // takes it as the first digit.
        const bool atOnce = LockScreenLook::forLook(kind.look).passcodeKeypadAtOnce;
        // Where the keypad is up at once this tap is already digit one; elsewhere it is used up in
        // raising the keypad.
        stage.tap(at(stage, 0.3));
        ASSERT_TRUE(screen->passcodeMode);
        EXPECT_EQ(screen->keypadView->view()->superview(), screen->view());
        EXPECT_TRUE(screen->timeLabel->isHidden());
        ASSERT_EQ(screen->keypadDotsStackView->arrangedSubviews().size(), 4u);
        // Brings both kinds of look to two digits: with the keypad up at once the first tap gave
        // one and the loop adds one, otherwise the loop adds both. The touches land at a tenth of
        // the height, since Any Passcode is off and a touch anywhere counts as the right digit.
        for (int touch = atOnce ? 1 : 0; touch < 2; ++touch) stage.tap(at(stage, 0.1));
        EXPECT_EQ(filledDots(*screen), 2);
        stage.pump(0.5);
        // The picture is for looking at and is compared with nothing; the check fails only when it
        // can't be saved. For the first entry the file is
        // lock-passcode-OS16-on-an-island-phone.png. A later run writes over it.
        const QString picture = QDir::temp().filePath(QStringLiteral("lock-passcode-%1.png").arg(QString::fromLatin1(kind.name).replace(' ', '-')));
        EXPECT_TRUE(stage.render().save(picture)) << picture.toStdString();
        // Taps arrive 0.1 s apart; the last one's end is due 0.1 s after it.
        stage.tap(at(stage, 0.9));
        // Goes through fingers() and not stage.tap, which lets 0.1 s pass with the touch. That
        // would reach the due end of the step before the fourth dot and the still current "A"
        // could be read.
        stage.fingers().tap(at(stage, 0.5));
        EXPECT_EQ(filledDots(*screen), 4);
        EXPECT_EQ(stage.current(), "A");
        // Just past the 0.1 s at which the end is due, so an end that came noticeably late would
        // fail here.
        stage.pump(0.11);
        EXPECT_EQ(stage.current(), "other");
    }
}

// A render's touches: the tap that brings the keypad up, then one on the key of each digit of the code,
// on the touch path and on the keys and after a failed Face ID attempt; the last digit ends the step.
TEST_F(LockScreenTest, TheAwaitedTouchesBringTheKeypadUpAndTypeTheCodeOnItsKeys) {
    struct Case {
        const char* name;
        ScreenClass kind;
        QStringList settings;
    };
    const Case cases[] = {
        {"touch path, island", os16Island, passcodeSettings()},
        {"keys, island", os16Island, passcodeSettings(true)},
        {"touch path, classic", classicNotch, passcodeSettings()},
        {"keys, home button", classicHomeButton, passcodeSettings(true)},
        {"touch path, classic at once on an island", classicIsland, passcodeSettings()},
        {"failed Face ID, keys", os18Notch, passcodeSettings(true) << setting("Failed Unlock", toggle(true)) << setting("Use FaceID", toggle(true))},
    };
    // The digits of the 4021 in passcodeSettings, in typing order. The two have to be changed
    // together.
    const int code[] = {4, 0, 2, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(c.kind.device)));
        ScreenStage stage({lockCue("A", c.settings), makeCue("Instructions", "other")}, c.kind.look);
        stage.start();
        const auto screen = stage.shown<LockScreenSceneBase>();
        ASSERT_TRUE(screen);
        // A look whose keypad is up at once awaits the first digit; the others a touch that brings it up.
        if (!LockScreenLook::forLook(c.kind.look).passcodeKeypadAtOnce) {
            // Without this touch the loop below would start one touch early: the awaited touch
            // would be the one that raises the keypad and not the one for the digit 4.
            ASSERT_TRUE(stage.giveAwaitedTouch());
        }
        ASSERT_TRUE(screen->passcodeMode);
        ASSERT_EQ(screen->keypadView->view()->superview(), screen->view());
        for (int typed = 0; typed < 4; ++typed) {
            // Read before the touch is given, because giving it moves the screen on to the next
            // digit, and after the last one to the next step.
            const auto touch = screen->awaitedTouch();
            ASSERT_TRUE(touch) << typed;
            const auto key = screen->keypadView->keyButton(code[typed]);
            // Both sides have to be in the same coordinates, so the key's bounds are converted out
            // of the key first. The touch is expected on the matching key on the touch path too,
            // where any other place would have been accepted.
            EXPECT_TRUE(key->convertRect(key->bounds(), nullptr).contains(touch->location)) << typed;
            ASSERT_TRUE(stage.giveAwaitedTouch());
            // The dots are not read after the fourth digit, since giving that touch also ends the
            // step. That is why "other" is expected below without a pump.
            if (typed < 3) {
                EXPECT_EQ(filledDots(*screen), typed + 1);
            }
        }
        EXPECT_EQ(stage.current(), "other");
    }
}

// A Face ID attempt cut short by the next cue on the same screen leaves no label and no mode that would
// swallow the next cue's taps.
TEST_F(LockScreenTest, AFaceIDAttemptCutShortLeavesTheNextCuesTapsWorking) {
    // These two switches send the first tap to a Face ID attempt, with the keypad following only
    // after the attempt.
    const QStringList faceID = passcodeSettings() + QStringList{setting("Failed Unlock", toggle(true)), setting("Use FaceID", toggle(true))};
    for (const ScreenClass& kind : {os16Island, classicHomeButton}) {
        SCOPED_TRACE(kind.name);
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(kind.device)));
        ScreenStage stage({lockCue("A", faceID), lockCue("B", passcodeSettings()), makeCue("Instructions", "other")}, kind.look);
        stage.start();
        const auto screen = stage.shown<LockScreenSceneBase>();
        ASSERT_TRUE(screen);
        stage.tap(at(stage, 0.5));
        ASSERT_TRUE(screen->faceIDMode);
        EXPECT_FALSE(screen->faceIDLabel->isHidden());
        // Half a second is well inside the attempt, so the part that would bring up the keypad is
        // still pending when the next cue arrives.
        stage.pump(0.5);
        stage.next();
        ASSERT_EQ(stage.current(), "B");
        // The same object serves both cues. Whatever A left behind, a visible label, a mode or a
        // pending continuation, would therefore be met by B.
        ASSERT_EQ(stage.shown<LockScreenSceneBase>(), screen);
        EXPECT_TRUE(screen->faceIDLabel->isHidden());
        // Longer than the whole attempt. Had A's continuation survived the change of cue, it would
        // have fired by now and the tap below would find the screen in passcode mode, not ready
        // for a new attempt.
        stage.pump(2);
        // B keeps A's failed Face ID, as a cue without those settings does: the attempt plays again, its keypad follows.
        stage.tap(at(stage, 0.5));
        EXPECT_TRUE(screen->faceIDMode);
        // The extra 0.1 s puts the checks after the moment the continuation is due, not on it.
        stage.pump(LockScreenSceneBase::faceIDContinuation + 0.1);
        EXPECT_TRUE(screen->passcodeMode);
        EXPECT_FALSE(screen->faceIDMode);
        EXPECT_EQ(screen->keypadView->view()->superview(), screen->view());
        EXPECT_FALSE(screen->keypadView->view()->isHidden());
    }
}

TEST_F(LockScreenTest, OnlyATapBelowThreeQuartersEndsTheStepAndEnterBeforeAnyTapDoesNot) {
    for (const ScreenClass& kind : {os16Island, classicHomeButton}) {
        SCOPED_TRACE(kind.name);
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(kind.device)));
        // Disable Unlock keeps the padlock from opening by itself, and the swipe is off so that
        // the tap recognizer stays enabled.
        ScreenStage stage({lockCue("A", {setting("Disable Unlock", toggle(true)), setting("Swipe to Unlock", toggle(false))}),
                           makeCue("Instructions", "other")},
                          kind.look);
        stage.start();
        // Sent before any tap because the rule concerns an untouched screen: Return must leave the
        // step where it is.
        stage.key(Qt::Key_Return);
        EXPECT_EQ(stage.current(), "A");
        // The limit itself does not count. With a limit of three quarters and a window 800 high, a
        // tap at y = 600 leaves the step alone and one at 608 ends it.
        stage.tap(at(stage, LockScreenSceneBase::tapRegion));
        EXPECT_EQ(stage.current(), "A");
        stage.tap(at(stage, LockScreenSceneBase::tapRegion + 0.01));
        EXPECT_EQ(stage.current(), "other");
    }
}

// Checks two opposite rules on one reused screen. Face ID and Any Passcode keep their values when
// B leaves them out, while the swipe follows the cue that is showing: there for A, gone for B,
// back once for C.
TEST_F(LockScreenTest, ThreeCuesInARowKeepTheirSettingsAndTheSwipeIsReplaced) {
    for (const ScreenClass& kind : {os18Notch, classicNotch, classicHomeButton}) {
        SCOPED_TRACE(kind.name);
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(kind.device)));
        // The chrome's status bar on the root, whose lock-screen mode the screens switch.
        StatusBarPreview preview(sampleStatusBarDevice(QStringLiteral("island")), ui::Color::black());
        preview.apply({});
        const auto bar = preview.bar();
        // The lambda hands out the same bar the test holds. The checks on its lock-screen mode and
        // its subviews thus look at the bar the root really uses.
        StatusBarHost::setMaker([bar] { return std::make_shared<testing::PreviewBarHost>(bar); });
        ScreenStage stage({lockCue("A", {setting("Swipe to Unlock", toggle(true)), setting("Use FaceID", toggle(true)),
                                         setting("Any Passcode", toggle(false)), setting("Disable Unlock", toggle(true))}),
                           lockCue("B", {setting("Disable Unlock", toggle(true))}),
                           lockCue("C", {setting("Swipe to Unlock", toggle(true)), setting("Disable Unlock", toggle(true))}),
                           makeCue("Instructions", "other")},
                          kind.look);
        // The maker is static and would otherwise reach the stages of later tests. Clearing it
        // here loses nothing, because the stage made its host while it was being built, as the
        // comparison with bar below confirms.
        StatusBarHost::setMaker({});
        stage.start();
        const auto screen = stage.shown<LockScreenSceneBase>();
        ASSERT_TRUE(screen);
        const auto statusBar = statusBarOf(*stage.scene().root);
        ASSERT_EQ(statusBar, bar);
        EXPECT_TRUE(statusBar->lockScreenMode());
        const bool os16 = kind.key == scene_keys::lockScreenOS16;
        // The OS16 screen's short bar rides in the status bar under its signal while the screen shows.
        if (os16) {
            EXPECT_EQ(screen->topRightSlideView->superview(), bar);
            // Frames come from constraints, so a layout pass has to run before they are read;
            // otherwise the checks could see an earlier frame.
            bar->layoutIfNeeded();
            EXPECT_DOUBLE_EQ(screen->topRightSlideView->frame().height(), 2.5);
            const auto& signal = bar->signalLevelView();
            // The signal view lies in a container of its own, so its bottom edge is converted into
            // the bar's coordinates before the two are compared. With that edge at y = 30, the
            // short bar has to start at 38.
            const double signalBottom = signal->convertPoint({0, signal->bounds().height()}, bar.get()).y;
            EXPECT_DOUBLE_EQ(screen->topRightSlideView->frame().minY(), signalBottom + 8);
        }
        // Counts the constraints on the keypad and on the top padlock. One that ties the two
        // together may be counted for both, but equally in each reading, and only the readings are
        // compared.
        const auto keypadConstraints = [&] {
            return ui::constraintsInvolving(*screen->keypadView->view()).size() + ui::constraintsInvolving(*screen->topLockImageView).size();
        };
        // The keypad's placement is made once per show, not piled up per cue.
        screen->showPasscodeKeypad(screen->passcode);
        const std::size_t placed = keypadConstraints();
        // Without this, two readings of zero would satisfy the comparison further down although
        // the keypad had not been placed at all.
        EXPECT_GT(placed, 0u);
        // Picks the swipe recognizers out of everything attached to the view. After C a count of 2
        // would mean that a new one was added beside the old one, and 0 that it was not put back.
        const auto swipes = [&] {
            int count = 0;
            for (const auto& recognizer : ui::GestureRecognizer::recognizers(*screen->view())) {
                if (std::dynamic_pointer_cast<ui::SwipeGestureRecognizer>(recognizer)) ++count;
            }
            return count;
        };
        // Only the OS16 screen takes "Swipe to Unlock"; the classic one keeps its tap.
        EXPECT_EQ(swipes(), os16 ? 1 : 0);
        EXPECT_EQ(screen->tapGesture->isEnabled(), !os16);
        stage.next();
        ASSERT_EQ(stage.current(), "B");
        EXPECT_EQ(stage.shown<LockScreenSceneBase>(), screen);
        EXPECT_EQ(swipes(), 0);
        EXPECT_TRUE(screen->tapGesture->isEnabled());
        EXPECT_TRUE(screen->useFaceID);
        EXPECT_FALSE(screen->enableAnyTap);
        EXPECT_TRUE(statusBar->lockScreenMode());
        stage.next();
        ASSERT_EQ(stage.current(), "C");
        EXPECT_EQ(swipes(), os16 ? 1 : 0);
        screen->showPasscodeKeypad(screen->passcode);
        EXPECT_EQ(keypadConstraints(), placed);
        // The swipe ends the OS16 step, a tap low on the screen the classic one.
        const ui::Size size = stage.window()->bounds().size;
        if (os16) {
            // A quick upward drag over half the height. The next cue names no transition, and up
            // is the direction taken then.
            stage.fingers().pan({size.width / 2, size.height * 0.8}, {size.width / 2, size.height * 0.3}, 0.15);
        } else {
            stage.tap({size.width / 2, size.height * 0.9});
        }
        stage.pump(0.5);
        EXPECT_EQ(stage.current(), "other");
        EXPECT_FALSE(statusBar->lockScreenMode());
        // The status bar outlives the screen, so a short bar still hanging in it would go on
        // showing over the steps that follow.
        if (os16) {
            EXPECT_NE(screen->topRightSlideView->superview(), bar);
        }
    }
}

// "Swipe to Unlock" takes the swipe the way the next screen slides in, and only that way.
TEST_F(LockScreenTest, TheSwipeGoesTheWayTheNextScreenSlidesIn) {
    // The two points are where the drag ends; it starts at 195, 420 each time. Going to the first
    // has to end the step, going to the second has to leave it on "A".
    struct Case {
        const char* transition;
        ui::Point to;
        ui::Point against;
    };
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone14,2")));
    const QStringList transitions = {"Fade", "Slide Left", "Slide Right", "Slide Up", "Slide Down"};
    // For "Slide Left" the finger runs from x = 195 to 40, or to 350 the wrong way. "Fade" has no
    // direction of its own and is expected to take the upward swipe, from y = 420 to 100.
    const Case cases[] = {
        {"Slide Left", {40, 420}, {350, 420}},
        {"Slide Down", {195, 800}, {195, 100}},
        {"Fade", {195, 100}, {195, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transition);
        // A new stage for each direction, since a swipe that works ends the step and would leave
        // nothing for the other one to be tried on.
        for (const bool along : {false, true}) {
            // The transition belongs to the cue that comes next, so the lock screen has to look
            // ahead in the script to know which way its own swipe goes.
            const auto next = makeCue("Instructions", "other", {setting("Transition Type", choice(QString::fromLatin1(c.transition), transitions))});
            ScreenStage stage({lockCue("A", {setting("Swipe to Unlock", toggle(true)), setting("Disable Unlock", toggle(true))}), next}, Appearance::os16);
            stage.start();
            stage.fingers().pan({195, 420}, along ? c.to : c.against, 0.15);
            stage.pump(1);
            EXPECT_EQ(stage.current(), along ? QStringLiteral("other") : QStringLiteral("A"));
        }
    }
}

// The OS16 screen's short bar is slate under the status bar's dark icons and translucent white under light ones.
TEST_F(LockScreenTest, TheShortBarTakesTheStatusBarsIconColour) {
    const std::pair<const char*, ui::Color> cases[] = {{"Black", ui::Color(0.22, 0.25, 0.29, 1)}, {"White", ui::Color::white(1, 0.75)}};
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    for (const auto& [icons, colour] : cases) {
        SCOPED_TRACE(icons);
        StatusBarPreview preview(sampleStatusBarDevice(QStringLiteral("island")), ui::Color::black());
        preview.apply({});
        const auto bar = preview.bar();
        StatusBarHost::setMaker([bar] { return std::make_shared<testing::PreviewBarHost>(bar); });
        // The icon colour is a setting of the lock cue itself, so the short bar's colour has to be
        // settled when that cue is set up.
        ScreenStage stage({lockCue("A", {setting("Disable Unlock", toggle(true)), setting("StatusBar", choice(icons, {"Black", "White", "None"}))}),
                           makeCue("Instructions", "other")},
                          Appearance::os17);
        StatusBarHost::setMaker({});
        stage.start();
        const auto screen = stage.shown<LockScreenSceneBase>();
        ASSERT_TRUE(screen);
        // The colour may be unset. This check stops the test before the next line dereferences it.
        ASSERT_TRUE(screen->topRightSlideView->backgroundColor());
        EXPECT_EQ(*screen->topRightSlideView->backgroundColor(), colour);
    }
}

TEST_F(LockScreenTest, TheClassicTopRightBarSpansTheSignalsMiddleToPastTheBatteryUnlessTheBarIsAwayOrInAirplaneMode) {
    struct Case {
        const char* name;
        bool barVisible, airplane;
    };
    // Either reason alone hides the line. It stays in the view tree with its frame in place, which
    // is why the geometry below is checked in all three cases.
    const Case cases[] = {{"status bar shown", true, false}, {"airplane mode", true, true}, {"status bar hidden", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone14,2")));
        StatusBarPreview preview(sampleStatusBarDevice(QStringLiteral("notched")), ui::Color::black());
        preview.apply({});
        const auto bar = preview.bar();
        // Both states are put on the bar before the stage exists, so the screen already finds them
        // when it places its line.
        bar->enableAirplane = c.airplane;
        bar->setVisible(c.barVisible);
        StatusBarHost::setMaker([bar] { return std::make_shared<testing::PreviewBarHost>(bar); });
        ScreenStage stage({lockCue("A", {setting("Disable Unlock", toggle(true))}), makeCue("Instructions", "other")}, Appearance::os14);
        StatusBarHost::setMaker({});
        stage.start();
        const auto screen = stage.shown<LockScreenSceneViewController>();
        ASSERT_TRUE(screen);
        const auto& line = screen->topRightSlideView;
        // The conversions below are made into the superview, so a line without one has to stop the
        // test here.
        ASSERT_TRUE(line->superview());
        EXPECT_EQ(line->isHidden(), !c.barVisible || c.airplane);
        const auto& signal = bar->signalLevelView();
        const double signalMiddle = signal->convertPoint({signal->bounds().width() / 2, 0}, line->superview().get()).x;
        const double batteryLeft = bar->batteryView->convertPoint({0, 0}, line->superview().get()).x;
        ASSERT_GT(batteryLeft, signalMiddle);
        EXPECT_DOUBLE_EQ(line->frame().minX(), signalMiddle + bar->rightStackView->spacing());
        // The width is measured from the signal's middle, while the left edge is also pushed in by
        // the stack's spacing. With the middle at 300, the battery's left at 340 and a spacing of
        // 5, the line runs from 305 for 50 points and ends at 355.
        EXPECT_DOUBLE_EQ(line->frame().width(), batteryLeft + 10 - signalMiddle);
        EXPECT_DOUBLE_EQ(line->frame().height(), 2);
        // It keeps the height the view build gave it.
        EXPECT_DOUBLE_EQ(line->frame().minY(), 40);
    }
}

// A status bar host as the player's chrome has it: the hardware's cut-out drawn under the bar, above every screen.
class CutoutBarHost : public StatusBarHost {
public:
    // The order of the two subviews is the point of this class: the later one draws on top, so the
    // cut-out lies under the bar and under anything placed in the bar.
    CutoutBarHost(const StatusBarDevice& device, std::shared_ptr<ScenePlayerStatusBarView> bar)
        : layer_(ui::make<ui::View>(ui::Rect(0, 0, device.screenSize.width, 54))), bar_(std::move(bar)) {
        layer_->addSubview(ui::make<DeviceCutoutView>(device));
        // Uses the member because the parameter of nearly the same name was moved from in the
        // initializer list and is now empty.
        layer_->addSubview(bar_);
    }
    std::shared_ptr<ui::View> view() override { return layer_; }
    // Takes nothing from the player's state, so the bar keeps the layout the preview gave it.
    void update(const StatusBarState&, const ScenePlayer&) override {}
    // Hands out the bar and not the layer around it. A view a screen puts here therefore draws
    // above the cut-out.
    std::shared_ptr<ui::View> accessoryHolder() override { return bar_; }

private:
    std::shared_ptr<ui::View> layer_;
    std::shared_ptr<ScenePlayerStatusBarView> bar_;
};

TEST_F(LockScreenTest, TheIslandsPadlockShowsOverTheDrawnCutOutAndGoesBackIntoTheScreenAfter) {
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    const StatusBarDevice& island = sampleStatusBarDevice(QStringLiteral("island"));
    StatusBarPreview preview(island, ui::Color::black());
    preview.apply({});
    const auto bar = preview.bar();
    // The lambda holds island by reference, so the maker must not outlast this test.
    StatusBarHost::setMaker([&island, bar] { return std::make_shared<CutoutBarHost>(island, bar); });
    // With the passcode asked the island rests on its shut padlock.
    ScreenStage stage({lockCue("A", {setting("Use Passcode", toggle(true)), setting("Swipe to Unlock", toggle(false))}),
                       makeCue("Instructions", "other")},
                      Appearance::os16);
    StatusBarHost::setMaker({});
    stage.start();
    const auto screen = stage.shown<LockScreenOS16SceneViewController>();
    ASSERT_TRUE(screen);
    // Gives the set-up frames time to run out, so that the picture is taken of the island at rest.
    stage.pump(1);
    const QImage frame = stage.render().convertToFormat(QImage::Format_ARGB32);
    const ui::Rect capsule = DeviceCutoutView::islandFrame(island);
    // The capsule is in points and the frame in pixels. At a ratio of 3, a capsule starting at y =
    // 11 is searched from pixel row 33.
    const double scale = frame.devicePixelRatio();
    int inked = 0;
    for (int y = int(capsule.minY() * scale); y < int(capsule.maxY() * scale); ++y) {
        for (int x = int(capsule.minX() * scale); x < int(capsule.maxX() * scale); ++x) {
            // Counts bright pixels inside the capsule. Had the padlock been drawn below the
            // cut-out, its light strokes would be covered and the count would stay under the
            // limit.
            if (qGray(frame.pixel(x, y)) > 200) ++inked;
        }
    }
    EXPECT_GT(inked, 20);
    stage.next();
    ASSERT_EQ(stage.current(), "other");
    // While the step shows, the island picture lives outside the screen's own view, above the
    // cut-out. It has to come home when the step ends, or it would stay over the next one and be
    // missing when this screen returns.
    EXPECT_EQ(screen->dynamicIslandImageView->superview(), screen->view());
    // The picture has just changed its parent, so its place in the screen's view is known only
    // after a layout pass.
    screen->view()->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(screen->dynamicIslandImageView->frame().minY(), screen->dynamicIslandTopSpace->constant());
    EXPECT_DOUBLE_EQ(screen->dynamicIslandImageView->frame().midX(), screen->view()->bounds().midX());
}

TEST_F(LockScreenTest, ARemoteNextInsideADelayedWindowAdvancesOnce) {
    struct Window {
        const char* name;
        ScreenClass kind;
        QStringList settings;
        int touches;  // after the keypad is up
    };
    // The right count of digits is typed but the code is refused. The advance then comes from the
    // reset half a second later, which makes that reset one of the delayed windows.
    QStringList failing = passcodeSettings();
    failing << setting("Failed Passcode", toggle(true)) << setting("Advance After Passcode", toggle(true));
    const Window windows[] = {
        {"0.1 s end after the last digit", classicNotch, passcodeSettings(), 4},
        {"0.5 s reset that advances", os16Island, failing, 4},
        {"1.3 s Face ID continuation",
         os18Notch,
         {setting("Failed Unlock", toggle(true)), setting("Use FaceID", toggle(true)), setting("Use Passcode", toggle(true))},
         0},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(window.kind.device)));
        // B has its unlock disabled and so cannot move on by itself. If "other" is current at the
        // end, a leftover of A has advanced a second time.
        ScreenStage stage({lockCue("A", window.settings), lockCue("B", {setting("Disable Unlock", toggle(true))}),
                           makeCue("Instructions", "other")},
                          window.kind.look);
        stage.start();
        const auto screen = stage.shown<LockScreenSceneBase>();
        stage.tap(at(stage, 0.3));
        // These taps go through fingers() so that no time passes between them, and the remote step
        // below still falls inside the window that the last one opens.
        for (int touch = 0; touch < window.touches; ++touch) stage.fingers().tap(at(stage, 0.4));
        stage.scene().root->goToNextStep();
        // Longer than the longest window, 1.3 s, so whatever was still pending has had its chance
        // to fire.
        stage.pump(2);
        EXPECT_EQ(stage.current(), "B");
        // Nothing of the first step showed up in the second.
        EXPECT_FALSE(screen->passcodeMode);
        EXPECT_TRUE(screen->keypadView->view()->isHidden());
    }
}

TEST_F(LockScreenTest, UseTransitionEndsTheStepThroughTheScreenItself) {
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    // The third cue makes a double advance visible: if both the screen and the root moved on,
    // "last" would be current and not "other".
    ScreenStage stage({lockCue("A", {setting("Use Transition", toggle(true)), setting("Disable Unlock", toggle(true))}),
                       makeCue("Instructions", "other"), makeCue("Instructions", "last")},
                      Appearance::os17);
    stage.start();
    const auto screen = stage.shown<LockScreenSceneBase>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->useTransition);
    EXPECT_TRUE(screen->hasNextTransition);
    stage.next();
    // One step on: the screen's own end, not that and the root's advance.
    EXPECT_EQ(stage.current(), "other");
    const auto* modifiers = ui::SharedElementTransition::modifiers(*screen->view());
    ASSERT_TRUE(modifiers);
    ASSERT_TRUE(modifiers->translation);
    // The leaving view travels up by its whole height while it fades out; a view 800 high gets a
    // translation of -800.
    EXPECT_DOUBLE_EQ(modifiers->translation->y, -screen->view()->frame().height());
    EXPECT_EQ(modifiers->opacity, 0.0);
}

TEST_F(LockScreenTest, FrameListsPerDeviceLookAndTextColour) {
    struct Case {
        ScreenClass kind;
        QStringList settings;
        bool blackText;
        // The expected list lengths. In the last one a 0 means that there is no island list to
        // compare for that case.
        std::size_t unlock, hint, open, island;
    };
    const QStringList plain = {setting("Disable Unlock", toggle(true))};
    QStringList topText = plain;
    topText << setting("Hide top text animation", toggle(false));
    QStringList passcode = plain;
    passcode << setting("Use Passcode", toggle(true));
    // The island counts fit together: the full run has 37 frames, 0 to 36. With a passcode asked,
    // the set-up plays only the first 24, and the other 13 wait for the typed code.
    const Case cases[] = {
        {os16Island, plain, false, 61, 0, 0, 37},
        {{"OS16 reduced", Appearance::os16, "iPhone16,1", scene_keys::lockScreenOS16},
         {setting("Reduce unlock animation", toggle(true))}, false, 61, 0, 0, 15},
        {os16Island, passcode, false, 61, 0, 0, 24},
        {{"OS17 notched, top text", Appearance::os17, "iPhone14,2", scene_keys::lockScreenOS16}, topText, true, 43, 0, 0, 0},
        {{"OS16 home button", Appearance::os16, "iPhone12,8", scene_keys::lockScreenOS16}, plain, true, 42, 303, 300, 0},
        {classicHomeButton, plain, false, 42, 303, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(c.kind.device)));
        ScreenStage stage({lockCue("A", c.settings), makeCue("Instructions", "other")}, c.kind.look);
        // Set before the start, because the unlock pictures are loaded during the set-up and their
        // variant depends on this colour.
        stage.scene().player->lockScreenTextColor = c.blackText ? ui::Color::black() : ui::Color::whiteColor();
        stage.start();
        const auto screen = stage.shown<LockScreenSceneBase>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->unlockImages.size(), c.unlock);
        EXPECT_EQ(screen->pressHomeToUnlockImages.size(), c.hint);
        EXPECT_EQ(screen->pressHomeToOpenImages.size(), c.open);
        if (c.hint) {
            // The holds repeat one picture: 31 + 12 distinct frames of the 303.
            EXPECT_EQ(LockFrames::distinctImages(screen->pressHomeToUnlockImages), 43);
            // Forever, at the platform's 30 frames a second.
            EXPECT_EQ(screen->pressHomeAnimationImageView->animationRepeatCount(), 0);
            EXPECT_EQ(screen->pressHomeAnimationImageView->animationDuration(), 0);
        }
        if (const auto os16 = std::dynamic_pointer_cast<LockScreenOS16SceneViewController>(screen); os16 && c.island) {
            EXPECT_EQ(os16->dynamicIslandImageView->animationImages().size(), c.island);
        }
        // Looks at the last unlock picture, scans for the first nearly opaque pixel and checks
        // that it is dark. Fainter pixels are passed over, since their colour says little about
        // the ink. The inked flag ends both loops and makes a picture with no ink at all fail.
        if (c.blackText && !screen->unlockImages.empty()) {
            const QImage frame = screen->unlockImages.back().pixels().convertToFormat(QImage::Format_ARGB32);
            bool inked = false;
            for (int y = 0; y < frame.height() && !inked; ++y) {
                for (int x = 0; x < frame.width() && !inked; ++x) {
                    const QRgb pixel = frame.pixel(x, y);
                    if (qAlpha(pixel) > 200) {
                        inked = true;
                        EXPECT_LT(qRed(pixel), 40);
                    }
                }
            }
            EXPECT_TRUE(inked);
        }
    }
}

TEST_F(LockScreenTest, ASetUpWithoutARootLeavesTheWallpapersEmptyAndGoesOn) {
    // The screens are made directly, without a stage, so they have no root to ask for wallpapers.
    for (const auto& screen : std::vector<std::shared_ptr<LockScreenSceneBase>>{ui::make<LockScreenOS16SceneViewController>(),
                                                                                 ui::make<LockScreenSceneViewController>()}) {
        screen->loadViewIfNeeded();
        // With a delay of 0 the padlock opens within setupScene itself, so the result can be read
        // without a running clock.
        const auto cue = lockCue("A", {setting("Delay before unlock", decimal(0))});
        screen->setupScene(cue->settingsByName(), cue);
        EXPECT_TRUE(screen->bgImageView->image().isNull());
        EXPECT_TRUE(screen->unlockBackgroundImageView->image().isNull());
        // The set-up went on to its end: no delay, so the padlock rests open.
        EXPECT_TRUE(screen->useSwipe);
    }
}

TEST_F(LockScreenTest, TheUnlockComesByDelayAtOnceOrNeverAsTheSwitchesSay) {
    struct Case {
        const char* name;
        QStringList settings;
        std::optional<double> opensAfter;  // seconds after set-up; none: never by itself
    };
    // Covers a set delay, the value used when the setting is missing, the two values that mean at
    // once, and the two switches that keep the timer from opening the padlock.
    const Case cases[] = {
        {"a delay of 2.5 s", {setting("Delay before unlock", decimal(2.5))}, 2.5},
        {"no delay setting waits 1 s", {}, 1.0},
        {"a delay of 0 opens at once", {setting("Delay before unlock", decimal(0))}, 0.0},
        {"a negative delay opens at once", {setting("Delay before unlock", decimal(-3))}, 0.0},
        {"Disable Unlock", {setting("Disable Unlock", toggle(true))}, std::nullopt},
        {"Use Passcode", {setting("Use Passcode", toggle(true))}, std::nullopt},
    };
    for (const ScreenClass& kind : {os18Notch, classicHomeButton}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(kind.device)));
            QStringList settings = c.settings;
            settings << setting("Swipe to Unlock", toggle(false));
            PreparedScene scene({lockCue("A", settings), makeCue("Instructions", "other")}, kind.look);
            const double start = scene.clock.clock().now();
            scene.start();
            const auto screen = std::dynamic_pointer_cast<LockScreenSceneBase>(scene.root->currentViewController());
            ASSERT_TRUE(screen);
            // Starting the scene takes time on the same clock, so that part of the delay is
            // already used up. It is subtracted from the waits below.
            const double setUpAt = scene.clock.clock().now() - start;
            if (!c.opensAfter) {
                // Twice the longest delay in the table, so a timer that was started by mistake
                // would show.
                scene.pump(5);
                EXPECT_FALSE(screen->useSwipe);
                continue;
            }
            if (*c.opensAfter > 0) {
                // Stops 0.05 s short of the opening, then steps over it. If the start took 0.3 s,
                // a delay of 2.5 s gives a pump of 2.15 s to 2.45, where the padlock is still
                // shut, and the next 0.1 s leads to 2.55.
                scene.pump(*c.opensAfter - setUpAt - 0.05);
                EXPECT_FALSE(screen->useSwipe);
                scene.pump(0.1);
            }
            // The field tells whether the padlock has opened, not whether the swipe setting is on:
            // "Swipe to Unlock" is off in all these cases and the field still has to turn true.
            EXPECT_TRUE(screen->useSwipe);
            // The padlock rests on its open frame; only a timed unlock plays the frames.
            const auto& padlock = DeviceFamily().isIphoneX() ? screen->topLockImageView : screen->topBar;
            ASSERT_FALSE(screen->unlockImages.empty());
            EXPECT_EQ(padlock->image().pixels().cacheKey(), screen->unlockImages.back().pixels().cacheKey());
            // A timed unlock is read about 0.05 s after it began, while its frames are still
            // running. One that opened during the set-up goes straight to the last frame.
            EXPECT_EQ(padlock->isAnimating(), *c.opensAfter > 0);
        }
    }
}

TEST_F(LockScreenTest, AFailedUnlockPlaysFaceIDIntoTheKeypadOrBouncesStraightToIt) {
    for (const bool faceID : {true, false}) {
        SCOPED_TRACE(faceID ? "Face ID" : "bounce");
        ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone14,2")));
        ScreenStage stage({lockCue("A", {setting("Failed Unlock", toggle(true)), setting("Use FaceID", toggle(faceID)),
                                         setting("Use Passcode", toggle(true)), setting("Swipe to Unlock", toggle(false))}),
                           makeCue("Instructions", "other")},
                          Appearance::os17);
        stage.start();
        const auto screen = stage.shown<LockScreenSceneBase>();
        ASSERT_TRUE(screen);
        stage.tap(at(stage, 0.3));
        // Passcode mode is on in both cases, also while Face ID is still playing, so it does not
        // tell whether the keypad can be seen. The next two checks do that.
        EXPECT_TRUE(screen->passcodeMode);
        EXPECT_EQ(screen->faceIDMode, faceID);
        EXPECT_EQ(!screen->keypadView->view()->isHidden(), !faceID);
        // Without Face ID the refusal shows as a bounce of the whole view, found on its layer
        // under this key.
        EXPECT_EQ(bool(screen->view()->layer()->animation(LockScreenSceneBase::bounceKey)), !faceID);
        // A second tap does nothing of its own.
        stage.tap(at(stage, 0.9));
        EXPECT_EQ(stage.current(), "A");
        // The taps above have already let some time pass, so a full continuation from here ends
        // after the keypad is due.
        stage.pump(LockScreenSceneBase::faceIDContinuation);
        EXPECT_FALSE(screen->faceIDMode);
        EXPECT_FALSE(screen->keypadView->view()->isHidden());
        EXPECT_TRUE(screen->faceIDLabel->isHidden());
    }
}

// The root's status bar slot as the player fills it: the state's gap around the island sizes the bar's
// middle space.
class GapBarHost : public StatusBarHost {
public:
    explicit GapBarHost(std::shared_ptr<ScenePlayerStatusBarView> bar) : bar_(std::move(bar)) {}
    std::shared_ptr<ui::View> view() override { return bar_; }
    // Passes the gap on to the bar's constraint, which makes the player's state visible as the
    // width of a real view that the test can measure.
    void update(const StatusBarState& state, const ScenePlayer&) override {
        if (bar_->middleSpaceWidthConstraint) bar_->middleSpaceWidthConstraint->setConstant(state.middleSpaceWidth);
    }

private:
    std::shared_ptr<ScenePlayerStatusBarView> bar_;
};

// The island phone's unlock moves the status bar's icons aside and back as the island's frames play: a
// full automatic run opens the gap over 0.2 s after 0.1 s and closes it over 0.3 s after 0.8 s; a reduced
// run, whose gap stands open from the set-up, only closes it over 0.3 s after 0.1 s. A passcode opens the
// gap over 0.2 s as the step comes up, and the typed code closes it over 0.3 s.
TEST_F(LockScreenTest, TheIslandUnlockOpensAndClosesTheStatusBarGapOverTime) {
    // The time counts from the moment the case reaches, not from the sample before. The bounds are
    // inclusive: equal ones demand a gap at rest, 1 to 199 one that is on the move.
    struct Sample {
        double at;
        double lowest, highest;
    };
    struct Case {
        const char* name;
        QStringList settings;
        // Starts the scene and brings the step to the moment the samples count from.
        std::function<void(ScreenStage&)> reach;
        std::vector<Sample> samples;
    };
    // The unlock delay set further down is 2 s. The stage's start uses up about the first second
    // and this pump the other, so the samples count from the unlock.
    const auto timer = [](ScreenStage& stage) {
        stage.start();
        stage.pump(1);
    };
    // Starts the scene itself and not the stage, whose start would let time pass: the gap opens
    // within the first 0.2 s and would be missed.
    const auto setUp = [](ScreenStage& stage) { stage.scene().start(); };
    // The first tap raises the keypad, the next four press the keys 4, 0, 2 and 1.
    const auto typed = [](ScreenStage& stage) {
        stage.start();
        auto& screen = *stage.shown<LockScreenOS16SceneViewController>();
        stage.tap(at(stage, 0.3));
        for (const auto& key : {screen.keypadView->key4Button, screen.keypadView->key0Button, screen.keypadView->key2Button,
                                screen.keypadView->key1Button})
            stage.tap(*key);
    };
    // In the full run the gap opens from 0.1 to 0.3 s and closes from 0.8 to 1.1 s, so 0.2 and
    // 0.95 fall within the moves and 0.05, 0.5 and 1.2 outside them. In the reduced run it closes
    // from 0.1 to 0.4 s, with 0.25 inside.
    const Case cases[] = {
        {"full run", {}, timer, {{0.05, 0, 0}, {0.2, 1, 199}, {0.5, 200, 200}, {0.95, 1, 199}, {1.2, 0, 0}}},
        {"reduced run", {setting("Reduce unlock animation", toggle(true))}, timer, {{0.05, 200, 200}, {0.25, 1, 199}, {0.5, 0, 0}}},
        {"passcode at set-up", {setting("Use Passcode", toggle(true)), setting("Disable Unlock", toggle(true))}, setUp,
         {{0.1, 1, 199}, {0.3, 200, 200}}},
        // The last key's tap has taken a tenth of a second.
        {"typed passcode",
         {setting("Use Passcode", toggle(true)), setting("Passcode", number(4021, 999999)), setting("Use 4 Digits Passcode", toggle(true)),
          setting("Swipe to Unlock", toggle(false))},
         typed, {{0, 1, 199}, {0.3, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
        StatusBarPreview preview(sampleStatusBarDevice(QStringLiteral("island")), ui::Color::black());
        preview.apply({});
        const auto bar = preview.bar();
        StatusBarHost::setMaker([bar] { return std::make_shared<GapBarHost>(bar); });
        ScreenStage stage({lockCue("A", c.settings + QStringList{setting("Delay before unlock", number(2))}), makeCue("Instructions", "other")},
                          Appearance::os17);
        StatusBarHost::setMaker({});
        c.reach(stage);
        ASSERT_TRUE(stage.shown<LockScreenOS16SceneViewController>());
        // Reads the presentation layer because it follows a running animation; the view's own
        // frame already holds the final width.
        const auto gap = [&] { return bar->middleSpaceView->layer()->presentationLayer()->frame().width(); };
        double elapsed = 0;
        for (const Sample& sample : c.samples) {
            // Turns the absolute times into steps: for the full run 0.05, 0.15, 0.3, 0.45 and 0.25
            // s. The samples therefore have to be listed in rising order.
            stage.pump(sample.at - elapsed);
            elapsed = sample.at;
            SCOPED_TRACE(sample.at);
            EXPECT_GE(gap(), sample.lowest);
            EXPECT_LE(gap(), sample.highest);
        }
    }
}

TEST_F(LockScreenTest, KeysTypedOnTheIslandPhoneOpenTheIslandAndEndTheStepAFifthLater) {
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    ScreenStage stage({lockCue("A", {setting("Use Passcode", toggle(true)), setting("Passcode", number(4021, 999999)),
                                     setting("Use 4 Digits Passcode", toggle(true)), setting("Swipe to Unlock", toggle(false))}),
                       makeCue("Instructions", "other")},
                      Appearance::os17);
    stage.start();
    const auto screen = stage.shown<LockScreenOS16SceneViewController>();
    ASSERT_TRUE(screen);
    // The passcode's island frames 0 to 23 play at set-up, with the gap around the island opened.
    EXPECT_EQ(screen->dynamicIslandImageView->animationImages().size(), 24u);
    EXPECT_EQ(screen->host()->statusBarState().middleSpaceWidth, 200);
    stage.tap(at(stage, 0.3));
    ASSERT_EQ(screen->keypadView->view()->superview(), screen->view());
    for (const auto& key : {screen->keypadView->key4Button, screen->keypadView->key0Button, screen->keypadView->key2Button}) stage.tap(*key);
    EXPECT_EQ(filledDots(*screen), 3);
    const auto& last = screen->keypadView->key1Button;
    // The last key is pressed through fingers(), which takes a point in the window, so that no
    // time passes before the checks below. The keys before it used stage.tap, where the time spent
    // does not matter.
    stage.fingers().tap(last->convertPoint({last->bounds().midX(), last->bounds().midY()}, stage.window().get()));
    EXPECT_EQ(filledDots(*screen), 4);
    // The unlock frames 24 to 36 run and the gap closes; the step ends 0.2 s after the last key.
    EXPECT_EQ(screen->dynamicIslandImageView->animationImages().size(), 13u);
    EXPECT_TRUE(screen->dynamicIslandImageView->isAnimating());
    EXPECT_EQ(screen->host()->statusBarState().middleSpaceWidth, 0);
    // Stops at 0.15 s, before the end that is due at 0.2 s; the pump after it leads to 0.25 s.
    stage.pump(0.15);
    EXPECT_EQ(stage.current(), "A");
    stage.pump(0.1);
    EXPECT_EQ(stage.current(), "other");
}

TEST_F(LockScreenTest, TheClockIsDigitPicturesOnTheNewestLooksAndAStrokedFaceBefore) {
    // The notification screens of the newest looks build on the OS16 class: it stands in for that key here.
    ScopedScreenMaker os26(scene_keys::lockScreenOS26, [](Appearance) { return ui::make<LockScreenOS16SceneViewController>(); });
    const ScreenClass os26Island{"OS16 class in the os26 look", Appearance::os26, "iPhone16,1", scene_keys::lockScreenOS26};
    for (const ScreenClass& kind : {os16Island, os18Notch, os26Island, classicHomeButton}) {
        SCOPED_TRACE(kind.name);
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(kind.device)));
        // The second cue sets the same screen up again without its appearing anew.
        ScreenStage stage({lockCue("A", {setting("Disable Unlock", toggle(true))}), lockCue("B", {setting("Disable Unlock", toggle(true))}),
                           makeCue("Instructions", "other")},
                          kind.look);
        stage.start();
        const auto screen = stage.shown<LockScreenSceneBase>();
        ASSERT_TRUE(screen);
        const QString time = stage.scene().player->shortTime();
        ASSERT_TRUE(time.contains(u':'));
        // The classic screen strokes its clock as it appears; a set-up alone gives it the plain text.
        const bool classic = kind.key == scene_keys::lockScreen;
        for (const char* step : {"A", "B"}) {
            SCOPED_TRACE(step);
            if (QString::fromLatin1(step) == "B") {
                if (classic) break;
                stage.next();
            }
            ASSERT_EQ(stage.current(), QString::fromLatin1(step));
            // Fetched anew in each round, after the step has changed, so that B's check reads the
            // text B's set-up made.
            const ui::AttributedString& clock = screen->timeLabel->attributedText();
            int pictures = 0, stroked = 0;
            clock.enumerateRuns([&](ui::TextRange range, const ui::TextAttributes& attributes) {
                // Adds up characters, not runs, because neighbours with equal attributes may be
                // joined into one run.
                if (attributes.attachment) pictures += int(range.length);
                if (attributes.strokeWidth == -1.0) stroked += int(range.length);
                return true;
            });
            if (kind.look >= Appearance::os26) {
                // Every character of "9:41" a picture, each followed by its spacer.
                EXPECT_EQ(pictures, time.size());
                // For "9:41" that makes 4 pictures and a length of 8.
                EXPECT_EQ(clock.length(), 2 * time.size());
                EXPECT_EQ(stroked, 0);
            } else {
                EXPECT_EQ(clock.string(), time);
                EXPECT_EQ(stroked, time.size());
                EXPECT_EQ(pictures, 0);
            }
        }
        if (const auto os16 = std::dynamic_pointer_cast<LockScreenOS16SceneViewController>(screen)) {
            // The notification overlay waits, clear, over both wallpapers and under the clock: right above
            // the base class's picture, which lies right above the lock wallpaper.
            const auto& siblings = os16->view()->subviews();
            // A view that is not among the subviews gets the number of subviews as its index, so a
            // missing one is not reported as such but shows in the comparisons below.
            const auto index = [&](const std::shared_ptr<ui::View>& view) { return std::find(siblings.begin(), siblings.end(), view) - siblings.begin(); };
            // With the lock wallpaper at index 0, the base class's picture is at 1 and the overlay
            // at 2.
            EXPECT_EQ(index(os16->backgroundOverlay), index(os16->bgImageView) + 2);
            EXPECT_LT(index(os16->backgroundOverlay), index(os16->dateStackView));
            EXPECT_FALSE(os16->backgroundOverlay->image().isNull());
            EXPECT_EQ(os16->backgroundOverlay->alpha(), 0);
        }
    }
}

TEST(LockFrames, RangesAreInclusiveMissingFramesAreSkippedAndHoldsRepeatOnePicture) {
    // Has to come before the lookup: frames that can't be found are skipped without an error, so
    // the list would merely come out shorter.
    LockScreenAssets::registerFolder();
    const ScreenLook look = ScreenLook::of(ScenePlayer::sharedPlayer());
    // The pattern is filled with each number in turn, the first being unlock_plain_os16_115. From
    // 115 to 125 there are 11 numbers; five have no picture, which leaves 6.
    auto frames = LockFrames::sequence(look, "unlock_plain_os16_%03d", 115, 125);  // 121 to 125 do not exist
    EXPECT_EQ(frames.size(), 6u);
    // Lengthens the list by 4 entries, from 6 to 10, without a new picture: the distinct count
    // stays at 6.
    LockFrames::hold(frames, 4);
    EXPECT_EQ(frames.size(), 10u);
    EXPECT_EQ(LockFrames::distinctImages(frames), 6);
    std::vector<ui::Image> none;
    // An empty list has no picture to repeat, so it must stay empty whatever count is asked for.
    LockFrames::hold(none, 200);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace velkaro
