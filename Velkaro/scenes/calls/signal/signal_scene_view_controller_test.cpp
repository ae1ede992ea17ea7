/*
 * Plays cue steps on a test stage with a clock moved by hand, and checks what the Signal call
 * screen shows, where its views lie and which step is current. A test names its settings per step,
 * takes the screen from the stage, then taps, pumps time or moves on with next. Steps are labelled
 * call1, call2 and so on, and after1 is what follows the first call, so the label tells whether a
 * call has ended. The screen is reused from step to step, so several tests set up a second call to
 * see that nothing of the first is left in it.
 */
#include "Velkaro/scenes/calls/signal/signal_scene_view_controller.h"

#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/scenes/calls/common/video_call_test_stage.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = SignalSceneViewController;
using SignalStage = VideoCallStage<Screen>;

// A step that leaves this setting out of a fresh stage rings in, which the first test relies on.
QString start(const QString& where) { return setting(QStringLiteral("Where to Start"), choice(where)); }
// The call line puts this text before the time, as in "Mobile 00:01".
const QString callSource = setting(QStringLiteral("Call Source"), text(QStringLiteral("Mobile")));
const QString liveCamera = setting(QStringLiteral("Show Live Camera"), toggle(true));

// Looks at the view's own flag and alpha, not at its ancestors or its place. A view moved off the
// screen still counts as shown, so the banner tests compare frames instead. A null view counts as
// not shown.
bool shows(const std::shared_ptr<ui::View>& view) { return view && !view->isHidden() && view->alpha() > 0; }

// Answered with the delays a new screen has: connecting, ringing at 2.0 s, the controls 0.1 s later, the
// running call 1.5 s after them, and the count's first second one second on.
TEST(SignalSceneTest, AnAnsweredCallConnectsRingsAndCountsOnItsTimeline) {
    // No start is named, so the call rings in.
    SignalStage stage(Appearance::os17, {{callSource, liveCamera}});
    const auto screen = stage.screen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(shows(screen->topIconListView));
    EXPECT_TRUE(shows(screen->incomingAnswerButton));
    // About the middle of a 390 × 844 screen, where a tap toggles the controls once the call runs.
    stage->tap(ui::Point{195, 420});
    EXPECT_FALSE(shows(screen->bottomButtonStackView)) << "a tap while ringing in shows no controls";
    // The action ignores its sender, so a bare button will do. It calls outgoingTimerFired
    // directly, which makes this moment 0 for the times below.
    ui::Button sender;
    screen->fireOutgoing(sender);
    stage->pump(0);
    EXPECT_EQ(screen->callerTypeLabel()->text(), Screen::connectingText);
    // Stops 0.05 s short of ringingTextDelay. The pumps keep this margin on either side of an
    // event, so that no check falls exactly on a timer's moment.
    stage->pump(1.95);
    EXPECT_EQ(screen->callerTypeLabel()->text(), Screen::connectingText);
    EXPECT_FALSE(shows(screen->incomingAnswerButton)) << "the ringing buttons have gone";
    stage->pump(0.1);
    EXPECT_EQ(screen->callerTypeLabel()->text(), Screen::ringingText);
    EXPECT_FALSE(shows(screen->bottomButtonStackView));
    // 1.95 + 0.1 + 0.1 makes 2.15 s, just past the controls at 2.1 s.
    stage->pump(0.1);
    EXPECT_TRUE(shows(screen->bottomButtonStackView)) << "the controls at 2.1 s";
    // 3.55 s in all: the other side must not play yet and the camera picture must still fill the
    // screen.
    stage->pump(1.4);
    EXPECT_FALSE(screen->backdrop.otherSideVideo->isPlaying);
    EXPECT_EQ(screen->cameraPicture()->frame(), screen->view()->bounds());
    stage->pump(0.1);
    EXPECT_TRUE(screen->backdrop.otherSideVideo->isPlaying) << "running at 3.6 s";
    // 4.55 s in all. The move to the corner takes cornerMoveDuration, 0.7 s from 3.6 s, so it is
    // over, while the first counted second is due only at 4.6 s.
    stage->pump(0.9);
    EXPECT_LT(screen->cameraPicture()->frame().width(), screen->view()->bounds().width()) << "in its corner window";
    EXPECT_EQ(screen->callerTypeLabel()->text(), Screen::ringingText);
    stage->pump(0.1);
    EXPECT_EQ(screen->callerTypeLabel()->text(), QStringLiteral("Mobile 00:01"));
    EXPECT_EQ(stage->current(), "call1");
}

// Minutes are not carried into hours: 3600 s reads 60:00, and 6000 s gives 100 minutes with a
// third digit.
TEST(SignalSceneTest, TheCallLineCountsWholeMinutesPastAnHour) {
    SignalStage stage(Appearance::os17, {{callSource, start("In progress")}});
    const auto screen = stage.screen();
    ASSERT_TRUE(screen);
    for (const auto& [seconds, shown] : {std::pair{75, "Mobile 01:15"}, std::pair{3600, "Mobile 60:00"}, std::pair{6000, "Mobile 100:00"}}) {
        // One short of the wanted value, because the timer's tick adds the last second: 74 becomes
        // 75, shown as 01:15. The timer is started anew in each pass, and an older one still
        // running would add a second too many.
        screen->currentTime = seconds - 1;
        screen->startCountTimer();
        stage->pump(1);
        EXPECT_EQ(screen->callerTypeLabel()->text(), shown);
    }
}

// 33 % of a 390 × 844 notched phone; a top window steps below the call line while the controls show.
TEST(SignalSceneTest, TheCameraWindowSitsInItsCorner) {
    // One corner setting and the origin expected there once the controls are hidden.
    struct Case {
        const char* location;
        ui::Point origin;
    };
    // The window is 0.33 × 390 = 128.7 wide and 0.33 × 844 = 278.52 high, with 20 kept to the side
    // and the bottom. Top Right starts at 390 − 128.7 − 20 = 241.3, Bottom Left at 844 − 278.52 −
    // 20 = 545.48.
    for (const Case& c : {Case{"Top Right", {241.3, 60}}, Case{"Bottom Left", {20, 545.48}}}) {
        SCOPED_TRACE(c.location);
        SignalStage stage(Appearance::os17,
                          {{start("In progress"), liveCamera, setting("Camera View Location", choice(c.location))}});
        const auto screen = stage.screen();
        ASSERT_TRUE(screen);
        // A call started in progress has its controls up, so the first tap below hides them and
        // the second brings them back.
        ASSERT_TRUE(screen->isIconListVisible);
        if (QString(c.location) == "Top Right") {
            // Label and camera picture may have different parents, so the label's rectangle is
            // brought into the root view's coordinates before the two are compared.
            const auto line = screen->callerTypeLabel()->convertRect(screen->callerTypeLabel()->bounds(), screen->view().get());
            // The window's top is 60 unless the call line reaches lower than 50, in which case it
            // stands 10 below the line.
            EXPECT_NEAR(screen->cameraPicture()->frame().minY(), std::max(60.0, line.maxY() + 10), 1e-9);
        }
        stage->tap(ui::Point{195, 420});
        // Outlasts both the controls' 0.3 s fade and the window's 0.7 s move, so the frames read
        // next are final.
        stage->pump(1);
        ASSERT_FALSE(screen->isIconListVisible);
        const ui::Rect frame = screen->cameraPicture()->frame();
        EXPECT_NEAR(frame.width(), 128.7, 1e-9);
        EXPECT_NEAR(frame.height(), 278.52, 1e-9);
        EXPECT_NEAR(frame.minX(), c.origin.x, 1e-9);
        EXPECT_NEAR(frame.minY(), c.origin.y, 1e-9);
        EXPECT_NEAR(screen->backdrop.backing->frame().minX(), frame.minX(), 1e-9) << "the backing follows the picture";
        EXPECT_NEAR(screen->backdrop.backing->frame().height(), frame.height(), 1e-9);
        EXPECT_FALSE(screen->host()->statusBarState().visible) << "the status bar goes with the controls";
        stage->tap(ui::Point{195, 420});
        stage->pump(1);
        EXPECT_TRUE(screen->host()->statusBarState().visible);
    }
}

// Ringing out puts the banner out of sight by its height and the phone's offsets (past an island phone's
// taller safe area too): above the screen on phones, below it on an iPad.
TEST(SignalSceneTest, RingingOutPutsTheBannerOutOfSight) {
    // The constraint's sign also tells the side: negative is above the screen, positive below it.
    struct Case {
        const char* device;
        double constant;
    };
    // Each constant is bannerHeight, 106, plus the device's own offset: 106 + 48 = 154, 106 + 24 =
    // 130, 106 + 59 = 165, and 106 + 28 = 134 downwards on the iPad.
    for (const Case& c : {Case{"iPhone14,2", -154}, Case{"iPhone12,8", -130}, Case{"iPad13,8", 134}, Case{"iPhone16,1", -165}}) {
        SCOPED_TRACE(c.device);
        // The second step has no settings and rings in, so the same screen must bring its banner
        // back.
        SignalStage stage(Appearance::os17, {{start("Outgoing")}, {}}, c.device);
        const auto screen = stage.screen();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->topIconTopConstraint);
        EXPECT_DOUBLE_EQ(screen->topIconTopConstraint->constant(), c.constant);
        // A changed constant moves no frame until layout has run.
        screen->view()->layoutIfNeeded();
        const ui::Rect banner = screen->topIconListView->convertRect(screen->topIconListView->bounds(), screen->view().get());
        if (c.constant < 0) {
            EXPECT_LE(banner.maxY(), 0);
        } else {
            EXPECT_GE(banner.minY(), screen->view()->bounds().height());
        }
        EXPECT_TRUE(shows(screen->endButton)) << "ringing out offers the end button";
        EXPECT_FALSE(shows(screen->incomingAnswerButton));
        // The first next leaves the call for the cue after it, the second enters call2.
        stage->next();
        stage->next();
        ASSERT_EQ(stage->current(), "call2");
        screen->view()->layoutIfNeeded();
        const ui::Rect shown = screen->topIconListView->convertRect(screen->topIconListView->bounds(), screen->view().get());
        // Together these two say that some part of the banner overlaps the screen, whichever side
        // it came back from.
        EXPECT_GT(shown.maxY(), 0);
        EXPECT_LT(shown.minY(), screen->view()->bounds().height());
        EXPECT_TRUE(shows(screen->incomingAnswerButton)) << "a reused screen rings with its own buttons";
        EXPECT_TRUE(shows(screen->incomingDeclineLabel));
    }
}

// Ringing in on a phone, the caller's name stands whole below the banner, and the banner's call line
// reads from the left.
TEST(SignalSceneTest, RingingInTheNameStandsBelowTheBanner) {
    for (const char* device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        SCOPED_TRACE(device);
        SignalStage stage(Appearance::os17, {{}}, device);
        const auto screen = stage.screen();
        // The name view may be null, and it is dereferenced below.
        ASSERT_TRUE(screen && screen->sourceName);
        screen->view()->layoutIfNeeded();
        const ui::Rect banner = screen->topIconListView->convertRect(screen->topIconListView->bounds(), screen->view().get());
        const ui::Rect name = screen->sourceName->convertRect(screen->sourceName->bounds(), screen->view().get());
        EXPECT_GE(name.minY(), banner.maxY()) << "below the banner";
        const auto line = screen->topIconFaceTimeLabel->attributedText();
        // The alignment sits in the text's attributes and can differ from run to run, so each
        // character is looked at. One without a paragraph style passes.
        for (qsizetype at = 0; at < line.length(); ++at) {
            const auto style = line.attributesAt(at).paragraphStyle;
            EXPECT_TRUE(!style || style->alignment == ui::TextAlignment::Left) << at;
        }
    }
}

// What each button ends: decline at once, the banner's answer connects, "Incoming Only" ends on decline:.
TEST(SignalSceneTest, TheRingingButtonsConnectOrEndTheStep) {
    // Here "decline" taps the screen's large button, while "decline:" calls the ringing body's
    // action directly, and both have to end the step.
    struct Case {
        const char* start;
        const char* act;
        bool stepEnds;
    };
    for (const Case& c : {Case{"Incoming", "answer", false}, Case{"Incoming", "decline", true}, Case{"Incoming Only", "answer", false},
                          Case{"Incoming Only", "decline:", true}, Case{"Incoming", "decline:", true}, Case{"Outgoing", "end", true}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.start, c.act).toStdString());
        SignalStage stage(Appearance::os17, {{start(c.start)}});
        const auto screen = stage.screen();
        ASSERT_TRUE(screen);
        const QString act = c.act;
        if (act == "answer") {
            stage->tap(*screen->topIconAcceptButton);
        } else if (act == "decline") {
            stage->tap(*screen->incomingDeclineButton);
        } else if (act == "end") {
            stage->tap(*screen->endButton);
        } else {
            ui::Button sender;
            screen->ringing().decline(sender);
        }
        // Time enough for a step to end, yet well before the ringing text at 2.0 s, so an answered
        // call is still connecting.
        stage->pump(0.5);
        EXPECT_EQ(stage->current(), c.stepEnds ? "after1" : "call1");
        if (!c.stepEnds) {
            // Set from the answer on, not first when the other side starts to play.
            EXPECT_TRUE(screen->state.isInProgress);
        }
    }
}

// With "Save to Device" an outgoing-only call's end finishes the recording once, the next cue starts at
// once, and the screen's end does not finish it again.
TEST(SignalSceneTest, SavingFinishesTheRecordingOnceAndDoesNotHoldTheNextCue) {
    SignalStage stage(Appearance::os17, {{start("Outgoing Only"), setting("Outgoing Duration", number(2)), setting("Save to Device", toggle(true))}});
    ASSERT_TRUE(stage.screen());
    ::testing::internal::CaptureStderr();
    // With the duration set to 2, the step is over by 1.05 s of pumped time.
    stage->pump(1.05);
    EXPECT_EQ(stage->current(), "after1") << "no wait for the save";
    // The movie may land after the step has ended, hence the waiting. Exactly one file means the
    // recording was written once.
    EXPECT_TRUE(stage.waitFor([&] { return QDir(stage.libraryMovies()).entryList(QDir::Files).size() == 1; }));
    // Read after the file has landed, so the text covers the step's end and the whole save.
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors.find("not saved"), std::string::npos) << errors;
}

// The cached screen set up again, also after another screen: its caller in the banner and the one
// camera picture back in this view.
TEST(SignalSceneTest, EachArrivalRingsWithItsOwnCallerOverTheCameraPicture) {
    const ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone14,2")));
    testsupport::TempFolder folder;
    // Set before any screen is shown, since the screens take their camera picture from the shared
    // controller.
    MessagesCameraController::setShared(
        MessagesCameraController::create(std::make_shared<media::PatternCameraSystem>(), {}, folder.path()));
    Screen::registerScreen();
    // The label doubles as the caller's name, so the banner can be compared with the current
    // step's label.
    forEachArrival(
        [](const QString& label) { return makeCue(Screen::sceneKey, label, {liveCamera, setting("Caller name", text(label))}); },
        [](ScreenStage& stage, Arrival) {
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            EXPECT_EQ(screen->topIconUserNameLabel->text(), stage.current());
            // A view has one parent at a time, so a picture that another screen took over must be
            // added here again.
            EXPECT_EQ(screen->cameraPicture()->superview(), screen->view());
            EXPECT_FALSE(screen->cameraPicture()->isHidden());
            EXPECT_EQ(screen->cameraPicture()->frame(), screen->view()->bounds()) << "full screen while ringing";
            EXPECT_TRUE(shows(screen->incomingAnswerButton));
            // The ringing body's own button stays hidden, as the larger one stands in for it.
            EXPECT_FALSE(shows(screen->ringing().acceptButton));
        });
    // The shared controller outlives this test unless cleared, and later tests would find it.
    MessagesCameraController::setShared(nullptr);
}

// A call set up after the camera picture stood in its corner window: the picture comes back over the whole
// screen at once, not at the window's size in the top corner until the next call.
TEST(SignalSceneTest, TheCameraPictureBackFromItsCornerWindowFillsTheScreen) {
    SignalStage stage(Appearance::os17, {{start("In progress"), liveCamera}, {liveCamera}});
    const auto screen = stage.screen();
    ASSERT_TRUE(screen);
    stage->tap(ui::Point{195, 420});
    stage->pump(1);
    const auto picture = screen->cameraPicture();
    ASSERT_LT(picture->frame().width(), screen->view()->bounds().width()) << "in its corner window";
    // Without a frame from the camera, the size of the render view checked at the end would prove
    // nothing.
    ASSERT_TRUE(picture->renderView() && picture->renderView()->currentFrameSize()) << "the camera's frames show";
    stage->next();
    stage->next();
    ASSERT_EQ(stage->current(), "call2");
    ASSERT_EQ(picture->frame(), screen->view()->bounds());
    // In the picture's own coordinates. The camera image may overhang the picture on any side but
    // must leave no gap, hence bounds rather than an exact frame.
    const ui::Rect shown = picture->renderView()->frame();
    EXPECT_LE(shown.minX(), 0);
    EXPECT_LE(shown.minY(), 0);
    EXPECT_GE(shown.maxX(), picture->bounds().width());
    EXPECT_GE(shown.maxY(), picture->bounds().height());
}

// The other side keeps its pins from step to step: the marks land at their offsets every time.
TEST(SignalSceneTest, TrackingMarksLandAtTheirOffsetsInEveryStep) {
    const QStringList marks{setting("Corner Tracking Marks", toggle(true)), setting("Tracking Mark Size", number(35)),
                            setting("Tracking Top Left X", number(5)), setting("Tracking Top Left Y", number(7)), start("In progress")};
    // Leaves out the toggle and the size, yet the second step still expects marks of the first
    // step's size.
    const QStringList moved{setting("Tracking Top Left X", number(9)), setting("Tracking Top Left Y", number(3)), start("In progress")};
    SignalStage stage(Appearance::os17, {marks, moved, marks});
    // Fetches the screen and its first corner mark afresh for every step, and lays out first so
    // that new offsets have reached the frame.
    const auto topLeft = [&] {
        const auto screen = stage.screen();
        const auto& mark = screen->backdrop.marks.marks().cornerTracks().front();
        screen->view()->layoutIfNeeded();
        return mark->convertRect(mark->bounds(), screen->view().get());
    };
    // The helper dereferences the screen without a check of its own.
    ASSERT_TRUE(stage.screen());
    // The mark starts 28 from each edge before its offsets, giving 33 and 35, and its side is
    // twice the size setting: 2 × 35 = 70.
    EXPECT_EQ(topLeft(), ui::Rect(28 + 5, 28 + 7, 70, 70));
    // Going back to the first offsets in call3 shows that they replace each other: added up, x
    // would be 28 + 5 + 9 + 5 = 47 instead of 33.
    for (const auto& [next, at] : {std::pair{"call2", ui::Rect(28 + 9, 28 + 3, 70, 70)}, std::pair{"call3", ui::Rect(28 + 5, 28 + 7, 70, 70)}}) {
        stage->next();
        stage->next();
        ASSERT_EQ(stage->current(), next);
        EXPECT_EQ(topLeft(), at);
        EXPECT_EQ(stage.screen()->backdrop.otherSide->frame(), stage.screen()->view()->bounds()) << "the other side fills the screen";
    }
}

TEST(SignalSceneTest, TheCustomRingtoneRingsUntilTheStepEnds) { testing::expectTheCustomRingtoneRingsUntilTheStepEnds<SignalSceneViewController>(Appearance::os17); }

TEST(SignalSceneTest, TheRingingButtonsShowTheirPictures) {
    // Run for three system looks, with the look's order in the trace to tell which one failed.
    for (const Appearance look : {Appearance::os12, Appearance::os17, Appearance::os26}) {
        SCOPED_TRACE(appearanceOrder(look));
        testing::expectTheRingingButtonsShowTheirPictures<SignalSceneViewController>(look);
    }
}

}  // namespace
}  // namespace velkaro
