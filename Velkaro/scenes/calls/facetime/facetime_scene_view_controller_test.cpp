#include "Velkaro/scenes/calls/facetime/facetime_scene_view_controller.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/scenes/calls/common/video_call_test_stage.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/media/pattern_camera.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = FaceTimeSceneViewController;

QString start(const QString& where) { return setting(QStringLiteral("Where to Start"), choice(where)); }

using FaceTimeStage = VideoCallStage<Screen>;

bool shows(const std::shared_ptr<ui::View>& view) { return view && !view->isHidden() && view->alpha() > 0; }

TEST(FaceTimeSceneTest, TheFormIsFixedByTheLookAndTheRunningSystemWhenTheViewLoads) {
    struct Case {
        Appearance look;
        int system;
        const char* phone;
        FaceTimeForm form;
    };
    for (const Case& c : {Case{Appearance::os12, 26, "iPhone14,2", FaceTimeForm::blurredPanel},
                          Case{Appearance::os15, 26, "iPhone14,2", FaceTimeForm::blurredPanel},
                          Case{Appearance::os18, 26, "iPhone14,2", FaceTimeForm::roundButtons},
                          Case{Appearance::os26, 25, "iPhone14,2", FaceTimeForm::roundButtons},
                          Case{Appearance::os26, 26, "iPhone14,2", FaceTimeForm::glass},
                          Case{Appearance::os27, 26, "iPad13,8", FaceTimeForm::glass}}) {
        SCOPED_TRACE(QStringLiteral("%1 on %2, %3").arg(appearanceOrder(c.look)).arg(c.system).arg(c.phone).toStdString());
        FaceTimeStage stage(c.look, {{}}, c.phone, c.system);
        const auto screen = stage.screen();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->form(), c.form);
        if (c.form == FaceTimeForm::glass) {
            ASSERT_EQ(screen->inCallButtons.size(), 4u);
            const bool pad = QString(c.phone).startsWith("iPad");
            EXPECT_EQ(screen->bottomIconListStackView->axis(), pad ? ui::LayoutAxis::Horizontal : ui::LayoutAxis::Vertical);
            EXPECT_EQ(screen->topIconCapsuleStack->arrangedSubviews().size(), 5u);
        }
        EXPECT_EQ(screen->topIconListView->isHidden(), c.look == Appearance::os12) << "the bottom panel before os15";
        EXPECT_EQ(screen->bottomIconListView->isHidden(), c.look != Appearance::os12);
    }
}

// Each start, then the performer's answer: what ends the step and what connects the call.
TEST(FaceTimeSceneTest, WhereToStartDecidesWhatAnAnswerDoes) {
    struct Case {
        const char* start;
        const char* act;
        bool endScreen;
        bool stepEnds;
        bool connects;
    };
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
            stage->tap(*screen->acceptButton);
        } else if (act == "decline") {
            stage->tap(*screen->declineButton);
        } else if (act == "endCall") {
            ui::Button sender;
            screen->endCall(sender);
        } else {
            ui::Button sender;
            screen->close(sender);
        }
        stage->pump(3);
        EXPECT_EQ(stage->current(), c.stepEnds ? "after1" : "call1");
        if (c.stepEnds) continue;
        EXPECT_EQ(screen->state.isInProgress, c.connects);
        EXPECT_EQ(screen->isEndScreen, c.endScreen);
        EXPECT_EQ(shows(screen->overlayEndImageView), c.endScreen);
        if (c.endScreen) {
            EXPECT_EQ(screen->cameraPicture()->frame(), screen->view()->bounds()) << "the end screen has the picture full screen";
            for (const auto& mark : screen->marks.marks().allTracks()) EXPECT_TRUE(mark->isHidden());
        } else {
            EXPECT_LT(screen->cameraPicture()->frame().width(), screen->view()->bounds().width()) << "in its corner";
            EXPECT_FALSE(shows(screen->acceptButton));
        }
    }
}

TEST(FaceTimeSceneTest, AnOutgoingCallConnectsWhenItsTimerFiresAndAnOutgoingOnlyCallEnds) {
    for (const bool only : {false, true}) {
        FaceTimeStage stage(Appearance::os18, {{start(only ? "Outgoing Only" : "Outgoing"), setting("Outgoing Duration", number(5))}});
        const auto screen = stage.screen();
        ASSERT_TRUE(screen);
        EXPECT_FALSE(shows(screen->acceptButton)) << "no answer buttons while ringing out";
        stage->pump(3.5);
        EXPECT_FALSE(screen->state.isInProgress);
        EXPECT_EQ(stage->current(), "call1");
        stage->pump(2);
        EXPECT_EQ(stage->current(), only ? "after1" : "call1");
        if (!only) { EXPECT_TRUE(screen->state.isInProgress); }
    }
}

TEST(FaceTimeSceneTest, TheCameraPictureGoesIntoItsCornerWhenTheCallRuns) {
    // 33 % of 390 × 844 on a notched phone, the top bar hidden: 0.8 of it, under the notch's inset.
    FaceTimeStage stage(Appearance::os17, {{start("In progress"), setting("Show Live Camera", toggle(true))}}, "iPhone14,2", 25);
    const auto screen = stage.screen();
    ASSERT_TRUE(screen);
    screen->hideControls(false, false, 0.3);
    stage->pump(1);
    const ui::Rect frame = screen->cameraPicture()->frame();
    EXPECT_NEAR(frame.width(), 102.96, 1e-9);
    EXPECT_NEAR(frame.height(), 222.816, 1e-9);
    EXPECT_NEAR(frame.minX(), 267.04, 1e-9);
    EXPECT_NEAR(frame.minY(), 60, 1e-9);
    EXPECT_EQ(screen->blackView->frame(), frame) << "the backing follows the picture";
}

TEST(FaceTimeSceneTest, TrackingMarksTakeTheirSizeAndOffsetsOnceInEverySetUp) {
    const QStringList marks{setting("Corner Tracking Marks", toggle(true)), setting("Tracking Mark Transparency", number(35, 100)),
                            setting("Tracking Mark Size", number(35)), setting("Tracking Top Left X", number(5)),
                            setting("Tracking Top Left Y", number(7))};
    const QStringList withoutSize{setting("Tracking Top Left X", number(5)), setting("Tracking Top Left Y", number(7)),
                                  setting("Tracking Mark Transparency", number(35, 0))};
    FaceTimeStage stage(Appearance::os17, {marks, withoutSize, withoutSize});
    const auto topLeft = [&] {
        const auto screen = stage.screen();
        const auto& mark = screen->marks.marks().cornerTracks().front();
        screen->view()->layoutIfNeeded();
        return mark->convertRect(mark->bounds(), screen->incomingBackgroundColorView.get());
    };
    ASSERT_TRUE(stage.screen());
    const auto& tracks = stage.screen()->marks.marks().allTracks();
    EXPECT_DOUBLE_EQ(tracks.front()->alpha(), 0.35);
    EXPECT_EQ(topLeft(), ui::Rect(28 + 5, 28 + 7, 70, 70));
    for (const char* next : {"call2", "call3"}) {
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
    FaceTimeStage stage(Appearance::os18, {{start("Outgoing Only"), setting("Outgoing Duration", number(2)), setting("Save to Device", toggle(true))},
                                           {start("Outgoing Only"), setting("Outgoing Duration", number(2))}});
    ASSERT_TRUE(stage.screen());
    for (const char* call : {"call1", "call2"}) {
        SCOPED_TRACE(call);
        ASSERT_EQ(stage->current(), call);
        EXPECT_TRUE(stage.screen()->state.save);
        const int saved = QDir(stage.libraryMovies()).entryList(QDir::Files).size();
        EXPECT_TRUE(stage.waitFor([&] { return stage->current() != call; }));
        EXPECT_EQ(QDir(stage.libraryMovies()).entryList(QDir::Files).size(), saved + 1) << "saved before the next cue";
        stage->next();
        stage.settleCamera();
    }
}

// A recording that never started (no documents folder) still lets the step end.
TEST(FaceTimeSceneTest, ASaveWithoutARecordingStillEndsTheStep) {
    FaceTimeStage stage(Appearance::os18, {{start("Outgoing Only"), setting("Outgoing Duration", number(1)), setting("Save to Device", toggle(true))}},
                        "iPhone14,2", 26, false);
    EXPECT_TRUE(stage.waitFor([&] { return stage->current() == "after1"; }));
}

TEST(FaceTimeSceneTest, TheTopBarShowsTheCallerAndATapShowsTheControlsOnlyOnceTheCallRings) {
    for (const Appearance look : {Appearance::os17, Appearance::os27}) {
        FaceTimeStage stage(look, {{}, {start("Outgoing")}}, "iPhone14,2", 26);
        auto screen = stage.screen();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->topIconUserNameLabel->text(), look == Appearance::os27 ? "Ada" : "Ada Lovelace");
        stage->tap(ui::Point{200, 400});
        EXPECT_FALSE(screen->isIconListVisible) << "a ringing call shows no controls";
        stage->next();
        stage->next();
        ASSERT_EQ(stage->current(), "call2");
        EXPECT_TRUE(screen->isIconListVisible) << "ringing out shows them";
        stage->tap(ui::Point{200, 400});
        stage->pump(1);
        EXPECT_FALSE(screen->isIconListVisible);
    }
}

// The cached screen set up again, also after another screen: its own caller, and the one camera picture
// back in its corner.
TEST(FaceTimeSceneTest, EachArrivalRunsItsOwnCallOverTheCameraPicture) {
    const ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone14,2")));
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    testsupport::TempFolder folder;
    MessagesCameraController::setShared(
        MessagesCameraController::create(std::make_shared<media::PatternCameraSystem>(), [] { return nullptr; }, folder.path()));
    Screen::registerScreen();
    forEachArrival(
        [](const QString& label) {
            return makeCue(QStringLiteral("FaceTime"), label,
                           {start("In progress"), setting("Show Live Camera", toggle(true)), setting("Caller name", text(label))});
        },
        [](ScreenStage& stage, Arrival) {
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            EXPECT_EQ(screen->topIconUserNameLabel->text(), stage.current());
            EXPECT_EQ(screen->cameraPicture()->superview(), screen->view());
            EXPECT_FALSE(screen->cameraPicture()->isHidden());
            EXPECT_LT(screen->cameraPicture()->frame().width(), screen->view()->bounds().width());
            EXPECT_FALSE(shows(screen->acceptButton));
        });
    MessagesCameraController::setShared(nullptr);
}

}  // namespace
}  // namespace velkaro
