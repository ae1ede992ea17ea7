/*
 * Runs the incoming call on a test stage with a simulated clock, fingers, torch, audio and
 * vibration. IncomingStage puts a cue of another kind after every call, so the end of a call shows
 * as a change of the current cue from call1 to after1. Tests set the device and look, start the
 * stage, act on the screen and pump time forward. Many then check twice, shortly before and
 * shortly after a moment, to pin down when something happens and not only that it does.
 */
#include "Velkaro/scenes/calls/incoming/incoming_call_scene_view_controller.h"

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/scenes/calls/common/call_test_cues.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/uikit/audio_player.h"
#include "platform/media/test_audio_fixture.h"
#include "testsupport/temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = IncomingCallSceneViewController;

// Whether the view and every view it lies in show: none hidden, none fully faded.
bool shownOnScreen(const ui::View& view) {
    // Walks up the superviews, because a view can be visible by its own flags and still be out of
    // sight inside a hidden parent.
    if (view.isHidden() || view.alpha() <= 0) return false;
    const auto parent = view.superview();
    return !parent || shownOnScreen(*parent);
}

// A torch that keeps every switch with the clock time it came at.
class RecordingTorch : public Torch {
public:
    bool isOn() override { return on_; }
    void setOn(bool on) override {
        on_ = on;
        // Calls that change nothing are recorded too, so a repeated off would break the strict on
        // and off pairs that the blink test expects.
        switches.push_back({foundation::Clock::shared().now(), on});
    }
    struct Switch {
        double time;
        bool on;
    };
    std::vector<Switch> switches;

private:
    bool on_ = false;
};

QString locked(bool on) { return setting(QStringLiteral("Was locked"), toggle(on)); }

// A scene of incoming calls on a phone and system, each cue followed by another screen.
class IncomingStage {
public:
    IncomingStage(Appearance look, const std::vector<QStringList>& calls, const QString& phone = QStringLiteral("iPhone16,1"),
                  int system = 26)
        : device_(ui::Device::profileFor(phone)), maker_(Screen::sceneKey, [](Appearance) { return ui::make<Screen>(); }) {
        // The system version is set apart from the phone and before the stage exists, as the glass
        // parts depend on the system as well as on the look.
        ui::Device::current().setSystemVersion(QVersionNumber(system));
        Screen::registerScreen();
        CueList cues;
        // Two calls give the cues call1, after1, call2 and after2, so going from one call to the
        // next takes two steps.
        for (int i = 0; i < int(calls.size()); ++i) {
            cues.push_back(cues_.make(QStringLiteral("Incoming"), QStringLiteral("call%1").arg(i + 1),
                                      QStringList(calls[i]) << setting(QStringLiteral("Caller name"), text(QStringLiteral("Mum")))));
            cues.push_back(makeCue(QStringLiteral("Instructions"), QStringLiteral("after%1").arg(i + 1)));
        }
        stage_ = std::make_unique<ScreenStage>(std::move(cues));
        // The look is chosen before start, so the first screen is already made for it.
        stage_->scene().player->setAppearance(look);
    }
    // Files the settings name, by file name.
    QString write(const QString& name, const QByteArray& bytes) { return folder_.write(name, bytes); }
    ScreenStage& operator*() { return *stage_; }
    ScreenStage* operator->() { return stage_.get(); }
    std::shared_ptr<Screen> screen() const { return stage_->shown<Screen>(); }
    // A point of the view in the window.
    ui::Point at(const ui::View& view, double x, double y) const { return view.convertPoint({x, y}, stage_->window().get()); }
    // The dial's middle in window coordinates, which is where the simulated fingers work. It is
    // worked out anew on each call, because the dial moves and grows.
    ui::Point dialCentre() const {
        const auto& dial = *screen()->ringing().slideToAnswerImageView;
        return at(dial, dial.bounds().midX(), dial.bounds().midY());
    }

private:
    // Members are destroyed in reverse order: the stage goes first, while the folder, the screen
    // maker and the device it was built on are still there.
    ui::ScopedDevice device_;
    ScopedScreenMaker maker_;
    testsupport::TempFolder folder_;
    CallTestCues cues_{folder_.path()};
    std::unique_ptr<ScreenStage> stage_;
};

struct LookCase {
    const char* name;
    Appearance look;
    int system;
    const char *accept, *decline, *remind, *message;
    QString remindCaption;
    bool glassAccept;
    // The message shortcut's shift from its centre line; the remind shortcut is expected to have
    // the same shift with the opposite sign.
    double shortcutOffset;
};

TEST(IncomingCallSceneTest, SetsUpEachLooksPicturesCaptionsAndConstraints) {
    const Language english;
    const LookCase cases[] = {
        {"os9", Appearance::os9, 26, "button_call_accept", "button_call_hang", "RemindMeButton", "MessageButton", english.remindMe(),
         false, 0},
        {"os15", Appearance::os15, 26, "button_call_accept_os15", "button_call_hang_os15", "RemindMeButton", "MessageButton",
         english.remindMe(), false, 0},
        {"os17", Appearance::os17, 26, "button_call_accept_os15", "button_call_hang_os15", "icon_incoming_messages_os17",
         "icon_incoming_voicemail_os17", english.message(), false, 0},
        {"os26 on 25", Appearance::os26, 25, "button_call_accept_os15", "button_call_hang_os15", "icon_incoming_messages_os26",
         "icon_incoming_voicemail_os18", english.message(), false, 0},
        // The glass buttons show their configuration's pictures.
        {"os26 on 26", Appearance::os26, 26, "button_call_accept_os26", "button_call_hang2_os26", "icon_incoming_messages_os26",
         "icon_incoming_voicemail_os18", english.message(), true, 0},
        {"os27", Appearance::os27, 26, "button_call_accept_os27", "button_call_hang_os27", "icon_incoming_messages_os26",
         "icon_incoming_voicemail_os27", english.message(), false, -3.5},
        {"mouse", Appearance::mouse, 26, "button_call_accept_os27", "button_call_hang_os27", "icon_incoming_messages_os26",
         "icon_incoming_voicemail_os27", english.message(), false, -3.5},
    };
    for (const LookCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The calls are locked, so the slide track is showing and the os27 and mouse rows get
        // their shift of 46 - 49.5 = -3.5 points.
        IncomingStage stage(row.look, {{locked(true)}}, QStringLiteral("iPhone16,1"), row.system);
        stage->start();
        const auto screen = stage.screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->ringing().acceptButton->image(ui::ControlStateNormal).assetName(), row.accept);
        EXPECT_EQ(screen->ringing().declineButton->image(ui::ControlStateNormal).assetName(), row.decline);
        EXPECT_EQ(screen->ringing().remindButton->image(ui::ControlStateNormal).assetName(), row.remind);
        EXPECT_EQ(screen->ringing().messageButton->image(ui::ControlStateNormal).assetName(), row.message);
        EXPECT_EQ(screen->ringing().remindMeLabel->text(), row.remindCaption);
        // Glass is expected only where look and system both have it: the os26 look has it on
        // system 26 and not on system 25.
        EXPECT_EQ(screen->ringing().glassBackdrop(*screen->ringing().acceptButton) != nullptr, row.glassAccept);
        // Locked, the buttons give way to the slide track, and their glass with them.
        for (const auto& button : {screen->ringing().acceptButton, screen->ringing().declineButton}) {
            // The backdrop is a view apart from its button, so hiding the button alone could leave
            // its glass on the screen.
            if (const auto glass = screen->ringing().glassBackdrop(*button)) {
                EXPECT_FALSE(shownOnScreen(*glass));
            }
        }
        EXPECT_DOUBLE_EQ(screen->ringing().messageButtonCenterXConstraint->constant(), row.shortcutOffset);
        EXPECT_DOUBLE_EQ(screen->ringing().remindButtonCenterXConstraint->constant(), -row.shortcutOffset);
        EXPECT_FALSE(screen->ringing().slideToAnswerView->isHidden());
        for (const auto& part : screen->ringing().unlockedParts) EXPECT_TRUE(part->isHidden());
    }
}

TEST(IncomingCallSceneTest, AnUnlockedGlassDialLookRaisesTheButtonsAndTheShortcutRow) {
    IncomingStage stage(Appearance::os27, {{locked(false)}});
    stage->start();
    const auto screen = stage.screen();
    EXPECT_TRUE(screen->ringing().slideToAnswerView->isHidden());
    EXPECT_FALSE(screen->ringing().slideGesture->isEnabled());
    // Where the buttons stand, in the window: the decline button 1.33 points below the track's middle, the
    // accept caption 5.67 under its button, the shortcut captions 48.33 above the track, and the message
    // shortcut straight above the accept button.
    screen->view()->layoutIfNeeded();
    // The compared views may lie in different parents, so their frames are brought into the window
    // before they are measured against each other.
    const auto frame = [&](const ui::View& view) { return view.convertRect(view.bounds(), stage->window().get()); };
    const ui::Rect track = frame(*screen->ringing().slideToAnswerView), decline = frame(*screen->ringing().declineButton);
    const ui::Rect accept = frame(*screen->ringing().acceptButton), acceptCaption = frame(*screen->ringing().acceptLabel);
    EXPECT_NEAR(decline.midY() - track.midY(), 1.33, 1e-6);
    EXPECT_NEAR(acceptCaption.minY() - accept.maxY(), 5.67, 1e-6);
    // The 48.33 points equal the look's base of 47 plus the 1.33 by which the call buttons are
    // lowered.
    EXPECT_NEAR(track.minY() - frame(*screen->ringing().remindMeLabel).maxY(), 48.33, 1e-6);
    // With the call buttons shown the look gives no sideways shift, so the two middles must agree.
    EXPECT_NEAR(accept.midX(), frame(*screen->ringing().messageButton).midX(), 1e-6);
    EXPECT_EQ(screen->ringing().acceptPressView->superview(), screen->ringing().acceptButton);
    EXPECT_EQ(screen->ringing().acceptPressView->image().assetName(), "button_call_accept_tap_os27");
}

TEST(IncomingCallSceneTest, SettingsChangeCaptionsShortcutsAndLanguage) {
    const QString fontSize = setting(QStringLiteral("Button Font Size"), number(14));
    const QString noMessage = setting(QStringLiteral("Show Message Icon"), toggle(false));
    {
        IncomingStage stage(Appearance::os12, {{locked(false), fontSize, noMessage}});
        stage->start();
        const auto screen = stage.screen();
        EXPECT_DOUBLE_EQ(screen->ringing().acceptLabel->font().pointSize(), 15);
        EXPECT_DOUBLE_EQ(screen->ringing().remindMeLabel->font().pointSize(), 15);
        // Before os17 the message setting acts on the message button itself, and the remind button
        // stays.
        EXPECT_EQ(screen->ringing().messageButton->alpha(), 0);
        EXPECT_EQ(screen->ringing().remindButton->alpha(), 1);
    }
    {
        IncomingStage stage(Appearance::os18, {{locked(false), noMessage}});
        // The language is replaced before start because the captions and the shortcut picture are
        // filled in when the step plays.
        stage->scene().player->language = std::make_shared<FrenchLanguage>();
        stage->start();
        const auto screen = stage.screen();
        // From os17 on the Message shortcut is the remind button.
        EXPECT_EQ(screen->ringing().remindButton->alpha(), 0);
        // The shortcut's blur is a view of its own and has to fade with the button, or an empty
        // disc would remain.
        EXPECT_EQ(screen->ringing().remindMeButtonBlurView->alpha(), 0);
        EXPECT_EQ(screen->ringing().messageButton->alpha(), 1);
        // The French picture is chosen ahead of the table by look, so os18 shows the os17 reminder
        // picture and not its own voicemail one.
        EXPECT_EQ(screen->ringing().messageButton->image(ui::ControlStateNormal).assetName(), "icon_incoming_reminder_os17");
        EXPECT_EQ(screen->ringing().messageLabel->text(), FrenchLanguage().voicemail());
    }
}

// A pan of the dial to the track's end and the time the finger lifted.
double slideToTheEnd(IncomingStage& stage) {
    const auto screen = stage.screen();
    const auto& track = *screen->ringing().slideToAnswerView;
    const ui::Point from = stage.dialCentre();
    // The finger travels 40 points past the track's right edge, so the dial reaches its limit
    // without the test knowing the length of the run.
    stage->fingers().pan(from, stage.at(track, track.bounds().maxX() + 40, track.bounds().midY()), 0.3);
    return foundation::Clock::shared().now();
}

TEST(IncomingCallSceneTest, ASlideAnswersOnEachLooksTimeline) {
    const struct {
        const char* name;
        Appearance look;
        // Counted from the lift and not from the touch, since the pan itself already takes 0.3
        // seconds.
        double endsAfter;  // seconds after the finger lifts
        const char* copyPicture;
    } cases[] = {
        // 0.2 s run, 0.05 s, then the 0.3 s turn.
        {"os12 turns the dial", Appearance::os12, 0.55, "slidetoanswer_dial"},
        {"os15 fades into hang-up and turns", Appearance::os15, 0.55, "button_call_hang_os15_animation"},
        // 0.2 s run, 0.05 s, the fade begins, 0.05 s later the end.
        {"os18 fades out", Appearance::os18, 0.3, ""},
        // 0.2 s run, then 0.1 s.
        {"os27 ends after the run", Appearance::os27, 0.3, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        IncomingStage stage(row.look, {{locked(true)}});
        stage->start();
        const auto screen = stage.screen();
        const double lifted = slideToTheEnd(stage);
        // Waits until 0.04 seconds before the expected end, less the time already gone since the
        // lift. For os12 that is 0.55 - 0.04 = 0.51 seconds after the lift, and the call must
        // still be showing.
        stage->pump(row.endsAfter - 0.04 - (foundation::Clock::shared().now() - lifted));
        EXPECT_EQ(stage->current(), "call1");
        // The dial must stay at its limit while the answer plays out and not spring back.
        EXPECT_DOUBLE_EQ(screen->ringing().slideDialConstraint()->constant(), screen->ringing().limitOfSlidingSpace());
        // A null picture marks the look that ends straight after the run, so no hand-over from the
        // track to a copy of the dial is checked for it.
        if (row.copyPicture) {
            EXPECT_TRUE(screen->ringing().slideToAnswerView->isHidden());
            EXPECT_EQ(screen->ringing().acceptAnimationView->image().assetName(), row.copyPicture);
        }
        // Goes 0.04 seconds past the expected end, to 0.59 for os12, so the end is held to a
        // window of 0.08 seconds.
        stage->pump(0.08);
        EXPECT_EQ(stage->current(), "after1");
    }
}

TEST(IncomingCallSceneTest, ALeftwardOrCancelledReleaseSnapsTheDialBackAndTheNextSlideStillAnswers) {
    IncomingStage stage(Appearance::os16, {{locked(true)}});
    stage->start();
    const auto screen = stage.screen();
    const double rest = screen->ringing().slideDialConstraint()->constant();
    const ui::Point from = stage.dialCentre();
    auto& fingers = stage->fingers();

    // The finger is driven by hand here, because the result depends on the direction of the last
    // movement and on how the touch finishes.
    int finger = fingers.down(from);
    // The last move goes back from 100 to 80, so the finger is heading left when it lifts although
    // the dial is well to the right of its rest.
    for (double x : {20.0, 60.0, 100.0, 80.0}) {
        fingers.wait(0.02);
        fingers.move(finger, {from.x + x, from.y});
    }
    EXPECT_GT(screen->ringing().slideDialConstraint()->constant(), rest);
    fingers.up(finger, {from.x + 80, from.y});
    // Gives the snap back time to finish before the resting place is compared exactly.
    stage->pump(0.3);
    EXPECT_DOUBLE_EQ(screen->ringing().slideDialConstraint()->constant(), rest);
    EXPECT_DOUBLE_EQ(screen->ringing().slideToAnswerShimmeringView->alpha(), 1);

    finger = fingers.down(from);
    // This time the finger moves only to the right, so it is the cancelled touch and not the
    // direction that sends the dial back.
    for (double x : {20.0, 60.0, 120.0}) {
        fingers.wait(0.02);
        fingers.move(finger, {from.x + x, from.y});
    }
    fingers.cancel(finger, {from.x + 120, from.y});
    stage->pump(0.3);
    EXPECT_DOUBLE_EQ(screen->ringing().slideDialConstraint()->constant(), rest);
    // The track's caption must return to full strength as well, or the second slide would start
    // with a faded label.
    EXPECT_DOUBLE_EQ(screen->ringing().slideToAnswerLabel->alpha(), 1);
    EXPECT_EQ(stage->current(), "call1");

    // A full slide after the two failed ones shows that neither left state behind that blocks an
    // answer.
    slideToTheEnd(stage);
    stage->pump(1);
    EXPECT_EQ(stage->current(), "after1");
}

TEST(IncomingCallSceneTest, AScreenShownLockedThenUnlockedThenLockedStillSlides) {
    IncomingStage stage(Appearance::os18, {{locked(true)}, {locked(false)}, {locked(true)}});
    // The first step leaves the call for the cue after it, and the second reaches the next call.
    const auto nextCall = [&stage] {
        stage->next();
        stage->next();
    };
    stage->start();
    nextCall();
    ASSERT_EQ(stage->current(), "call2");
    // An unlocked call switches the slide gesture off. The third call has to switch it on again,
    // which would go unnoticed if the test stopped here.
    EXPECT_FALSE(stage.screen()->ringing().slideGesture->isEnabled());
    nextCall();
    ASSERT_EQ(stage->current(), "call3");
    EXPECT_TRUE(stage.screen()->ringing().slideGesture->isEnabled());
    slideToTheEnd(stage);
    stage->pump(1);
    EXPECT_EQ(stage->current(), "after3");
}

TEST(IncomingCallSceneTest, TheTorchBlinksWhileItRingsAndAnEndMidFlashPutsItOut) {
    auto torch = std::make_shared<RecordingTorch>();
    // The recording torch is installed before the stage starts, so the first flash is caught as
    // well.
    Torch::setShared(torch);
    {
        IncomingStage stage(Appearance::os17, {{locked(true), setting(QStringLiteral("Blink Flashlight"), toggle(true))}});
        stage->start();
        stage->pump(1.0);
        // Switches come in pairs from the first flash on: on, off 0.05 s later, the next on 0.5 s after the last.
        const auto& switches = torch->switches;
        // Four switches make two whole flashes, the least that shows both the length of a flash
        // and the time between two.
        ASSERT_GE(switches.size(), 4u);
        ASSERT_TRUE(switches.front().on);
        // Steps through the pairs of on and off. The bound i + 1 leaves out a last on whose off
        // has not come yet, and the gap to the next flash is compared only if there is one: on at
        // 0, off at 0.05, on again at 0.5.
        for (std::size_t i = 0; i + 1 < switches.size(); i += 2) {
            EXPECT_TRUE(switches[i].on);
            EXPECT_FALSE(switches[i + 1].on);
            EXPECT_NEAR(switches[i + 1].time - switches[i].time, 0.05, 1e-6);
            if (i + 2 < switches.size()) {
                EXPECT_NEAR(switches[i + 2].time - switches[i].time, 0.5, 1e-6);
            }
        }
        // Into the next flash, then the step ends.
        while (!torch->isOn()) stage->pump(0.01);
        // The step ends while the torch is lit, the one moment at which stopping the timer alone
        // would leave the light on.
        stage->next();
        EXPECT_FALSE(torch->isOn());
        const std::size_t after = torch->switches.size();
        // More than two blink periods of 0.5 seconds pass, so a timer that was still running would
        // have added switches.
        stage->pump(1.2);
        EXPECT_EQ(torch->switches.size(), after);
    }
    // The shared torch outlives the test, so it is put back once the inner block has destroyed the
    // stage that used it.
    Torch::setShared(nullptr);
}

TEST(IncomingCallSceneTest, TheEndStopsOnlyItsOwnRingtoneAtOnceAndClosesTheIsland) {
    IncomingStage stage(Appearance::os18, {{locked(true), setting(QStringLiteral("Custom Ringtone"),
                                                                  QStringLiteral(R"({"TypeID": "AudioFileSetting", "FileName": "ring.wav"})"))},
                                           {locked(true), setting(QStringLiteral("Custom Ringtone"),
                                                                  QStringLiteral(R"({"TypeID": "AudioFileSetting", "FileName": "ring.wav"})"))}});
    // The files are written before start, because the first call looks for its ringtone as soon as
    // it plays.
    const QUrl ring = QUrl::fromLocalFile(stage.write("ring.wav", media::testing::wavBytes(media::testing::tone(3), 44100)));
    const QUrl other = QUrl::fromLocalFile(stage.write("other.wav", media::testing::wavBytes(media::testing::tone(3), 44100)));
    stage->start();
    const auto& sound = AudioPlayer::shared();
    EXPECT_EQ(sound->playerItem(), ring);
    EXPECT_DOUBLE_EQ(stage->scene().root->statusBarState().middleSpaceWidth, RingingCallBody::islandGapWidth);
    stage->next();
    // Read straight after the step with no time pumped, so the sound has to stop at once and not
    // fade out.
    EXPECT_TRUE(sound->playerItem().isEmpty());
    EXPECT_TRUE(stage->scene().root->dynamicIslandImageView()->isHidden());
    EXPECT_DOUBLE_EQ(stage->scene().root->statusBarState().middleSpaceWidth, 0);

    stage->next();
    ASSERT_EQ(stage->current(), "call2");
    // Another sound took the player over: the end leaves it playing.
    sound->playURL(other);
    // The second call's ringtone is no longer the current item, so its end must compare before it
    // stops anything.
    stage->next();
    EXPECT_EQ(sound->playerItem(), other);
    // The player is shared beyond this test, so the sound that was left playing on purpose is
    // stopped here.
    sound->stop();
}

TEST(IncomingCallSceneTest, TheNextStepCommandAnswersOnlyWithHangUpWithRemote) {
    const QString remote = setting(QStringLiteral("Hang up with Remote"), toggle(true));
    const struct {
        const char* name;
        QStringList settings;
        // Hides the dial after the start, which leaves a locked call with nothing to answer by, as
        // its buttons are hidden already.
        bool hideDial;
        bool advancesAtOnce;
    } cases[] = {
        {"without the switch the player moves on", {locked(false), setting(QStringLiteral("Hang up with Remote"), toggle(false))}, false,
         true},
        {"unlocked: the accept animation answers", {locked(false), remote}, false, false},
        {"locked: the slide is finished", {locked(true), remote}, false, false},
        {"neither button nor dial: the player moves on", {locked(true), remote}, true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        IncomingStage stage(Appearance::os12, {row.settings});
        stage->start();
        const auto screen = stage.screen();
        if (row.hideDial) screen->ringing().slideToAnswerImageView->setHidden(true);
        stage->scene().root->goToNextStep();
        // A hundredth of a second tells the two outcomes apart: a player that moves on is already
        // at after1, while an answer is still in its animation.
        stage->pump(0.01);
        EXPECT_EQ(stage->current(), row.advancesAtOnce ? "after1" : "call1");
        // The animated answers get a full second to finish and must then arrive at the same cue.
        stage->pump(1);
        EXPECT_EQ(stage->current(), "after1");
    }
}

TEST(IncomingCallSceneTest, TheGlassDialGrowsUnderTheFingerAndShrinksWhenItLiftsWithoutSliding) {
    const struct {
        const char* name;
        Appearance look;
        int system;
        bool grows;
        const char* grownPicture;
        bool glassShown;
    } cases[] = {
        {"os27 on 26", Appearance::os27, 26, true, "phone_glyph_glass_os27", true},
        {"os27 on 25", Appearance::os27, 25, true, "slidetoanswer_glass_dial_os27", false},
        {"os26", Appearance::os26, 26, false, nullptr, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        IncomingStage stage(row.look, {{locked(true)}}, QStringLiteral("iPhone16,1"), row.system);
        stage->start();
        const auto screen = stage.screen();
        // The resting inset is read from the screen, since it differs between looks and is
        // compared again after the finger lifts.
        const double rest = screen->ringing().slideDialLeadingConstraint->constant();
        const int finger = stage->fingers().down(stage.dialCentre());
        // The finger only rests on the dial and does not move, so the growth must come from the
        // touch alone; 0.7 seconds let it settle.
        stage->pump(0.7);
        EXPECT_EQ(screen->ringing().isDraggingSlideDial(), row.grows);
        // The os27 look moves the dial's leading inset from 6 to -4, so the grown dial reaches
        // past the track's edge. The os26 look leaves it where it was.
        EXPECT_DOUBLE_EQ(screen->ringing().slideDialLeadingConstraint->constant(), row.grows ? -4 : rest);
        // The os27 dial grows on both systems, but the real glass view shows only on system 26;
        // system 25 uses a drawn picture instead.
        EXPECT_EQ(!screen->ringing().slideDialGlassView->isHidden(), row.glassShown);
        if (row.grownPicture) {
            EXPECT_EQ(screen->ringing().slideToAnswerImageView->image().assetName(), row.grownPicture);
        }
        stage->fingers().up(finger, stage.dialCentre());
        stage->pump(0.7);
        EXPECT_FALSE(screen->ringing().isDraggingSlideDial());
        EXPECT_DOUBLE_EQ(screen->ringing().slideDialLeadingConstraint->constant(), rest);
        EXPECT_TRUE(screen->ringing().slideDialGlassView->isHidden());
        // A touch that never slides must not count as an answer, however long it lasted.
        EXPECT_EQ(stage->current(), "call1");
    }
}

TEST(IncomingCallSceneTest, ASecondGrowChangesNothingAndAPanAfterTheTouchDownOwnsTheEnd) {
    IncomingStage stage(Appearance::os27, {{locked(true)}});
    stage->start();
    const auto screen = stage.screen();
    screen->ringing().setSlideDialDragging(true, true);
    stage->pump(0.3);
    // Half way through the spring: a second grow neither restarts nor adds an animation.
    const auto& dialLayer = *screen->ringing().slideToAnswerImageView->layer();
    const QStringList running = dialLayer.animationKeys();
    ASSERT_FALSE(running.isEmpty());
    // The animation object is kept to compare identity later. The list of keys alone would look
    // the same if the spring had been replaced under its old key.
    const auto spring = dialLayer.animation(running.front());
    screen->ringing().setSlideDialDragging(true, true);
    EXPECT_EQ(dialLayer.animationKeys(), running);
    EXPECT_EQ(dialLayer.animation(running.front()), spring);
    EXPECT_DOUBLE_EQ(screen->ringing().slideDialLeadingConstraint->constant(), -4);
    // The dial is put back to rest, so the pan that follows has to grow it by itself.
    screen->ringing().setSlideDialDragging(false, false);

    // The pan starts at the grown inset and the lift answers; the dial stays grown.
    slideToTheEnd(stage);
    // Checked right after the lift: the end of the touch must not shrink the dial when a pan has
    // taken it over and is answering.
    EXPECT_TRUE(screen->ringing().isDraggingSlideDial());
    // The slide is measured from the grown inset of -4; starting from the resting 6 would set the
    // dial off by 10 points.
    EXPECT_DOUBLE_EQ(screen->ringing().initialSlidingSpace(), -4);
    stage->pump(1);
    EXPECT_EQ(stage->current(), "after1");
}

TEST(IncomingCallSceneTest, TheGlassLooksCallButtonsSwellWhilePressed) {
    IncomingStage stage(Appearance::os27, {{locked(false)}});
    stage->start();
    const auto screen = stage.screen();
    const auto& accept = *screen->ringing().acceptButton;
    const ui::Point centre = stage.at(accept, accept.bounds().midX(), accept.bounds().midY());
    const int finger = stage->fingers().down(centre);
    stage->pump(0.2);
    EXPECT_DOUBLE_EQ(accept.transform().a, RingingCallBody::pressScale);
    EXPECT_DOUBLE_EQ(screen->ringing().acceptPressView->alpha(), 1);
    // Dragging off releases it.
    stage->fingers().move(finger, {centre.x, centre.y + 200});
    stage->pump(0.2);
    EXPECT_DOUBLE_EQ(accept.transform().a, 1);
    EXPECT_DOUBLE_EQ(screen->ringing().acceptPressView->alpha(), 0);
    stage->fingers().up(finger, {centre.x, centre.y + 200});
    stage->pump(0.2);
    // The finger lifted outside the button, so the call was not answered.
    EXPECT_EQ(stage->current(), "call1");
}

// On the glass looks of system 26 the answer buttons carry their green and red, not a grey wash of them:
// a pixel in each button, away from its glyph, shows its colour clearly ahead of the other channels.
TEST(IncomingCallSceneTest, TheGlassAnswerButtonsShowTheirColours) {
    // The call is unlocked, since a locked one hides the buttons whose colours are sampled.
    IncomingStage stage(Appearance::os26, {{locked(false)}});
    stage->start();
    const auto screen = stage.screen();
    const QImage frame = stage->render();
    // The picture is measured in pixels and the views in points, so positions are multiplied by
    // this ratio before a pixel is read.
    const double scale = frame.width() / stage->window()->bounds().width();
    const auto colourIn = [&](const ui::Button& button) {
        // The sample lies on the button's middle line at 15 percent of its height, which is 12
        // points below the top of a button 80 points high and so above the glyph.
        const ui::Point point = stage.at(button, button.bounds().midX(), button.bounds().height() * 0.15);
        return frame.pixelColor(static_cast<int>(point.x * scale), static_cast<int>(point.y * scale));
    };
    const QColor accept = colourIn(*screen->ringing().acceptButton), decline = colourIn(*screen->ringing().declineButton);
    // A grey has nearly equal channels and would give a difference near 0, so the margins of 70
    // for green and 90 for red fail on a washed-out button.
    EXPECT_GT(accept.green() - std::max(accept.red(), accept.blue()), 70) << accept.name().toStdString();
    EXPECT_GT(decline.red() - std::max(decline.green(), decline.blue()), 90) << decline.name().toStdString();
}

TEST(IncomingCallSceneTest, TheGlassDeclineButtonDarkensWhileHighlightedAndDeclineEndsTheStep) {
    IncomingStage stage(Appearance::os26, {{locked(false)}});
    stage->start();
    const auto screen = stage.screen();
    const auto& decline = *screen->ringing().declineButton;
    const auto overlay = screen->ringing().pressOverlay(decline);
    ASSERT_NE(overlay, nullptr);
    const ui::Point centre = stage.at(decline, decline.bounds().midX(), decline.bounds().midY());
    const int finger = stage->fingers().down(centre);
    // Only a moment passes, so the darkening has to show almost at once.
    stage->pump(0.05);
    EXPECT_FALSE(overlay->isHidden());
    stage->fingers().up(finger, centre);
    stage->pump(0.1);
    EXPECT_TRUE(overlay->isHidden());
    // Decline ends the step within the tenth of a second after the lift, with no answer animation
    // in between.
    EXPECT_EQ(stage->current(), "after1");
}

TEST(IncomingCallSceneTest, FromOs18TheShortcutsSendToVoicemailOrEndTheStep) {
    {
        IncomingStage stage(Appearance::os18, {{locked(false)}});
        stage->start();
        const auto screen = stage.screen();
        stage->tap(*screen->ringing().messageButton);
        stage->pump(0.4);
        // Sending to voicemail changes the screen but keeps the step: the voicemail label has
        // faded in, the shortcut is gone and the call-type line has new text.
        EXPECT_EQ(stage->current(), "call1");
        EXPECT_DOUBLE_EQ(screen->ringing().voicemailCenterlabelStackView->alpha(), 1);
        EXPECT_DOUBLE_EQ(screen->ringing().messageButton->alpha(), 0);
        EXPECT_EQ(screen->callerTypeLabel()->text(), Language().voicemail());
        // The other shortcut would end the step if it still took touches, so this tap shows that
        // the hand-off has put it out of reach.
        stage->tap(*screen->ringing().remindButton);
        EXPECT_EQ(stage->current(), "call1");  // hidden by the hand-off
    }
    for (const Appearance look : {Appearance::os17, Appearance::os18}) {
        IncomingStage stage(look, {{locked(false)}});
        stage->start();
        stage->tap(*stage.screen()->ringing().remindButton);
        stage->pump(0.4);
        // The same tap ends the step on os18 and does nothing to it on os17, so the two looks mark
        // the border of this behaviour.
        EXPECT_EQ(stage->current(), look == Appearance::os18 ? "after1" : "call1");
    }
}

TEST(IncomingCallSceneTest, ALockedIslandPhoneUnlocksTheIslandWhenTheSlideCompletes) {
    IncomingStage stage(Appearance::os18, {{locked(true)}});
    stage->start();
    const auto& root = *stage->scene().root;
    const auto island = root.dynamicIslandImageView();
    // The unlocking is a run of 15 frames in 11/15 of a second, about 0.73, played once. It is
    // loaded when the call starts but waits for the slide.
    EXPECT_EQ(island->animationImages().size(), 15u);
    EXPECT_NEAR(island->animationDuration(), 11.0 / 15.0, 1e-12);
    EXPECT_EQ(island->animationRepeatCount(), 1);
    EXPECT_FALSE(island->isHidden());
    EXPECT_FALSE(island->isAnimating());
    // While the call rings, the status bar leaves 200 points free in its middle for the island.
    EXPECT_DOUBLE_EQ(root.statusBarState().middleSpaceWidth, 200);

    slideToTheEnd(stage);
    // The frames start with the lift itself, before any time is pumped.
    EXPECT_TRUE(island->isAnimating());
    stage->pump(0.25);
    // The gap closes while the step is still ending, and a quarter of a second is enough for it.
    EXPECT_DOUBLE_EQ(root.statusBarState().middleSpaceWidth, 0);
}

TEST(IncomingCallSceneTest, AnAnswersDelayedEndDiesWithItsStep) {
    const struct {
        const char* name;
        Appearance look;
        bool slide;
    } cases[] = {
        {"os27 slide: the end 0.1 s after the run", Appearance::os27, true},
        {"os18 slide: the fade's 0.05 s steps", Appearance::os18, true},
        {"os17 accept: the end on the next turn", Appearance::os17, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // With the remote setting off, the command moves the player on at once and does not start
        // an answer of its own. The second call is there to catch a wrong extra step.
        IncomingStage stage(row.look, {{locked(row.slide), setting(QStringLiteral("Hang up with Remote"), toggle(false))}, {locked(true)}});
        stage->start();
        const auto screen = stage.screen();
        if (row.slide) {
            slideToTheEnd(stage);
        } else {
            // The answer is started directly and no time is pumped, so its end on the next turn is
            // still pending when the player moves on.
            screen->ringing().playAcceptAnimation(*screen->ringing().acceptButton);
        }
        // The performer moves on first: the answer's pending end must not end the next cue too.
        stage->scene().root->goToNextStep();
        // One second is longer than the delays in the table. A pending end that survived its step
        // would end after1 as well, and call2 would be showing.
        stage->pump(1);
        EXPECT_EQ(stage->current(), "after1");
    }
}

TEST(IncomingCallSceneTest, AHomeButtonPhoneShowsThePadlockWhileALockedCallRings) {
    for (const QString phone : {"iPhone12,8", "iPhone14,2"}) {
        SCOPED_TRACE(phone.toStdString());
        IncomingStage stage(Appearance::os15, {{locked(true)}}, phone);
        stage->start();
        const auto& root = *stage->scene().root;
        // The first phone has a home button and shows the padlock in its status bar; the second
        // has none and must not.
        EXPECT_EQ(root.statusBarState().showsLock, phone == "iPhone12,8");
        // No island: the track slides, and completing it plays no island frames.
        EXPECT_TRUE(stage.screen()->ringing().slideGesture->isEnabled());
        EXPECT_DOUBLE_EQ(root.statusBarState().middleSpaceWidth, 0);
        stage->next();
        // The padlock belongs to the ringing call and has to go with it.
        EXPECT_FALSE(root.statusBarState().showsLock);
    }
}

// "Once" pulses at the call's start; "Continuously" pulses every second while the call rings, and the
// step's end stops it.
TEST(IncomingCallSceneTest, VibratesAsTheCueAsksUntilTheStepEnds) {
    // The numbers count only the pulses after the start: one call's worth at the beginning is
    // expected in both rows and is checked apart.
    const struct {
        const char* vibrate;
        int pulsesInThreeSeconds;
    } rows[] = {{"Once", 0}, {"Continuously", 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.vibrate);
        ScopedVibrationCount vibrations;
        IncomingStage stage(Appearance::os17, {{locked(true), setting(QStringLiteral("Vibrate"), choice(QString::fromLatin1(row.vibrate)))}});
        stage->start();
        // Taken as a baseline, because the number of pulses at the start is only known to be at
        // least one.
        const int started = vibrations.count;
        EXPECT_GE(started, 1);
        stage->pump(3);
        // At one pulse a second, three seconds add three pulses for the continuous setting and
        // none for the single one.
        EXPECT_EQ(vibrations.count, started + row.pulsesInThreeSeconds);
        stage->next();
        const int ended = vibrations.count;
        // The wait is as long as the one before, in which a repeating timer that outlived the step
        // would have pulsed three times.
        stage->pump(3);
        EXPECT_EQ(vibrations.count, ended);
    }
}

}  // namespace
}  // namespace velkaro
