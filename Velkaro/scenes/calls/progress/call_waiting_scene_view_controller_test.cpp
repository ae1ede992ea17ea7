/*
 * Plays scripted cues on a test stage and checks what a second incoming call shows and how its
 * step ends. Each test builds its cues, starts the stage, takes the shown screen and then taps
 * buttons, renders a frame or lets time run before it reads the state. Where the end of a step
 * matters, a second cue follows, so that "after" becoming current proves that the call's step is
 * over. Sound goes through a player shared by the tests, so the fixture stops it after each one.
 */
#include "Velkaro/scenes/calls/progress/call_waiting_scene_view_controller.h"

#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/scenes/calls/common/call_test_cues.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/uikit/audio_player.h"
#include "platform/media/test_audio_fixture.h"

#include "testsupport/temp_folder.h"

#include <QImage>

#include <algorithm>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = CallWaitingSceneViewController;

class CallWaitingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }
    // A ringtone still playing when a test ends would be the shared player's item in the next
    // test, which may read playerItem().
    void TearDown() override { AudioPlayer::shared()->stop(); }

    std::shared_ptr<Cue> waiting(const QString& label, const QStringList& group) { return calls.make("CallWaiting", label, group); }

    testsupport::TempFolder folder;
    // Stays below folder: members are initialised in the order of declaration, and the cues take
    // the folder's path.
    CallTestCues calls{folder.path()};
};

TEST_F(CallWaitingTest, EveryButtonEndsTheStep) {
    // A tap ends the step, so each button gets a stage of its own. The loop runs over pointers to
    // members because the screen they are read from exists only once that stage has started.
    for (const auto pick : {&Screen::acceptButton, &Screen::declineButton, &Screen::voicemailButton}) {
        ScreenStage stage({waiting("a", {setting("Caller name", text("Dad"))}), makeCue("Instructions", "after")});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->callerNameLabel()->text(), "Dad");
        // The inner .* picks the shared pointer out of this stage's screen, and the outer star
        // gives the button itself.
        stage.tap(*((*screen).*pick));
        stage.pump(1);
        EXPECT_EQ(stage.current(), "after");
    }
}

// What shows in each look of one scene: round option tiles with a message bubble and a voicemail tape,
// and the caller's name in full white although os16 faded the same label as its call-type line.
TEST_F(CallWaitingTest, OptionTilesAreRoundWithTheirOwnGlyphsAndTheNameStaysWhiteAcrossLooks) {
    const auto cue = [&](const QString& label) {
        // The phone counts as not locked here, because the option tiles sampled below are hidden
        // on a locked one.
        return waiting(label, {setting("Caller name", text("Dad")), setting("Call Source", text("mobile")), setting("Was locked", toggle(false))});
    };
    ScreenStage stage({cue("a"), cue("b")}, Appearance::os16);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    for (const Appearance look : {Appearance::os16, Appearance::os17}) {
        SCOPED_TRACE(static_cast<int>(look));
        // The stage already plays cue "a" in the first look. For the second look the appearance is
        // changed before moving on, so that cue "b" is set up with it. The screen fetched above is
        // read in both passes, so the test relies on "b" reusing it.
        if (look != Appearance::os16) {
            stage.scene().player->setAppearance(look);
            stage.next();
        }
        const QImage frame = stage.render();
        // Views are measured in points and the frame in pixels. A frame 1170 pixels wide for a
        // window of 390 points gives 3, so the point (10, 20) is read at pixel (30, 60).
        const double scale = frame.width() / stage.window()->bounds().width();
        const auto inWindow = [&](const ui::View& view) { return view.convertRect(view.bounds(), stage.window().get()); };
        const auto lightness = [&](double x, double y) { return frame.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale)).lightness(); };
        for (const auto& tile : {screen->messageBackgroundView, screen->remindMeBackgroundView}) {
            const ui::Rect shown = inWindow(*tile);
            // Compares a spot 2 points inside the tile's corner with one 10 points left of the
            // tile. Nearly equal lightness means that nothing of the tile is painted in the
            // corner.
            EXPECT_NEAR(lightness(shown.minX() + 2, shown.minY() + 2), lightness(shown.minX() - 10, shown.minY() + 2), 3) << "a round tile leaves its corners";
            // The sample lies a tenth of the width in from the left edge at half height: 8 points
            // in on a tile 80 wide. That is inside the circle but away from the glyph in the
            // middle, so it reads the tile's own fill.
            EXPECT_GT(lightness(shown.midX() - shown.width() * 0.4, shown.midY()), lightness(shown.minX() + 2, shown.minY() + 2) + 8);
        }
        EXPECT_EQ(screen->messageButton->image(ui::ControlStateNormal).assetName(), "icon_call_waiting_message");
        EXPECT_EQ(screen->voicemailButton->image(ui::ControlStateNormal).assetName(), "icon_call_waiting_voicemail");
        const ui::Rect name = inWindow(*screen->callerNameLabel());
        int brightest = 0;
        // Letters cover just part of the middle line and their edges blend into the background, so
        // the brightest of the half-point samples stands for the text colour.
        for (double x = name.minX(); x < name.maxX(); x += 0.5) brightest = std::max(brightest, lightness(x, name.midY()));
        EXPECT_GT(brightest, 240) << "the name is drawn in full white";
    }
}

TEST_F(CallWaitingTest, CaptionsAreThirteenFourteenthsOfTheButtonFontSize) {
    // With the screen's factor of 13/14, a setting of 14 gives 13 and one of 28 gives 26. The
    // second size shows that captions scale with the setting and are not fixed at 13.
    for (const auto& [points, expected] : {std::pair{14, 13.0}, std::pair{28, 26.0}}) {
        ScreenStage stage({waiting("a", {setting("Button Font Size", number(points))})});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_DOUBLE_EQ(screen->acceptLabel->font().pointSize(), expected);
        EXPECT_DOUBLE_EQ(screen->declineLabel->font().pointSize(), expected);
    }
}

TEST_F(CallWaitingTest, LockedPhoneHidesTheUnlockedPartsAndShowsThePadlockOnHomeButtonPhonesOnly) {
    struct Case {
        const char* device;
        bool locked, padlock;
    };
    // The first two cases differ in the phone alone and the first and last in the lock alone, so
    // the padlock is shown to need both a locked phone and the right model.
    for (const Case& c : {Case{"iPhone12,8", true, true}, Case{"iPhone14,2", true, false}, Case{"iPhone12,8", false, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 locked %2").arg(c.device).arg(c.locked).toStdString());
        // Declared before the stage, so the screen is built for this phone and the stage is gone
        // before the former device returns.
        const ui::ScopedDevice device(*ui::Device::preset(c.device));
        ScreenStage stage({waiting("a", {setting("Was locked", toggle(c.locked))}), makeCue("Instructions", "after")}, Appearance::os16);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        for (const auto& part : screen->unlockedParts) EXPECT_EQ(part->isHidden(), c.locked);
        EXPECT_TRUE(screen->infoImageView->isHidden()) << "before os17";
        EXPECT_EQ(stage.scene().root->statusBarState().showsLock, c.padlock);
        stage.next();
        EXPECT_FALSE(stage.scene().root->statusBarState().showsLock) << "gone at the end";
    }
}

TEST_F(CallWaitingTest, ContinuousVibrationRepeatsEverySecondUntilTheStepEnds) {
    ScopedVibrationCount vibrations;
    ScreenStage stage({waiting("a", {setting("Vibrate", choice("Continuously"))}), makeCue("Instructions", "after")});
    stage.start();
    // The start may already have vibrated more than once, so the checks below count from here and
    // not from zero.
    const int started = vibrations.count;
    EXPECT_GE(started, 1);
    stage.pump(3);
    EXPECT_EQ(vibrations.count, started + 3);
    stage.next();
    // Taken after the step has ended, so the three seconds that follow must add nothing.
    const int ended = vibrations.count;
    stage.pump(3);
    EXPECT_EQ(vibrations.count, ended);
}

// The end stops the ringtone at once and only it: the next screen's sound plays on.
TEST_F(CallWaitingTest, TheEndStopsOnlyItsOwnRingtone) {
    // The file name must match the one in the cue's ringtone setting, which is looked up in this
    // folder.
    const QString ring = folder.write("ring.wav", media::testing::wavBytes(media::testing::tone(3), 44100));
    const QUrl next = QUrl::fromLocalFile(folder.write("next.wav", media::testing::wavBytes(media::testing::tone(3), 44100)));
    ScreenStage stage({waiting("a", {setting("Custom Ringtone", R"({"TypeID": "AudioFileSetting", "FileName": "ring.wav"})")}),
                       makeCue("Instructions", "after")});
    stage.start();
    const auto& sounds = AudioPlayer::shared();
    EXPECT_EQ(sounds->playerItem(), QUrl::fromLocalFile(ring));
    // No time is pumped between this call and the check, so a ringtone that stopped a moment later
    // would fail here.
    stage.scene().root->goToNextStep();
    EXPECT_TRUE(sounds->playerItem().isEmpty()) << "stopped with the step";
    // Started before time runs on, so that a late stop left over from the ended step would silence
    // it and show up in the last check.
    sounds->playURL(next);
    stage.pump(1);
    EXPECT_EQ(sounds->playerItem(), next);
}

// The cached screen set up again, also after another screen: each cue's caller and lock state, and a
// tap still ends its step.
TEST_F(CallWaitingTest, EachArrivalShowsItsOwnCallerAndEndsOnATap) {
    // The label doubles as the caller's name, so a name kept from an earlier cue is noticed. "A2"
    // is the locked arrival among unlocked ones, which checks that the hidden parts come back as
    // well as go.
    forEachArrival(
        [this](const QString& label) {
            return waiting(label, {setting("Caller name", text(label)), setting("Was locked", toggle(label == "A2"))});
        },
        [](ScreenStage& stage, Arrival) {
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            const QString label = stage.current();
            EXPECT_EQ(screen->callerNameLabel()->text(), label);
            for (const auto& part : screen->unlockedParts) EXPECT_EQ(part->isHidden(), label == "A2");
            stage.tap(*screen->acceptButton);
            stage.pump(1);
            EXPECT_NE(stage.current(), label);
        });
}

}  // namespace
}  // namespace velkaro
