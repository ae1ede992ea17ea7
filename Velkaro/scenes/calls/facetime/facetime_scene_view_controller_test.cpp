/*
 * Drives the FaceTime call screen through complete cues on a simulated phone and checks what a
 * viewer would get: the current step, visible views, frames, text and rendered pixels. A test
 * builds a stage from a look, one list of settings per call cue, and where it matters a phone and
 * system number, then taps, holds a finger or pumps the clock before reading the screen's state.
 * Steps are told apart by label: "call1" and "call2" are the calls, "after1" is the cue that
 * follows the first one. Waiting matters throughout, because connecting, fades, timers and saving
 * take stage time, so expectations come after a pump long enough for them.
 */
#include "Velkaro/scenes/calls/facetime/facetime_scene_view_controller.h"

#include "Velkaro/scenes/calls/facetime/facetime_glass_body.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/scenes/calls/common/video_call_test_stage.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/media/pattern_camera.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <QDir>

#include <map>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The glass form's own views; a screen of another form fails the test with a bad cast.
const FaceTimeGlassBody& glass(const FaceTimeSceneViewController& screen) { return dynamic_cast<const FaceTimeGlassBody&>(screen.body()); }

using namespace velkaro::testing;
using Screen = FaceTimeSceneViewController;

// Most tests put the call straight into the phase they need with this setting; a cue without it
// leaves the starting phase to the settings' default.
QString start(const QString& where) { return setting(QStringLiteral("Where to Start"), choice(where)); }

using FaceTimeStage = VideoCallStage<Screen>;

// Looks at the view's own flags and not at its parents, so a view inside a hidden parent still
// counts as shown. A null view counts as not shown, and an alpha part way through a fade counts as
// shown.
bool shows(const std::shared_ptr<ui::View>& view) { return view && !view->isHidden() && view->alpha() > 0; }

// Fingers and rendered frames work in window coordinates, so a point given in a view's own
// coordinates has to pass through here before it is touched or sampled.
ui::Point inWindow(FaceTimeStage& stage, const ui::View& view, double x, double y) { return view.convertPoint({x, y}, stage->window().get()); }

// The rendered screen's pixel at a point of a view, near its top edge, clear of its glyph.
QColor pixelNearTop(FaceTimeStage& stage, const ui::View& view) {
    // Rendered here, at the moment of the call, so pump any press or fade to its end first or the
    // colour read is one from midway.
    const QImage frame = stage->render();
    // The frame may hold several pixels per point: one 1170 pixels wide for a 390-point window
    // gives a scale of 3, and the point x = 100 is then read at pixel 300.
    const double scale = frame.width() / stage->window()->bounds().width();
    const ui::Point at = inWindow(stage, view, view.bounds().midX(), view.bounds().height() * 0.15);
    return frame.pixelColor(static_cast<int>(at.x * scale), static_cast<int>(at.y * scale));
}

// Glass needs both sides to agree: the os26 look on system 25 falls back to round buttons, and so
// does the os18 look on system 26.
TEST(FaceTimeSceneTest, TheFormIsFixedByTheLookAndTheRunningSystemWhenTheViewLoads) {
    struct Case {
        Appearance look;
        int system;
        const char* phone;
        FaceTimeForm form;
    };
    // The rows place the change from the blurred panel to round buttons somewhere after os15 and
    // no later than os18; they don't fix the exact look at which it happens.
    for (const Case& c : {Case{Appearance::os12, 26, "iPhone14,2", FaceTimeForm::blurredPanel},
                          Case{Appearance::os15, 26, "iPhone14,2", FaceTimeForm::blurredPanel},
                          Case{Appearance::os18, 26, "iPhone14,2", FaceTimeForm::roundButtons},
                          Case{Appearance::os26, 25, "iPhone14,2", FaceTimeForm::roundButtons},
                          Case{Appearance::os26, 26, "iPhone14,2", FaceTimeForm::glass},
                          Case{Appearance::os27, 26, "iPad13,8", FaceTimeForm::glass}}) {
        SCOPED_TRACE(QStringLiteral("%1 on %2, %3").arg(appearanceOrder(c.look)).arg(c.system).arg(c.phone).toStdString());
        // No setting is given, so the form can depend on nothing but the look, the phone and the
        // system passed here.
        FaceTimeStage stage(c.look, {{}}, c.phone, c.system);
        const auto screen = stage.screen();
        // A failed ASSERT leaves the whole test function, not just this round, so later rows don't
        // run after a missing screen.
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->form(), c.form);
        // The glass views may be reached only behind this check, since the cast in glass() throws
        // for the other two forms.
        if (c.form == FaceTimeForm::glass) {
            ASSERT_EQ(glass(*screen).inCallButtons.size(), 4u);
            const bool pad = QString(c.phone).startsWith("iPad");
            EXPECT_EQ(screen->bottomIconListStackView->axis(), pad ? ui::LayoutAxis::Horizontal : ui::LayoutAxis::Vertical);
            EXPECT_EQ(glass(*screen).topIconCapsuleStack->arrangedSubviews().size(), 5u);
        }
        // Exactly one of the two bars is visible. os12 and os15 share the blurred panel form yet
        // differ here, so the choice of bar hangs on the look and can't be read from form() alone.
        EXPECT_EQ(screen->topIconListView->isHidden(), c.look == Appearance::os12) << "the bottom panel before os15";
        EXPECT_EQ(screen->bottomIconListView->isHidden(), c.look != Appearance::os12);
    }
}

// Each start, then the performer's answer: what ends the step and what connects the call.
TEST(FaceTimeSceneTest, WhereToStartDecidesWhatAnAnswerDoes) {
    // The first three fields are what the test does, the last two what it expects; endScreen is
    // the cue's setting and also the expected end state when the step goes on.
    struct Case {
        const char* start;
        const char* act;
        bool endScreen;
        bool stepEnds;
        bool connects;
    };
    // "In progress" appears twice with the same act to show that the end screen setting alone
    // decides whether ending the call ends the step. The last row has that setting on and still
    // ends, because close() goes straight to endStep().
    for (const Case& c : {Case{"Incoming", "accept", false, false, true}, Case{"Incoming", "decline", false, true, false},
                          Case{"Incoming Only", "accept", false, true, false}, Case{"Incoming Only", "decline", false, true, false},
                          Case{"In progress", "endCall", false, true, true}, Case{"In progress", "endCall", true, false, true},
                          Case{"Outgoing", "endCall", false, true, false}, Case{"Outgoing", "close", true, true, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 end screen %3").arg(c.start, c.act).arg(c.endScreen).toStdString());
        FaceTimeStage stage(Appearance::os17, {{start(c.start), setting("Use End Screen", toggle(c.endScreen)),
                                                setting("Show Live Camera", toggle(true))}});
        const auto screen = stage.screen();
        ASSERT_TRUE(screen);
        const QString act = c.act;
        if (act == "accept") {
            stage->tap(*screen->ringing().acceptButton);
        } else if (act == "decline") {
            stage->tap(*screen->ringing().declineButton);
        } else if (act == "endCall") {
            // The handler is called directly with a throwaway sender, so this row tests the
            // outcome of ending a call and not the touch that leads to it.
            ui::Button sender;
            screen->endCall(sender);
        } else {
            ui::Button sender;
            screen->close(sender);
        }
        // An accepted call first goes through its connecting phase, so isInProgress is read only
        // after these three seconds.
        stage->pump(3);
        EXPECT_EQ(stage->current(), c.stepEnds ? "after1" : "call1");
        // Once the step has ended the screen's call state is no longer compared, so connects
        // matters just for the rows that stay on "call1".
        if (c.stepEnds) continue;
        EXPECT_EQ(screen->state.isInProgress, c.connects);
        EXPECT_EQ(screen->isEndScreen, c.endScreen);
        EXPECT_EQ(shows(screen->overlayEndImageView), c.endScreen);
        // Two rows get this far: the connected call that was ended with the end screen on takes
        // this branch, and the accepted incoming call takes the other.
        if (c.endScreen) {
            EXPECT_EQ(screen->cameraPicture()->frame(), screen->view()->bounds()) << "the end screen has the picture full screen";
            for (const auto& mark : screen->backdrop.marks.marks().allTracks()) EXPECT_TRUE(mark->isHidden());
        } else {
            EXPECT_LT(screen->cameraPicture()->frame().width(), screen->view()->bounds().width()) << "in its corner";
            EXPECT_FALSE(shows(screen->ringing().acceptButton));
        }
    }
}

// The two starts share one timer length and differ in what its firing does: "Outgoing" goes on to
// the running call, "Outgoing Only" ends the step.
TEST(FaceTimeSceneTest, AnOutgoingCallConnectsWhenItsTimerFiresAndAnOutgoingOnlyCallEnds) {
    for (const bool only : {false, true}) {
        FaceTimeStage stage(Appearance::os18, {{start(only ? "Outgoing Only" : "Outgoing"), setting("Outgoing Duration", number(5))}});
        const auto screen = stage.screen();
        ASSERT_TRUE(screen);
        EXPECT_FALSE(shows(screen->ringing().acceptButton)) << "no answer buttons while ringing out";
        // Still ringing at 3.5 of the 5 seconds; the next pump brings the total to 5.5, just past
        // the timer.
        stage->pump(3.5);
        EXPECT_FALSE(screen->state.isInProgress);
        EXPECT_EQ(stage->current(), "call1");
        stage->pump(2);
        EXPECT_EQ(stage->current(), only ? "after1" : "call1");
        // For "Outgoing Only" the step is already over here, so the call state is checked only for
        // the call that goes on.
        if (!only) { EXPECT_TRUE(screen->state.isInProgress); }
    }
}

TEST(FaceTimeSceneTest, TheCameraPictureGoesIntoItsCornerWhenTheCallRuns) {
    // 33 % of 390 × 844 on a notched phone, the top bar hidden: 0.8 of it, under the notch's inset.
    FaceTimeStage stage(Appearance::os17, {{start("In progress"), setting("Show Live Camera", toggle(true))}}, "iPhone14,2", 25);
    const auto screen = stage.screen();
    ASSERT_TRUE(screen);
    // The corner frame depends on whether the top bar is showing, so the controls are hidden
    // first, without animation, to reach the layout the numbers below are for.
    screen->hideControls(false, false, 0.3);
    stage->pump(1);
    const ui::Rect frame = screen->cameraPicture()->frame();
    // 390 × 0.33 × 0.8 = 102.96, and for the height 844 × 0.33 × 0.8 = 222.816. The tiny tolerance
    // is there because such products aren't exact in floating point.
    EXPECT_NEAR(frame.width(), 102.96, 1e-9);
    EXPECT_NEAR(frame.height(), 222.816, 1e-9);
    // The right edge lands at 267.04 + 102.96 = 370, which leaves 20 points to the edge of the
    // 390-point screen.
    EXPECT_NEAR(frame.minX(), 267.04, 1e-9);
    EXPECT_NEAR(frame.minY(), 60, 1e-9);
    // Compared exactly, since the backing must take the picture's own frame and not a second
    // calculation that could drift from it.
    EXPECT_EQ(screen->backdrop.backing->frame(), frame) << "the backing follows the picture";
}

TEST(FaceTimeSceneTest, TrackingMarksTakeTheirSizeAndOffsetsOnceInEverySetUp) {
    // A transparency of 35 on a range of 100 gives an alpha of 0.35. The size of 35 gives marks 70
    // points on a side, twice the setting.
    const QStringList marks{setting("Corner Tracking Marks", toggle(true)), setting("Tracking Mark Transparency", number(35, 100)),
                            setting("Tracking Mark Size", number(35)), setting("Tracking Top Left X", number(5)),
                            setting("Tracking Top Left Y", number(7))};
    // The size is left out on purpose: the later cues must keep the 70-point marks set by the
    // first one while applying the offsets again. The transparency range is 0 here, which can't be
    // divided by.
    const QStringList withoutSize{setting("Tracking Top Left X", number(5)), setting("Tracking Top Left Y", number(7)),
                                  setting("Tracking Mark Transparency", number(35, 0))};
    FaceTimeStage stage(Appearance::os17, {marks, withoutSize, withoutSize});
    // Fetches the screen afresh on each call and forces layout first, because changed constraints
    // don't reach the frames until a layout pass. The result is in the coordinates of the other
    // side's view, where the inset is measured.
    const auto topLeft = [&] {
        const auto screen = stage.screen();
        const auto& mark = screen->backdrop.marks.marks().cornerTracks().front();
        screen->view()->layoutIfNeeded();
        return mark->convertRect(mark->bounds(), screen->backdrop.otherSide.get());
    };
    ASSERT_TRUE(stage.screen());
    // Held by reference over all three cues, so it relies on the same screen, with the same mark
    // views, serving each of them.
    const auto& tracks = stage.screen()->backdrop.marks.marks().allTracks();
    EXPECT_DOUBLE_EQ(tracks.front()->alpha(), 0.35);
    // Inset 28 plus offsets 5 and 7 puts the corner at (33, 35). Offsets that added up would give
    // (38, 42) on the second cue and (43, 49) on the third.
    EXPECT_EQ(topLeft(), ui::Rect(28 + 5, 28 + 7, 70, 70));
    for (const char* next : {"call2", "call3"}) {
        // Two steps are needed: the first leaves the call for the cue that follows it, the second
        // enters the next call.
        stage->next();
        stage->next();
        ASSERT_EQ(stage->current(), next);
        EXPECT_EQ(topLeft(), ui::Rect(28 + 5, 28 + 7, 70, 70)) << "offsets on the size's inset, not added up";
        EXPECT_DOUBLE_EQ(tracks.front()->alpha(), 1) << "a range of no width leaves the marks opaque";
    }
}

// With "Save to Device" the step ends only once the recording is in the photo library; a cue without
// the setting keeps saving.
TEST(FaceTimeSceneTest, SavingRecordsTheCallAndTheNextCueWaitsForIt) {
    // The second cue doesn't mention saving, yet state.save is expected to be true for both, since
    // the setting carries over on the reused screen.
    FaceTimeStage stage(Appearance::os18, {{start("Outgoing Only"), setting("Outgoing Duration", number(2)), setting("Save to Device", toggle(true))},
                                           {start("Outgoing Only"), setting("Outgoing Duration", number(2))}});
    ASSERT_TRUE(stage.screen());
    for (const char* call : {"call1", "call2"}) {
        SCOPED_TRACE(call);
        ASSERT_EQ(stage->current(), call);
        EXPECT_TRUE(stage.screen()->state.save);
        // Counted before the call ends, so the check below finds exactly one new movie per call
        // whatever was there already.
        const int saved = QDir(stage.libraryMovies()).entryList(QDir::Files).size();
        // Saving takes an unknown time after the two-second timer, so the test waits for the step
        // to change instead of pumping a fixed time. The movie count is read right after, when a
        // save still under way would show as missing.
        EXPECT_TRUE(stage.waitFor([&] { return stage->current() != call; }));
        EXPECT_EQ(QDir(stage.libraryMovies()).entryList(QDir::Files).size(), saved + 1) << "saved before the next cue";
        // Moves on from the cue after the call, so the next round finds "call2" current as its
        // ASSERT requires.
        stage->next();
        stage.settleCamera();
    }
}

// A recording that never started (no documents folder) still lets the step end.
TEST(FaceTimeSceneTest, ASaveWithoutARecordingStillEndsTheStep) {
    // The trailing false sets the stage up without the documents folder, so saving is asked for
    // while no recording can start.
    FaceTimeStage stage(Appearance::os18, {{start("Outgoing Only"), setting("Outgoing Duration", number(1)), setting("Save to Device", toggle(true))}},
                        "iPhone14,2", 26, false);
    // An end that waited for a save to report back would never come here, and the wait would run
    // out.
    EXPECT_TRUE(stage.waitFor([&] { return stage->current() == "after1"; }));
}

TEST(FaceTimeSceneTest, TheTopBarShowsTheCallerAndATapShowsTheControlsOnlyOnceTheCallRings) {
    for (const Appearance look : {Appearance::os17, Appearance::os27}) {
        // The first cue gives no start and rings in; the second rings out on the same screen,
        // which is why the pointer taken below is still used after moving on.
        FaceTimeStage stage(look, {{}, {start("Outgoing")}}, "iPhone14,2", 26);
        auto screen = stage.screen();
        ASSERT_TRUE(screen);
        // The os27 capsule shortens the caller to the first name, while the os17 bar has the full
        // name.
        EXPECT_EQ(screen->topIconUserNameLabel->text(), look == Appearance::os27 ? "Ada" : "Ada Lovelace");
        // Near the middle of the 390 × 844 screen, so the tap falls on the picture and not on a
        // control at an edge.
        stage->tap(ui::Point{200, 400});
        EXPECT_FALSE(screen->isIconListVisible) << "a ringing call shows no controls";
        stage->next();
        stage->next();
        ASSERT_EQ(stage->current(), "call2");
        EXPECT_TRUE(screen->isIconListVisible) << "ringing out shows them";
        // The controls are already up without a tap, so this first tap on the outgoing call hides
        // them.
        stage->tap(ui::Point{200, 400});
        stage->pump(1);
        EXPECT_FALSE(screen->isIconListVisible);
    }
}

// Ringing out, the bar (or the glass capsule) alone shows the caller: the ringing screen's name, call line
// and info mark stay out of sight, the bar's FaceTime line reads from the left, and the glass end button is
// red over the camera's green half.
TEST(FaceTimeSceneTest, RingingOutTheBarAloneShowsTheCaller) {
    // glass also picks the system number below: 26 for the row that expects glass, 25 for the
    // others.
    struct Case {
        Appearance look;
        bool glass;
    };
    for (const Case& c : {Case{Appearance::os15, false}, Case{Appearance::os17, false}, Case{Appearance::os18, false}, Case{Appearance::os26, true}}) {
        SCOPED_TRACE(appearanceOrder(c.look));
        FaceTimeStage stage(c.look, {{start("Outgoing")}}, "iPhone14,2", c.glass ? 26 : 25);
        const auto screen = stage.screen();
        ASSERT_TRUE(screen);
        EXPECT_FALSE(shows(screen->sourceName));
        EXPECT_FALSE(shows(screen->sourceType));
        EXPECT_FALSE(shows(screen->ringing().infoImageView));
        EXPECT_TRUE(shows(screen->topIconUserNameLabel));
        const auto line = screen->topIconFaceTimeLabel->attributedText();
        // Without this an empty line would pass, as the loop below would have nothing to check.
        ASSERT_FALSE(line.isEmpty());
        // Checks character by character because an attributed string can change style midway; a
        // character with no paragraph style passes as well.
        for (qsizetype at = 0; at < line.length(); ++at) {
            const auto style = line.attributesAt(at).paragraphStyle;
            EXPECT_TRUE(!style || style->alignment == ui::TextAlignment::Left) << at;
        }
        if (c.glass) {
            const auto& end = *glass(*screen).inCallEndButton;
            const QImage frame = stage->render();
            const double scale = frame.width() / stage->window()->bounds().width();
            // Sampled toward the upper right, away from the middle where the glyph sits. Red has
            // to lead green by more than 60, so a faint tint over the green picture isn't enough.
            const ui::Point at = inWindow(stage, end, end.bounds().width() * 0.8, end.bounds().height() * 0.2);
            const QColor red = frame.pixelColor(int(at.x * scale), int(at.y * scale));
            EXPECT_GT(red.red(), red.green() + 60) << qPrintable(red.name());
        }
    }
}

// The os27 glass answer buttons sit on their plates and, held, swell onto the held plate; os26 darkens instead.
TEST(FaceTimeSceneTest, HeldAnswerButtonsSwellOntoTheirHeldPlatesFromOs27AndDarkenOnOs26) {
    for (const Appearance look : {Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(appearanceOrder(look));
        const bool os27 = look == Appearance::os27;
        FaceTimeStage stage(look, {{start("Incoming")}});
        const auto screen = stage.screen();
        ASSERT_TRUE(screen);
        const auto& decline = *screen->ringing().declineButton;
        const QColor released = pixelNearTop(stage, decline);
        // The red plate over the camera's magenta half: red well ahead of blue.
        if (os27) { EXPECT_GT(released.red(), released.blue() + 100) << qPrintable(released.name()); }
        // The returned number identifies this touch and must be passed to the later move and up,
        // so that one finger presses, drags off and lifts.
        const int finger = stage->fingers().down(inWindow(stage, decline, decline.bounds().midX(), decline.bounds().midY()));
        stage->pump(0.5);
        const QColor held = pixelNearTop(stage, decline);
        // The transform's a is the horizontal scale: 67 / 63, about 1.063, grows a 63-point button
        // to 67 points. On os26 it stays at 1 and only the colour changes.
        EXPECT_DOUBLE_EQ(decline.transform().a, os27 ? 67.0 / 63.0 : 1.0);
        if (os27) {
            EXPECT_GT(held.green(), released.green() + 30) << "the lighter held plate: " << qPrintable(held.name());
        } else {
            EXPECT_LT(held.red(), released.red() - 25) << "the dark press overlay: " << qPrintable(held.name());
        }
        // Dragged 300 points above the button's centre, well outside it, with the finger still
        // down.
        stage->fingers().move(finger, inWindow(stage, decline, decline.bounds().midX(), decline.bounds().midY() - 300));
        stage->pump(0.5);
        EXPECT_DOUBLE_EQ(decline.transform().a, 1.0) << "dragging off lets go";
        // The exact released colour has to return, so nothing of the held look may linger once the
        // finger is off the button.
        EXPECT_EQ(pixelNearTop(stage, decline), released);
        stage->fingers().up(finger, inWindow(stage, decline, decline.bounds().midX(), decline.bounds().midY() - 300));
        stage->pump(0.2);
        // Lifting the finger away from the button must not decline the call, so the step is still
        // the same.
        EXPECT_EQ(stage->current(), "call1");
    }
}

TEST(FaceTimeSceneTest, TheOs27EndButtonGrowsTo67PointsOnItsHeldPlateWhileHeld) {
    // Filled once per look in the loop and compared after it, since the two sizes come from
    // separate stages.
    std::map<Appearance, ui::Size> glyphs;
    for (const Appearance look : {Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(appearanceOrder(look));
        const bool os27 = look == Appearance::os27;
        FaceTimeStage stage(look, {{start("In progress"), setting("Show Live Camera", toggle(true))}});
        const auto screen = stage.screen();
        ASSERT_TRUE(screen && glass(*screen).inCallEndButton);
        const auto& end = *glass(*screen).inCallEndButton;
        const double side = end.bounds().width();
        ASSERT_TRUE(end.configuration());
        glyphs[look] = end.configuration()->image.size();
        const QColor released = pixelNearTop(stage, end);
        const int finger = stage->fingers().down(inWindow(stage, end, end.bounds().midX(), end.bounds().midY()));
        stage->pump(0.3);
        // Measured in the window because the growth comes from outside the button's own bounds,
        // which keep their size while it is held.
        const ui::Rect shown = end.convertRect(end.bounds(), stage->window().get());
        EXPECT_NEAR(shown.width(), os27 ? 67 : side, 0.01);
        const QColor held = pixelNearTop(stage, end);
        if (os27) {
            EXPECT_GT(held.green(), released.green() + 30) << qPrintable(released.name()) << " held " << qPrintable(held.name());
        } else {
            EXPECT_EQ(held, released);
        }
        // The x of -200 is in the button's own coordinates, so the finger ends far to its left.
        stage->fingers().move(finger, inWindow(stage, end, -200, end.bounds().midY()));
        stage->pump(0.3);
        EXPECT_NEAR(end.convertRect(end.bounds(), stage->window().get()).width(), side, 0.01);
        stage->fingers().up(finger, inWindow(stage, end, -200, end.bounds().midY()));
        stage->pump(0.2);
    }
    // Both entries exist here: an ASSERT failing in either round would have left the test before
    // this line.
    EXPECT_LT(glyphs[Appearance::os27].height, glyphs[Appearance::os26].height) << "the os27 glyphs are drawn smaller";
}

// While an os27 call connects the capsule reads "Connecting..." beside the portrait and centre-stage
// icons, over the camera picture; once connected the icons go and the caller's first name is back.
TEST(FaceTimeSceneTest, AnOs27CallShowsItsConnectingIconsUntilItConnects) {
    for (const Appearance look : {Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(appearanceOrder(look));
        const bool os27 = look == Appearance::os27;
        // Two seconds of connecting leave room to look at it half a second after the tap; the
        // later pump of 2 brings the total to 2.5, when the call has connected.
        FaceTimeStage stage(look, {{start("Incoming"), setting("Show Live Camera", toggle(true)), setting("Connecting Duration", decimal(2))}});
        const auto screen = stage.screen();
        ASSERT_TRUE(screen);
        stage->tap(*screen->ringing().acceptButton);
        stage->pump(0.5);
        EXPECT_EQ(screen->topIconUserNameLabel->text(), os27 ? "Connecting..." : "Ada Lovelace");
        EXPECT_EQ(shows(glass(*screen).os27CenterStageOffView), os27);
        EXPECT_EQ(shows(glass(*screen).os27PortraitOffView), os27);
        if (os27) {
            const auto& subviews = screen->view()->subviews();
            // Position among the subviews is drawing order, so a higher index means drawn on top.
            const auto at = [&](const std::shared_ptr<ui::View>& view) { return std::ranges::find(subviews, view) - subviews.begin(); };
            EXPECT_GT(at(screen->topIconListView), at(screen->cameraPicture())) << "the bar over the full-screen picture";
            const ui::Rect bar = screen->topIconListView->bounds();
            const ui::Rect centre = glass(*screen).os27CenterStageOffView->frame(), portrait = glass(*screen).os27PortraitOffView->frame();
            EXPECT_NEAR(centre.width(), 45.33, 0.01);
            EXPECT_NEAR(centre.height(), 45.33, 0.01);
            // The icon ends flush with the bar's right edge, and the portrait icon sits 20 points
            // to its left. Frames can be compared with the bar's bounds because both are in the
            // bar's coordinates.
            EXPECT_DOUBLE_EQ(centre.maxX(), bar.maxX());
            EXPECT_DOUBLE_EQ(portrait.maxX(), centre.minX() - 20);
            EXPECT_DOUBLE_EQ(portrait.midY(), screen->shutterButton->frame().midY());
            EXPECT_EQ(screen->sourceName->alpha(), 0) << "the ringing caller lines faded";
        }
        // The icons and the "Connecting..." text belong to the connecting phase alone, so
        // everything checked above has to be undone after this.
        stage->pump(2);
        EXPECT_TRUE(screen->state.isInProgress);
        EXPECT_FALSE(shows(glass(*screen).os27CenterStageOffView));
        EXPECT_FALSE(shows(glass(*screen).os27PortraitOffView));
        EXPECT_EQ(screen->topIconUserNameLabel->text(), os27 ? "Ada" : "Ada Lovelace");
    }
}

// From os16 on a tap fades the bar, the in-call buttons and the shutter frame by frame.
TEST(FaceTimeSceneTest, ATapFadesTheControlsFrameByFrame) {
    FaceTimeStage stage(Appearance::os17, {{start("In progress"), setting("Show Live Camera", toggle(true))}}, "iPhone14,2", 25);
    const auto screen = stage.screen();
    ASSERT_TRUE(screen);
    ASSERT_DOUBLE_EQ(screen->topIconListView->alpha(), 1);
    stage->tap(ui::Point{200, 400});
    // Alpha is read part way through the 0.3-second fade, so these bounds hold only if alpha()
    // itself moves with each frame and doesn't jump to its final value. The cast gives both list
    // entries the same pointer type.
    for (const auto& part : {screen->topIconListView, std::static_pointer_cast<ui::View>(screen->shutterButton)}) {
        EXPECT_GT(part->alpha(), 0.4);
        EXPECT_LT(part->alpha(), 0.9);
    }
    // As long as controlsDuration, which together with the time since the tap is enough to finish
    // the fade.
    stage->pump(0.3);
    EXPECT_DOUBLE_EQ(screen->topIconListView->alpha(), 0);
    stage->tap(ui::Point{200, 400});
    // The bounds mirror those of the fade out: 0.1 and 0.6 are 1 - 0.9 and 1 - 0.4.
    EXPECT_GT(screen->topIconListView->alpha(), 0.1);
    EXPECT_LT(screen->topIconListView->alpha(), 0.6);
    stage->pump(0.3);
    EXPECT_DOUBLE_EQ(screen->topIconListView->alpha(), 1);
}

// From os17 on the shortcut beside accept is "Remind Me" with its clock, drawn small on glass.
TEST(FaceTimeSceneTest, TheShortcutBesideAcceptRemindsFromOs17) {
    // side is the expected width and height of the clock picture; 0 marks a look that has no
    // "Remind Me".
    struct Case {
        Appearance look;
        int system;
        double side;
    };
    // The two os27 rows differ only in the system: on 25 the screen isn't glass and keeps the
    // 30-point clock, on 26 it is glass and draws it at 18.
    for (const Case& c : {Case{Appearance::os16, 26, 0}, Case{Appearance::os17, 26, 30}, Case{Appearance::os27, 25, 30},
                          Case{Appearance::os27, 26, 18}}) {
        SCOPED_TRACE(QStringLiteral("%1 on %2").arg(appearanceOrder(c.look)).arg(c.system).toStdString());
        FaceTimeStage stage(c.look, {{start("Incoming")}}, "iPhone14,2", c.system);
        const auto screen = stage.screen();
        ASSERT_TRUE(screen);
        if (c.side == 0) {
            EXPECT_NE(screen->ringing().messageLabel->text(), "Remind Me");
            continue;
        }
        EXPECT_EQ(screen->ringing().messageLabel->text(), "Remind Me");
        EXPECT_EQ(screen->ringing().messageButton->image(ui::ControlStateNormal).size(), ui::Size(c.side, c.side));
    }
}

// On the glass of an iPad the caller's name keeps the regular weight over a fainter call type, and the
// answer buttons and shortcuts sit higher.
TEST(FaceTimeSceneTest, TheGlassOfAnIPadKeepsTheRegularNameAndRaisesTheButtons) {
    for (const char* device : {"iPhone14,2", "iPad13,8"}) {
        SCOPED_TRACE(device);
        const bool pad = QString(device).startsWith("iPad");
        FaceTimeStage stage(Appearance::os26, {{start("Incoming")}}, device);
        const auto screen = stage.screen();
        ASSERT_TRUE(screen && screen->callerNameLabel() && screen->callerTypeLabel());
        EXPECT_EQ(screen->callerNameLabel()->label()->font().weight(), pad ? ui::FontWeight::Regular : ui::FontWeight::Bold);
        EXPECT_DOUBLE_EQ(screen->callerTypeLabel()->alpha(), pad ? 0.5 : 1.0);
        // Only the iPad's distances are pinned; the phone's are left free by this test.
        if (pad) {
            EXPECT_DOUBLE_EQ(screen->ringing().slideBottomConstraint->constant(), 200);
            EXPECT_DOUBLE_EQ(screen->ringing().remindMeBottomSpaceConstraint->constant(), 64);
        }
    }
}

// A call ringing on a locked island phone from os26 on has the microphone mark in the bar for its step only.
TEST(FaceTimeSceneTest, ALockedIslandPhoneRingsWithTheMicrophoneMarkForItsStepOnly) {
    struct Case {
        Appearance look;
        const char* phone;
        bool locked, mark;
    };
    // The first row meets all three conditions, and each row after it breaks exactly one: not
    // locked, a phone without the island, a look before os26.
    for (const Case& c : {Case{Appearance::os26, "iPhone15,2", true, true}, Case{Appearance::os26, "iPhone15,2", false, false},
                          Case{Appearance::os26, "iPhone14,2", true, false}, Case{Appearance::os18, "iPhone15,2", true, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 locked %3").arg(appearanceOrder(c.look)).arg(c.phone).arg(c.locked).toStdString());
        FaceTimeStage stage(c.look, {{start("Incoming"), setting("Was locked", toggle(c.locked))}}, c.phone);
        ASSERT_TRUE(stage.screen());
        EXPECT_EQ(stage->scene().root->statusBarState().enableMicIndicator, c.mark);
        stage->next();
        ASSERT_EQ(stage->current(), "after1");
        // The mark is kept in the root's status bar state, which outlives the call's step, so
        // leaving the step has to switch it off.
        EXPECT_FALSE(stage->scene().root->statusBarState().enableMicIndicator);
    }
}

// The cached screen set up again, also after another screen: its own caller, and the one camera picture
// back in its corner.
TEST(FaceTimeSceneTest, EachArrivalRunsItsOwnCallOverTheCameraPicture) {
    // Without FaceTimeStage the test prepares the device, the camera and the screen's registration
    // itself, and all of it has to be in place before the first arrival.
    const ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone14,2")));
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    testsupport::TempFolder folder;
    MessagesCameraController::setShared(
        MessagesCameraController::create(std::make_shared<media::PatternCameraSystem>(), {}, folder.path()));
    Screen::registerScreen();
    forEachArrival(
        [](const QString& label) {
            // The caller is named after the cue's label, so a name left over from an earlier
            // arrival can't match the current cue below.
            return makeCue(QStringLiteral("FaceTime"), label,
                           {start("In progress"), setting("Show Live Camera", toggle(true)), setting("Caller name", text(label))});
        },
        [](ScreenStage& stage, Arrival) {
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            EXPECT_EQ(screen->topIconUserNameLabel->text(), stage.current());
            // The camera picture is one shared view, and a view has one parent at a time, so a
            // screen that lost it to another must take it back on arrival.
            EXPECT_EQ(screen->cameraPicture()->superview(), screen->view());
            EXPECT_FALSE(screen->cameraPicture()->isHidden());
            EXPECT_LT(screen->cameraPicture()->frame().width(), screen->view()->bounds().width());
            EXPECT_FALSE(shows(screen->ringing().acceptButton));
        });
    // Releases the shared controller while the temporary folder it was given still exists; the
    // folder goes when the function returns.
    MessagesCameraController::setShared(nullptr);
}

// The check itself is a template shared between call screens; this line runs it for the FaceTime
// screen with the os17 look.
TEST(FaceTimeSceneTest, TheCustomRingtoneRingsUntilTheStepEnds) { testing::expectTheCustomRingtoneRingsUntilTheStepEnds<FaceTimeSceneViewController>(Appearance::os17); }

TEST(FaceTimeSceneTest, TheRingingButtonsShowTheirPictures) {
    // The shared check runs once per look, and the trace names the look in a failure that would
    // otherwise point only into the shared code.
    for (const Appearance look : {Appearance::os12, Appearance::os17, Appearance::os26}) {
        SCOPED_TRACE(appearanceOrder(look));
        testing::expectTheRingingButtonsShowTheirPictures<FaceTimeSceneViewController>(look);
    }
}

}  // namespace
}  // namespace velkaro
