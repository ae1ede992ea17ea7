/*
 * Plays whole scenes with the in-progress call screen on a test stage and checks what a viewer
 * would see: texts, button states, frames and rendered pixels. A test builds cues from setting
 * strings, starts a ScreenStage with them, takes the shown screen, then taps, sends keys or pumps
 * time and reads the screen again. The stage's start() and next() let some time pass themselves,
 * so tests that need exact seconds go through the scene or its root instead. One screen object can
 * serve several steps in a row, which is why many tests look for state left over from an earlier
 * step or look. Pixel checks turn points into pixels by the ratio of the picture's width to the
 * window's.
 */
#include "Velkaro/scenes/calls/progress/call_in_progress_scene_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/calls/common/call_test_cues.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"

#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = CallInProgressSceneViewController;

// Each test gets its own temporary folder and its own cue maker on that folder, so route files and
// pictures written by one test are not seen by another.
class CallInProgressTest : public ::testing::Test {
protected:
    // Runs once, before the first test, because the registration holds from then on. The tests
    // rely on it when they expect a Progress cue to bring up this screen.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    // The two lists go on separately: group takes the settings of the call as a whole, such as
    // "Caller name" or "Mute State", and own takes those of this cue alone, such as "Reset Global
    // Timer". The label is what stage.current() reports while the step is shown.
    std::shared_ptr<Cue> progress(const QString& label, QStringList group, const QStringList& own = {}) {
        return calls.make("Progress", label, group, own);
    }
    // The call-type line carries the calling text, the call time and the ending text in turn, so
    // this one text tells which phase the call is in.
    static QString typeText(const Screen& screen) { return screen.callerTypeLabel()->text(); }
    // A call time past its first second, as the running call shows it.
    static QRegularExpression runningTime() { return QRegularExpression("^\\d\\d:(0[1-9]|[1-5]\\d)$"); }
    // Returns the bare file name because the setting names a file within the test's folder. A
    // route is one line of tab-separated fields with its title first. Opening for writing empties
    // the file, so a second call in the same test replaces the list, and leaving the function
    // closes the file, so the text is on disk before a cue reads it.
    QString writeRoutes(const QString& text) {
        QFile file(folder.filePath("routes.txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return "routes.txt";
    }

    // A route list and the 60-point "assets/car.png" it may name, as the settings that point at them.
    QStringList routeSettings(const QString& routesText) {
        // The folder has to exist first, since saving an image does not create it. The result is
        // not checked: if the folder could not be made, the save below fails the test.
        QDir(folder.path()).mkdir("assets");
        // The size matters to the os27 route test, which expects this picture at half its size, 30
        // by 30.
        QImage icon(60, 60, QImage::Format_ARGB32);
        // The fill is opaque up to the corners. A corner alpha of 255 is how the os27 route test
        // tells this picture from the speaker icon, whose corner is clear.
        icon.fill(Qt::white);
        EXPECT_TRUE(icon.save(folder.filePath("assets/car.png")));
        // The route file names the picture just "car". The folder comes from the second setting,
        // so a list that names pictures needs both.
        return {setting("Audio Output List", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "%1"})").arg(writeRoutes(routesText))),
                setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "assets"})")};
    }

    // Declared before the cue maker, which takes its path: members are built in the order they are
    // declared and destroyed in reverse, so the folder exists before the cues and outlasts them.
    testsupport::TempFolder folder;
    CallTestCues calls{folder.path()};
};

// Follows an outgoing call through its two phases: the calling text for the set duration, then the
// count from zero. The two buttons that need a connected call mark the same change.
TEST_F(CallInProgressTest, OutgoingCallShowsTheCallingTextThenCountsEverySecond) {
    ScreenStage stage({progress("a", {setting("Pre-Calling Duration", number(3)), setting("Call Source", text("mobile")),
                                      setting("Is incoming call", toggle(false))})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // The source is worked into the text, and the ellipsis is the single character U+2026, unlike
    // the three full stops in the os26 ending text.
    EXPECT_EQ(typeText(*screen), QStringLiteral("calling mobile\u2026"));
    // Adding a call and FaceTime stay disabled until the call connects.
    EXPECT_FALSE(screen->addCallButton()->isEnabled());
    EXPECT_FALSE(screen->faceTimeButton()->isEnabled());
    // The pumps add up to 2.5 seconds before the count is expected, although the calling phase
    // lasts 3, because start() has used part of that time already. The first reading falls before
    // the connection, the second within the first second after it.
    stage.pump(1.5);
    EXPECT_EQ(typeText(*screen), QStringLiteral("calling mobile\u2026"));
    stage.pump(1);
    EXPECT_EQ(typeText(*screen), "00:00");
    EXPECT_TRUE(screen->addCallButton()->isEnabled());
    stage.pump(1);
    EXPECT_EQ(typeText(*screen), "00:01");
}

// Checks where the count begins: a shared call time other than zero wins over the cue's own
// starting time, and zero leaves the setting in force.
TEST_F(CallInProgressTest, TimeStartsFromTheSettingOrTheSharedCallTime) {
    struct Case {
        qint64 shared;
        QString first, second;
        bool emergency;
    };
    // The setting is 125 seconds, 2 * 60 + 5, so the first case starts at 02:05. The shared 40
    // replaces it in the second case. In the third, the emergency text goes in front of the time
    // and has to stay there when the time is next updated.
    const Case cases[] = {{0, "02:05", "02:06", false}, {40, "00:40", "00:41", false}, {0, "Emergency Call - 02:05", "Emergency Call - 02:06", true}};
    for (const Case& c : cases) {
        ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true)), setting("Starting Time for Timer in Second", number(125, 9999)),
                                          setting("Emergency Call", toggle(c.emergency))})});
        // Set before the scene starts, because the call takes its starting time when its step
        // begins.
        stage.scene().player->currentCallTime = c.shared;
        // Starts the scene itself, not the stage, so that only the half second pumped next passes
        // and the first reading is still the starting value. The second reading then comes at 1.5
        // seconds, one count later.
        stage.scene().start();
        stage.pump(0.5);
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const QString shown = typeText(*screen);
        stage.pump(1);
        // Both readings are compared as one list, so a failure prints the pair and shows whether
        // the start or the counting is wrong.
        EXPECT_EQ(QStringList({shown, typeText(*screen)}), QStringList({c.first, c.second}));
    }
}

// Three calls share one clock. The second must go on from the first, and the third, with its own
// reset setting, must begin again at zero.
TEST_F(CallInProgressTest, SharedClockRunsOnAcrossCallScreensUntilReset) {
    const QStringList global{setting("Is incoming call", toggle(true)), setting("Use Global Timer", toggle(true))};
    ScreenStage stage({progress("a", global), progress("b", global),
                       progress("c", global, {setting("Reset Global Timer", toggle(true))})});
    stage.start();
    stage.pump(5);
    stage.next();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(stage.current(), "b");
    // Five of the seven seconds were pumped; the rest passed in start() and next(). A clock of the
    // step's own would show far less here.
    EXPECT_EQ(typeText(*screen), "00:07") << "the seconds since the first call connected";
    // Moves on through the root and pumps only half a second, so the reset clock is read within
    // its first second. With 2 more seconds it stands at 2.5 and shows 00:02.
    stage.scene().root->goToNextStep();
    stage.pump(0.5);
    EXPECT_EQ(stage.current(), "c");
    EXPECT_EQ(typeText(*screen), "00:00");
    stage.pump(2);
    EXPECT_EQ(typeText(*screen), "00:02");
}

// The step after the call is there only to be reached: stage.current() turning to "after" is the
// sign that the call's step has ended.
TEST_F(CallInProgressTest, HangingUpShowsTheLooksEndingTextThenEndsTheStep) {
    struct Case {
        Appearance look;
        QString ending, later;
    };
    // The os16 look keeps one text for the whole ending. The os26 look shows a first text at once
    // and has replaced it half a second later, so each case holds a text for both moments.
    const Case cases[] = {{Appearance::os16, "call ended", "call ended"}, {Appearance::os26, "Call ending...", "Call ended"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.look));
        ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true)), setting("Call Ended Duration", number(2))}),
                           makeCue("Instructions", "after")},
                          c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        stage.tap(*screen->callButton);
        EXPECT_EQ(typeText(*screen), c.ending);
        EXPECT_EQ(screen->callButton->isEnabled(), false);
        stage.pump(0.5);
        EXPECT_EQ(typeText(*screen), c.later);
        // The second tap must neither shorten nor restart the ending. Half a second has passed by
        // now, and 1 and 0.5 more make up the 2 seconds counted from the first tap. Had this tap
        // restarted the ending, the step would still be running at the last check.
        stage.tap(*screen->callButton);
        stage.pump(1);
        EXPECT_EQ(stage.current(), "a") << "waits for the ending";
        stage.pump(0.5);
        EXPECT_EQ(stage.current(), "after");
    }
}

// On os26 the ending turns a selected button's icon into a hole in a half-white disc and dims the others'
// icons; the next step starts with no mask.
TEST_F(CallInProgressTest, Os26EndingCutsTheSelectedIconsOutOfTheirDiscs) {
    ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true)), setting("Call Ended Duration", number(2))}),
                       progress("b", {setting("Is incoming call", toggle(true))})},
                      Appearance::os26);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // One button is selected and the other is not, because the ending treats the two kinds
    // differently.
    const auto mute = screen->muteButton(), keypad = screen->keypadButton();
    stage.tap(*mute);
    ASSERT_TRUE(mute->isButtonSelected);
    // Taken before hanging up, as the reference that the mask is compared with later.
    const QImage icon = mute->image(ui::ControlStateNormal).pixels();
    screen->endCall();
    stage.pump(0.3);
    // The cast tells the mask with the cut-out icon from a plain view. The frame and content mode
    // checked next make the picture lie over the button just as its icon did.
    const auto mask = std::dynamic_pointer_cast<ui::ImageView>(mute->maskView());
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->frame(), mute->bounds());
    EXPECT_EQ(mask->contentMode(), ui::ContentMode::ScaleAspectFit);
    EXPECT_EQ(mute->backgroundColor(), ui::Color::white(1, 0.5));
    // Where the icon is clear the mask is whole; where it is solid, a hole of 1 - 0.75.
    const QImage hole = mask->image().pixels();
    ASSERT_FALSE(hole.isNull());
    int solid = 0, solidHoles = 0, clear = 0, clearWhole = 0;
    // Walks the icon's pixels and looks up the mask pixel at the same relative place, since the
    // two pictures can differ in resolution. With an icon 180 pixels wide and a mask 60 wide,
    // column 90 reads mask column 90 * 60 / 180 = 30. Icon pixels that are partly clear count in
    // neither group.
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const int alpha = qAlpha(icon.pixel(x, y));
            const int masked = qAlpha(hole.pixel(x * hole.width() / icon.width(), y * hole.height() / icon.height()));
            if (alpha == 255) {
                ++solid;
                // A hole of 1 - 0.75 leaves a quarter of full alpha: 255 * 0.25 is 63.75, so 64,
                // with 2 levels allowed for rounding.
                solidHoles += std::abs(masked - 64) <= 2 ? 1 : 0;
            } else if (alpha == 0) {
                ++clear;
                clearWhole += masked == 255 ? 1 : 0;
            }
        }
    }
    // The mask has a pixel per point, so only the icon's edges may differ.
    ASSERT_GT(solid, 0);
    // The shares leave room for edge pixels, where one mask pixel covers both icon and gap. The
    // comparison is strict, so an icon without any clear pixel would fail the next line as well, 0
    // not being greater than 0.
    EXPECT_GT(solidHoles, solid * 8 / 10);
    EXPECT_GT(clearWhole, clear * 9 / 10);
    // The unselected button gets no mask; only its icon fades, through the tint colour.
    EXPECT_FALSE(keypad->maskView());
    EXPECT_EQ(keypad->tintColor(), ui::Color::white(1, 0.5));
    // Together with the 0.3 seconds above this outlasts the 2-second ending, so the scene moves to
    // the next step without a command.
    stage.pump(2);
    ASSERT_EQ(stage.current(), "b");
    // The same screen object goes on into the next step. Without this the check below would prove
    // nothing, because a new button has no mask anyway.
    ASSERT_EQ(stage.shown<Screen>(), screen);
    EXPECT_FALSE(mute->maskView());
}

// With a duration of zero the ending phase is left out altogether, text included, and the scene
// goes straight on.
TEST_F(CallInProgressTest, NoEndingDurationEndsTheStepAtOnce) {
    ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true)), setting("Call Ended Duration", number(0))}),
                       makeCue("Instructions", "after")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // Read before the tap and compared a full second later, so it also shows that the count stops
    // with the call: a clock still running would have changed the text.
    const QString before = typeText(*screen);
    stage.tap(*screen->callButton);
    stage.pump(1);
    EXPECT_EQ(stage.current(), "after");
    EXPECT_EQ(typeText(*screen), before) << "no call-ended text";
}

// With this setting the next command is taken as hanging up instead of moving on. The step then
// ends by its own timer, and further commands during the ending are swallowed.
TEST_F(CallInProgressTest, RemoteHangsUpOnceAndTheStepWaitsForTheEnding) {
    ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true)), setting("Call Ended Duration", number(3)),
                                      setting("Hang up with Remote", toggle(true))}),
                       makeCue("Instructions", "after")},
                      Appearance::os16);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    stage.next();
    EXPECT_EQ(stage.current(), "a");
    EXPECT_EQ(typeText(*screen), "call ended");
    stage.next();
    EXPECT_EQ(stage.current(), "a") << "a second command does not end it sooner";
    // The ending lasts 3 seconds. The two next() calls above have used up the part that is not
    // pumped here.
    stage.pump(1.5);
    EXPECT_EQ(stage.current(), "after");
}

// Work a step scheduled goes with it: an ended screen neither changes its text nor starts a call.
TEST_F(CallInProgressTest, DelayedWorkDiesWithTheStep) {
    // The os26 look is used because its ending text changes a moment after hanging up. That
    // pending change is the delayed work that must not run once the step is gone.
    ScreenStage ending({progress("a", {setting("Is incoming call", toggle(true)), setting("Call Ended Duration", number(3))}),
                        makeCue("Instructions", "after")},
                       Appearance::os26);
    ending.start();
    // Holding the pointer keeps the screen alive after its step, so its label can still be read
    // when the scene has moved on.
    const auto screen = ending.shown<Screen>();
    ASSERT_TRUE(screen);
    ending.tap(*screen->callButton);
    ASSERT_EQ(typeText(*screen), "Call ending...");
    // Leaves at once through the root, while the text change is still pending. The second pumped
    // afterwards is long enough for the change to have shown, had it survived.
    ending.scene().root->goToNextStep();
    ending.pump(1);
    EXPECT_EQ(ending.current(), "after");
    EXPECT_EQ(typeText(*screen), "Call ending...");

    // The second half takes a poster call, whose opening plays before the call starts. Leaving
    // during the opening must cancel that start.
    ScreenStage poster({progress("a", {setting("Is incoming call", toggle(true)), setting("Contact Poster", toggle(true))}),
                        makeCue("Instructions", "after")},
                       Appearance::os17);
    // Starts the scene directly and pumps only 0.3 seconds, so the step is left before its call
    // has begun.
    poster.scene().start();
    poster.pump(0.3);
    const auto posterScreen = poster.shown<Screen>();
    ASSERT_TRUE(posterScreen);
    poster.scene().root->goToNextStep();
    const QString left = typeText(*posterScreen);
    // Reads the text six times over 3 seconds instead of once at the end, so a text that changed
    // only for a moment is caught too.
    for (int turn = 0; turn < 6; ++turn) {
        poster.pump(0.5);
        EXPECT_EQ(typeText(*posterScreen), left) << "no call started on the ended screen";
    }
    EXPECT_EQ(poster.current(), "after");
    // Guards the loop above: if the call had started before the step was left, the text would
    // already be a time, and an unchanged text would not show that no call was started later.
    EXPECT_FALSE(runningTime().match(left).hasMatch()) << left.toStdString();
}

// Hung up while calling, the call never connects; the next call starts with its buttons enabled.
TEST_F(CallInProgressTest, HangingUpWhileCallingNeverConnectsAndTheNextCallStartsAfresh) {
    // The ending outlasts the calling phase, so a call that still connected would show its time.
    ScreenStage stage({progress("a", {setting("Is incoming call", toggle(false)), setting("Pre-Calling Duration", number(2)),
                                      setting("Call Ended Duration", number(4))}),
                       progress("b", {setting("Is incoming call", toggle(true))})},
                      Appearance::os16);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // Hangs up inside the 2-second calling phase, which start() does not use up.
    stage.tap(*screen->callButton);
    // At most 16 turns of 0.25 seconds cover the 4-second ending, and the loop stops as soon as
    // the next step is reached. The planned connection at 2 seconds falls well within it, so a
    // calling timer left running would replace the ending text or enable the button.
    for (int turn = 0; turn < 16 && stage.current() == "a"; ++turn) {
        EXPECT_EQ(typeText(*screen), "call ended") << "the call never connects";
        EXPECT_FALSE(screen->addCallButton()->isEnabled());
        stage.pump(0.25);
    }
    stage.pump(0.5);
    ASSERT_EQ(stage.current(), "b");
    // These buttons were disabled by the call that never connected, so the next step has to enable
    // them itself.
    EXPECT_TRUE(screen->addCallButton()->isEnabled());
    EXPECT_TRUE(screen->faceTimeButton()->isEnabled());
    // The wait brings the count past its first second, since the pattern does not accept 00:00.
    stage.pump(1.5);
    EXPECT_TRUE(runningTime().match(typeText(*screen)).hasMatch()) << "the next call counts: " << typeText(*screen).toStdString();
}

// Runs the same cue as an outgoing and as an incoming call. Only the outgoing one has a calling
// phase, so only there may the dot be missing at first.
TEST_F(CallInProgressTest, MicrophoneDotWaitsForTheConnectionOfAnOutgoingCall) {
    for (const bool incoming : {false, true}) {
        SCOPED_TRACE(incoming);
        ScreenStage stage({progress("a", {setting("Pre-Calling Duration", number(2)), setting("Is incoming call", toggle(incoming))},
                                    {setting("Camera Mic Indicator", choice("Microphone"))})},
                          Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        // Reads the status bar state anew at each call, so the same check works before and after
        // the connection.
        const auto dot = [&] { return stage.scene().root->statusBarState().statusDotMode; };
        EXPECT_EQ(dot(), incoming ? StatusBarState::Dot::microphone : StatusBarState::Dot::none);
        // The 2 pumped seconds alone are as long as the calling phase, so an outgoing call is
        // connected by now. For the incoming call the dot must simply stay.
        stage.pump(2);
        EXPECT_EQ(dot(), StatusBarState::Dot::microphone);
    }
}

// Checks the parts of the grid that depend on the look: which place mutes, the button size, the
// caption's case and whether the bottom-centre place is free for the end button.
TEST_F(CallInProgressTest, GridFollowsTheLook) {
    struct Case {
        Appearance look;
        GridPosition mutePlace;
        double side;
        QString muteCaption;
        bool bottomCentreHidden;
    };
    // From os17 on the end button takes the bottom-centre place, so the grid button there is
    // hidden and the end button has a caption. One flag therefore serves two checks. Muting moves
    // from the top left to the top right at the same look.
    const Case cases[] = {{Appearance::os16, GridPosition::topLeft, 86, "mute", false},
                          {Appearance::os17, GridPosition::topRight, 80, "Mute", true},
                          {Appearance::os26, GridPosition::topRight, 80, "Mute", true},
                          {Appearance::os27, GridPosition::topRight, 84, "Mute", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.look));
        ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true)), setting("Button Font Size", number(12)),
                                          setting("Mute State", toggle(true))}),
                           makeCue("Instructions", "after")},
                          c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->muteButton(), screen->defaultButtons[static_cast<std::size_t>(c.mutePlace)]);
        EXPECT_EQ(screen->muteLabel()->text(), c.muteCaption);
        // The setting asks for 12, yet the caption is drawn at 14 points in each of the four
        // looks.
        EXPECT_EQ(screen->muteLabel()->font().pointSize(), 14);
        EXPECT_EQ(screen->buttonWidthConstraint->constant(), c.side);
        EXPECT_EQ(screen->defaultButtons[static_cast<std::size_t>(GridPosition::bottomCenter)]->isHidden(), c.bottomCentreHidden);
        EXPECT_EQ(screen->endLabel() != nullptr, c.bottomCentreHidden);
        EXPECT_TRUE(screen->muteButton()->isButtonSelected);
        // Only the looks before os26 are held to showing the separate selected picture as the
        // normal one. The later looks draw their icons as templates.
        if (c.look < Appearance::os26) { EXPECT_TRUE(screen->muteButton()->image(ui::ControlStateNormal) == screen->muteButton()->selectedImage); }
        if (c.look == Appearance::os26) {
            // Comes last in the turn because the tap ends the step. It is left out for os27, where
            // the same button opens a menu.
            stage.tap(*screen->addCallButton());
            EXPECT_EQ(stage.current(), "after") << "\"More\" ends the step up to os26";
        }
    }
}

// The mouse look's own pictures outlast the later looks' steps (rendered icons, templates, plates and
// the os27 speaker icon of the phone's own route), on both steps the screen is shown for.
TEST_F(CallInProgressTest, TheMouseLookKeepsItsOwnIconsAndSize) {
    // Index 0 chooses the phone's own route, the case in which the os27 look would put its speaker
    // icon on the audio button.
    const QStringList routes = routeSettings("iPhone\nCar\tcar\n");
    const auto cue = [&](const QString& label) {
        return progress(label, QStringList{setting("Is incoming call", toggle(true)), setting("Default Audio Output Index", number(0))} + routes);
    };
    ScreenStage stage({cue("a"), cue("b")}, Appearance::mouse);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        // Sizes come from constraints, so the pending layout has to be done before the bounds are
        // read.
        screen->view()->layoutIfNeeded();
        const std::pair<std::shared_ptr<CallSceneButton>, const char*> icons[] = {
            {screen->muteButton(), "mouse_icon_call_volume"}, {screen->keypadButton(), "mouse_icon_call_keypad"},
            {screen->speakerButton(), "mouse_icon_call_mute"},  {screen->addCallButton(), "mouse_icon_call_add"},
            {screen->faceTimeButton(), "mouse_icon_call_video"}};
        for (const auto& [button, name] : icons) {
            SCOPED_TRACE(name);
            const ui::Image shown = button->image(ui::ControlStateNormal);
            EXPECT_EQ(shown.assetName(), name);
            // A template would be painted in one tint colour and lose the picture's own colours.
            EXPECT_NE(shown.renderingMode(), ui::ImageRenderingMode::AlwaysTemplate);
            // An empty plate shows that the os27 backdrop is not drawn behind the mouse look's
            // pictures.
            EXPECT_TRUE(button->os27PlateView->image().isNull());
            EXPECT_EQ(button->bounds().size, (ui::Size{100, 104}));
        }
        EXPECT_TRUE(screen->muteLabel()->text().isEmpty());
        stage.next();
    }
}

// The places change roles with the look: a scene that turns from os16 to os17 mutes at the top right.
TEST_F(CallInProgressTest, GridTapsFollowTheRolesOfTheCurrentLook) {
    ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true))}), progress("b", {setting("Is incoming call", toggle(true))})},
                      Appearance::os16);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // On os16 the top left is the mute place. The tap goes to the place, and the check asks by
    // role, so the two have to agree.
    stage.tap(*screen->defaultButtons[static_cast<std::size_t>(GridPosition::topLeft)]);
    EXPECT_TRUE(screen->muteButton()->isButtonSelected);
    // The look is changed on the player while the first step still runs; the roles are checked
    // once the next step has begun. The buttons stay the same objects and only what they do
    // changes.
    stage.scene().player->setAppearance(Appearance::os17);
    stage.next();
    ASSERT_EQ(stage.current(), "b");
    const auto topRight = screen->defaultButtons[static_cast<std::size_t>(GridPosition::topRight)];
    ASSERT_EQ(screen->muteButton(), topRight);
    // The state before the tap is noted, not assumed, because only the change matters here. The
    // speaker button is tested the same way.
    const bool muted = topRight->isButtonSelected;
    stage.tap(*topRight);
    EXPECT_NE(topRight->isButtonSelected, muted) << "the top right mutes now";
    const bool speaking = screen->speakerButton()->isButtonSelected;
    stage.tap(*screen->speakerButton());
    EXPECT_NE(screen->speakerButton()->isButtonSelected, speaking);
    stage.tap(*screen->keypadButton());
    stage.pump(0.3);
    EXPECT_EQ(screen->keypadView->alpha(), 1) << "the bottom right opens the keypad";
}

// "More" ends the step up to os26; from os27 it opens the more menu instead, once, and the next step
// finds it closed.
TEST_F(CallInProgressTest, MoreOpensTheMoreMenuFromOs27AndEndsTheStepBefore) {
    for (const Appearance look : {Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(static_cast<int>(look));
        // The two-word name gives the contact row its monogram: the first letters of "Anna" and
        // "Maria" make "AM".
        ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true)), setting("Caller name", text("Anna Maria"))}),
                           progress("b", {setting("Is incoming call", toggle(true))})},
                          look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        stage.tap(*screen->addCallButton());
        if (look == Appearance::os26) {
            EXPECT_EQ(stage.current(), "b");
            // The look without a more menu never puts it into the view tree, so there is nothing
            // further to check in this turn.
            EXPECT_FALSE(screen->os27Menus.moreMenu->superview());
            continue;
        }
        const auto& menu = screen->os27Menus.moreMenu;
        EXPECT_EQ(stage.current(), "a");
        ASSERT_TRUE(menu->isPresented());
        EXPECT_EQ(menu->superview(), screen->view());
        ASSERT_EQ(menu->rows().size(), 7u);
        EXPECT_EQ(std::get<CallMoreMenuView::Row::Monogram>(menu->rows()[1].icon).initials, "AM");
        // The button's rectangle is brought into the coordinates of the screen's view, which holds
        // the menu, so the two can be compared. The menu's origin is expected at the button's
        // centre.
        const ui::Rect add = screen->addCallButton()->convertRect(screen->addCallButton()->bounds(), screen->view().get());
        EXPECT_NEAR(menu->origin().x, add.midX(), 1e-6);
        EXPECT_NEAR(menu->origin().y, add.midY(), 1e-6);
        stage.pump(0.6);
        // Calls the handler directly, so the result does not depend on whether the open menu would
        // take a tap at this place.
        screen->didAddTap(*screen->addCallButton());
        EXPECT_TRUE(menu->isPresented()) << "a second tap changes nothing";
        stage.next();
        ASSERT_EQ(stage.current(), "b");
        // The screen lives on into this step with the same menu object, so an open menu would stay
        // if the step change did not close it.
        EXPECT_FALSE(menu->isPresented());
        EXPECT_EQ(menu->sheet->alpha(), 0);
    }
}

// The red glass capsule needs a running system of 26 or later as well as the look.
TEST_F(CallInProgressTest, EndButtonIsGlassOnlyOnSystem26AndLater) {
    for (const int system : {25, 26}) {
        SCOPED_TRACE(system);
        // Set up anew in each turn, before the version is changed, and declared before the stage,
        // so the stage is destroyed while this device still holds.
        const ui::ScopedDevice phone(ui::Device::current().profile());
        ui::Device::current().setSystemVersion(QVersionNumber(system));
        ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true))})}, Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        // The look is os26 in both turns, so the system version alone decides: 25 leaves the
        // button without a configuration, 26 gives it one with capsule ends.
        const auto& glass = screen->callButton->configuration();
        EXPECT_EQ(glass.has_value(), system >= 26);
        if (glass) { EXPECT_EQ(glass->cornerStyle, ui::ButtonConfiguration::CornerStyle::Capsule); }
    }
}

// The grid buttons stand on a visible plate: the os26 blur, the os27 plate picture. A pixel just inside a
// button's rim is lighter than the wallpaper just outside it.
TEST_F(CallInProgressTest, GridButtonsStandOnAPlateTheWallpaperShowsAround) {
    for (const Appearance look : {Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(static_cast<int>(look));
        ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true))})}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const QImage frame = stage.render();
        // Pixels per point, needed because frames are in points and the rendered picture is in
        // pixels.
        const double scale = frame.width() / stage.window()->bounds().width();
        for (const auto& button : {screen->faceTimeButton(), screen->keypadButton()}) {
            const ui::Rect shown = button->convertRect(button->bounds(), stage.window().get());
            const auto at = [&](double x) {
                return frame.pixelColor(static_cast<int>(x * scale), static_cast<int>(shown.midY() * scale)).lightness();
            };
            // Both points lie at half the button's height, where a round button is as wide as its
            // frame, so 6 points in from the left edge is on the disc and 6 points out is on the
            // wallpaper. The margin of 8 levels keeps a small gradient in the wallpaper from
            // passing as a plate.
            EXPECT_GT(at(shown.minX() + 6), at(shown.minX() - 6) + 8);
        }
    }
}

// AirPods Pro keep their own colours on the lit audio button, so the buds must read on its white disc:
// some pixels in the middle of the disc are clearly darker than white.
TEST_F(CallInProgressTest, AirPodsProReadOnTheLitAudioButton) {
    for (const Appearance look : {Appearance::os16, Appearance::os18}) {
        SCOPED_TRACE(static_cast<int>(look));
        // Choosing the source in the cue selects the audio button without a tap, so its disc is
        // already white in the first picture.
        ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true)), setting("Audio source", choice("AirPods Pro"))})}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto& speaker = *screen->speakerButton();
        ASSERT_TRUE(speaker.isButtonSelected);
        const QImage frame = stage.render();
        const double scale = frame.width() / stage.window()->bounds().width();
        const ui::Rect disc = speaker.convertRect(speaker.bounds(), stage.window().get());
        int darkest = 255;
        // Scans a square of 20 by 20 points around the centre, well inside the disc, so the darker
        // backdrop cannot be taken for the buds. A step of 0.34 points is about one pixel at three
        // pixels per point.
        for (double y = disc.midY() - 10; y < disc.midY() + 10; y += 0.34) {
            for (double x = disc.midX() - 10; x < disc.midX() + 10; x += 0.34) {
                darkest = std::min(darkest, frame.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale)).lightness());
            }
        }
        EXPECT_LT(darkest, 160);
    }
}

// The os27 keypad button, set up again when the screen appears, stands on the same plate as its neighbours.
TEST_F(CallInProgressTest, Os27KeypadButtonKeepsTheSamePlateAfterAnotherScreen) {
    ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true))}), makeCue("Instructions", "other"),
                       progress("b", {setting("Is incoming call", toggle(true))})},
                      Appearance::os27);
    stage.start();
    // Two steps: onto another screen and back to a call. This makes the call screen appear a
    // second time, which is when the keypad button is set up again.
    stage.next();
    stage.next();
    ASSERT_EQ(stage.current(), "b");
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const QImage frame = stage.render();
    const double scale = frame.width() / stage.window()->bounds().width();
    // Takes a point 12 points in from the left edge at half height, which is on the plate but well
    // away from the icon in the middle.
    const auto plateAt = [&](const CallSceneButton& button) {
        const ui::Rect shown = button.convertRect(button.bounds(), stage.window().get());
        return frame.pixelColor(static_cast<int>((shown.minX() + 12) * scale), static_cast<int>(shown.midY() * scale)).lightness();
    };
    // The neighbour serves as the reference. A plate laid twice, or one missing, would differ by
    // more than the single level allowed for rounding.
    EXPECT_NEAR(plateAt(*screen->keypadButton()), plateAt(*screen->faceTimeButton()), 1);
}

// On the home-button phone the end button stands in one place on every arrival: first, on the screen shown
// already, and back after another screen.
TEST_F(CallInProgressTest, EndButtonStaysInPlaceOnAHomeButtonPhoneWhateverCameBefore) {
    const ui::ScopedDevice phone(*ui::Device::preset(QStringLiteral("iPhone12,8")));
    for (const Appearance look : {Appearance::os16, Appearance::os17, Appearance::os27}) {
        SCOPED_TRACE(static_cast<int>(look));
        const auto call = [&](const QString& label) { return progress(label, {setting("Is incoming call", toggle(true))}); };
        ScreenStage stage({call("a"), call("b"), makeCue("Instructions", "other"), call("c")}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        // Constraints changed by a step take effect only with the next layout, so each reading
        // forces it first. The frame is taken in the window's coordinates to catch a shift of any
        // view around the button too.
        const auto endFrame = [&] {
            screen->view()->layoutIfNeeded();
            return screen->callButton->convertRect(screen->callButton->bounds(), stage.window().get());
        };
        const ui::Rect first = endFrame();
        stage.next();
        ASSERT_EQ(stage.current(), "b");
        EXPECT_EQ(endFrame(), first) << "on the screen shown already";
        // Goes past the other screen to the last call, the third way of arriving.
        stage.next();
        stage.next();
        ASSERT_EQ(stage.current(), "c");
        EXPECT_EQ(endFrame(), first) << "back after another screen";
    }
}

// The audio source shows on the audio button: AirPods and Bluetooth light it with their own pictures,
// the phone leaves the plain speaker unlit; the caption stays the look's "audio". "Emergency Call" shows on the
// call-type line of its cue only, which stays half faded.
TEST_F(CallInProgressTest, TheAudioSourceShowsOnTheAudioButtonAndEmergencyOnTheTypeLine) {
    const auto call = [&](const QString& label, const QString& source, bool emergency) {
        return progress(label, {setting("Is incoming call", toggle(true)), setting("Audio source", choice(source)),
                                setting("Emergency Call", toggle(emergency))});
    };
    // The order puts a lit button before an unlit one and an emergency call before plain ones, so
    // a picture, a selection or an emergency text that is not cleared shows up in the next step.
    ScreenStage stage({call("a", "AirPods Pro", true), call("b", "Bluetooth", false), call("c", "Phone", false)}, Appearance::os15);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    struct Shown {
        QImage button;
        int rim;
    };
    // Returns two things from one rendering: the whole button, to compare the pictures with each
    // other, and the lightness near its rim, where the glyph does not reach, to tell a lit disc
    // from an unlit one.
    const auto shown = [&] {
        const QImage frame = stage.render();
        const double scale = frame.width() / stage.window()->bounds().width();
        const auto& speaker = *screen->speakerButton();
        const ui::Rect disc = speaker.convertRect(speaker.bounds(), stage.window().get());
        const QRect pixels(static_cast<int>(disc.minX() * scale), static_cast<int>(disc.minY() * scale),
                           static_cast<int>(disc.width() * scale), static_cast<int>(disc.height() * scale));
        return Shown{frame.copy(pixels),
                     frame.pixelColor(static_cast<int>((disc.minX() + 6) * scale), static_cast<int>(disc.midY() * scale)).lightness()};
    };
    const Shown airPods = shown();
    EXPECT_EQ(screen->speakerLabel()->text(), "audio");
    // The last digit is left open because start() and next() let some seconds pass.
    EXPECT_TRUE(QRegularExpression("^Emergency Call - 00:0[0-9]$").match(screen->callerTypeLabel()->text()).hasMatch())
        << screen->callerTypeLabel()->text().toStdString();
    EXPECT_DOUBLE_EQ(screen->callerTypeLabel()->alpha(), 0.5);
    stage.next();
    const Shown bluetooth = shown();
    EXPECT_EQ(screen->speakerLabel()->text(), "audio");
    EXPECT_TRUE(QRegularExpression("^00:0[0-9]$").match(screen->callerTypeLabel()->text()).hasMatch())
        << "the emergency is cleared for the next cue: " << screen->callerTypeLabel()->text().toStdString();
    stage.next();
    const Shown phone = shown();
    // The two limits leave a gap between 160 and 200, so a half-lit disc counts as neither.
    EXPECT_GT(airPods.rim, 200) << "lit";
    EXPECT_GT(bluetooth.rim, 200) << "lit";
    EXPECT_LT(phone.rim, 160) << "unlit";
    // Both buttons are lit here, so a difference has to come from the glyphs: each source shows a
    // picture of its own.
    EXPECT_NE(airPods.button, bluetooth.button);
    EXPECT_NE(bluetooth.button, phone.button);
}

// A button lit at set-up shows its glyph dark on the white disc in the template looks, as a tap would.
TEST_F(CallInProgressTest, AMutedCallShowsTheMuteGlyphOnTheLitDisc) {
    for (const Appearance look : {Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(static_cast<int>(look));
        // The button is selected by the setting, not by a tap, so the set-up itself has to give
        // the glyph its selected colour. A white glyph would vanish on the white disc.
        ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true)), setting("Mute State", toggle(true))})}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const QImage frame = stage.render();
        const double scale = frame.width() / stage.window()->bounds().width();
        const auto& mute = *screen->muteButton();
        const ui::Rect disc = mute.convertRect(mute.bounds(), stage.window().get());
        const auto at = [&](double x, double y) { return frame.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale)).lightness(); };
        EXPECT_GT(at(disc.minX() + 6, disc.midY()), 200) << "lit";
        // The glyph's colour against white: its weakest channel (black for os26, the mute red for os27).
        int weakest = 255;
        for (double y = disc.midY() - 12; y < disc.midY() + 12; y += 0.34) {
            for (double x = disc.midX() - 12; x < disc.midX() + 12; x += 0.34) {
                const QColor pixel = frame.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
                // Lightness would not do for a coloured glyph: it is the mean of the strongest and
                // the weakest channel, so pure red on white still gives about 127. The weakest
                // channel is 0 for pure red as well as for black and 255 for white, so one limit
                // serves both looks.
                weakest = std::min({weakest, pixel.red(), pixel.green(), pixel.blue()});
            }
        }
        EXPECT_LT(weakest, 120) << "the glyph shows";
    }
}

// A route list locks the os16 audio place, the top right; in os17 that place mutes, and "Mute State" lights it.
TEST_F(CallInProgressTest, MuteStateLightsTheMuteButtonAfterAnEarlierLookLockedItsPlace) {
    const QStringList routes = routeSettings("iPhone\nCar\tcar\n");
    // The first step has routes and the second has none, so the lock must go with the route list
    // and not stay with the button.
    ScreenStage stage({progress("routes", QStringList{setting("Is incoming call", toggle(true))} + routes),
                       progress("muted", {setting("Is incoming call", toggle(true)), setting("Mute State", toggle(true))})},
                      Appearance::os16);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // Turns the look between the steps, so the button that was the audio place becomes the mute
    // button while remaining the same object.
    stage.scene().player->setAppearance(Appearance::os17);
    stage.next();
    ASSERT_EQ(stage.current(), "muted");
    const auto& mute = *screen->muteButton();
    // Makes sure the lit button is the very one the earlier step had locked.
    ASSERT_EQ(screen->muteButton(), screen->defaultButtons[static_cast<std::size_t>(GridPosition::topRight)]);
    const QImage frame = stage.render();
    const double scale = frame.width() / stage.window()->bounds().width();
    const ui::Rect disc = mute.convertRect(mute.bounds(), stage.window().get());
    EXPECT_GT(frame.pixelColor(static_cast<int>((disc.minX() + 6) * scale), static_cast<int>(disc.midY() * scale)).lightness(), 200)
        << "the mute button is lit";
}

// From os27 the audio button shows the chosen route's picture at half its size, selected; the phone itself
// shows the speaker icon, unselected.
TEST_F(CallInProgressTest, Os27AudioButtonShowsTheChosenRouteAtHalfSize) {
    const QStringList routes = routeSettings("iPhone\nCar\tcar\n");
    // The index counts the file's lines from 0: 0 is the phone and 1 is the car, the only route
    // with a picture.
    const auto cue = [&](const QString& label, int index) {
        return progress(label, QStringList{setting("Is incoming call", toggle(true)), setting("Default Audio Output Index", number(index))} + routes);
    };
    ScreenStage stage({cue("car", 1), cue("phone", 0)}, Appearance::os27);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto speaker = screen->speakerButton();
    EXPECT_TRUE(speaker->isButtonSelected);
    // The picture is 60 points wide, so half is 30.
    EXPECT_EQ(speaker->normalImage.size(), (ui::Size{30, 30}));
    // Reads the image anew at each call. The car's picture is filled up to its corner, while the
    // speaker icon is clear there, so one pixel tells them apart.
    const auto corner = [&] { return qAlpha(speaker->normalImage.pixels().pixel(0, 0)); };
    EXPECT_EQ(corner(), 255) << "the route's own picture";
    stage.next();
    EXPECT_FALSE(speaker->isButtonSelected);
    EXPECT_EQ(corner(), 0) << "the os27 speaker icon";
}

// From os27 the audio button grows the route menu instead of the pop-over: the button fades while the menu
// is open, a row chooses its route, and the button comes back when the menu has closed.
TEST_F(CallInProgressTest, Os27AudioButtonOpensTheRouteMenu) {
    // Index 0 marks the phone's route at first, so choosing the car later is a real change.
    ScreenStage stage({progress("a", QStringList{setting("Is incoming call", toggle(true)), setting("Default Audio Output Index", number(0))} +
                                         routeSettings("iPhone\nCar\tcar\nSpeaker\n"))},
                      Appearance::os27);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto& menu = screen->os27Menus.routeMenu;
    const auto speaker = screen->speakerButton();
    // The route menu is in the view tree before it is opened, so its presence says nothing;
    // isPresented() tells whether it is open.
    EXPECT_EQ(menu->superview(), screen->view());
    stage.tap(*speaker);
    EXPECT_TRUE(menu->isPresented());
    EXPECT_FALSE(screen->outputDeviceListViewController->presentingViewController());
    // The button is invisible as soon as the menu opens; the menu takes its place.
    EXPECT_EQ(speaker->alpha(), 0);
    ASSERT_EQ(menu->rows().size(), 3u);
    EXPECT_TRUE(menu->rows()[0].isSelected);
    EXPECT_EQ(menu->rows()[1].title, "Car");
    // The panel's lower-left corner sits on the button's.
    const ui::Rect button = speaker->convertRect(speaker->bounds(), screen->view().get());
    EXPECT_NEAR(menu->panelFrame().minX(), button.minX(), 1e-6);
    EXPECT_NEAR(menu->panelFrame().maxY(), button.maxY(), 1e-6);
    // Lets the opening finish, so the panel has its full size before a point in it is worked out.
    stage.pump(0.5);
    const ui::Rect car = menu->panelFrame();
    // Aims at the middle of the second row: 10 points from the panel's top to the first row, 42
    // for that row and 21 for half of the next, 73 in all.
    stage.tap(ui::Point{car.midX(), car.minY() + 10 + 42 + 21});
    EXPECT_TRUE(screen->outputDeviceListViewController->items[1].selected.value_or(false));
    EXPECT_TRUE(speaker->isButtonSelected);
    stage.pump(0.6);
    EXPECT_FALSE(menu->isAnimating());
    EXPECT_EQ(speaker->alpha(), 1);

    // The next opening shows the new choice; hanging up closes an open menu.
    stage.tap(*speaker);
    ASSERT_TRUE(menu->isPresented());
    EXPECT_TRUE(menu->rows()[1].isSelected);
    // Hangs up by a direct call, since the open menu may lie over other controls.
    screen->endCall();
    EXPECT_FALSE(menu->isPresented());
}

// The in-call keypad shows round keys with their letters in every look: a pixel just inside the "2" key's
// rim is lighter than the backdrop just outside it, and "ABC" is drawn under its digit.
TEST_F(CallInProgressTest, KeypadKeysAreRoundAndCarryTheirLetters) {
    for (const Appearance look : {Appearance::os12, Appearance::os15, Appearance::os17}) {
        SCOPED_TRACE(static_cast<int>(look));
        ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true))})}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        stage.tap(*screen->keypadButton());
        stage.pump(0.5);
        // Keys are stored by tag: a digit is its own index, so this is the "2" key. Tag 10 types
        // the star and 11 the hash.
        const auto& two = *screen->keypadButtons[2];
        std::shared_ptr<ui::Label> letters;
        // The letters have no accessor of their own, so they are found as the label in the key
        // that is not its title, which is the digit.
        for (const auto& child : two.subviews()) {
            const auto label = std::dynamic_pointer_cast<ui::Label>(child);
            if (label && label != two.titleLabel()) letters = label;
        }
        ASSERT_TRUE(letters);
        EXPECT_EQ(letters->text(), "ABC");
        const QImage frame = stage.render();
        const double scale = frame.width() / stage.window()->bounds().width();
        const auto lightness = [&](double x, double y) { return frame.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale)).lightness(); };
        const ui::Rect key = two.convertRect(two.bounds(), stage.window().get());
        EXPECT_GT(lightness(key.minX() + 4, key.midY()), lightness(key.minX() - 4, key.midY()) + 8) << "the key's plate";
        const ui::Rect text = letters->convertRect(letters->bounds(), stage.window().get());
        // The lowest line of the letters must still fall inside the key, and their top must lie
        // below the key's middle, so they stand under the digit without running over the edge.
        EXPECT_TRUE(key.contains({text.midX(), text.maxY() - 1}));
        EXPECT_GT(text.minY(), key.midY());
        int brightest = 0;
        // Looks along one line through the letters for a bright pixel, because a label can hold
        // text and still not be visible.
        for (double x = text.minX(); x < text.maxX(); x += 0.34) brightest = std::max(brightest, lightness(x, text.midY()));
        EXPECT_GT(brightest, 200) << "the letters are drawn";
    }
}

TEST_F(CallInProgressTest, KeypadTypesIntoTheNameLineUntilHidden) {
    ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true)), setting("Caller name", text("Mum"))})}, Appearance::os17);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->keypadView->alpha(), 0);
    stage.tap(*screen->keypadButton());
    stage.pump(0.3);
    EXPECT_EQ(screen->keypadView->alpha(), 1);
    // Tag 11 is the hash, not a number. The typed text takes the place of the name and is not
    // added to it, so "Mum" must be gone.
    for (const int tag : {1, 2, 11}) stage.tap(*screen->keypadButtons[static_cast<std::size_t>(tag)]);
    EXPECT_EQ(screen->callerNameLabel()->text(), "12#");
    stage.tap(*screen->backButtonForKeypad);
    stage.pump(0.3);
    EXPECT_EQ(screen->callerNameLabel()->text(), "Mum");
    EXPECT_EQ(screen->keypadView->alpha(), 0);
}

// From os17 on the shown keypad lightens the blurred background; hiding it brings the blur back.
TEST_F(CallInProgressTest, TheShownKeypadLightensTheBlurredBackgroundFromOs17Before26) {
    const struct {
        Appearance look;
        bool lightens;
    } cases[] = {{Appearance::os16, false}, {Appearance::os17, true}, {Appearance::os18, true}, {Appearance::os26, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true)), setting("Caller name", text("Mum"))})}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        // Renders afresh each time and takes one point 4 points from the left edge, where no key
        // covers the background.
        const auto backgroundAt = [&] {
            const QImage picture = stage.render();
            const double scale = picture.width() / stage.window()->bounds().width();
            // Beside the keys, under the name.
            return picture.pixelColor(static_cast<int>(4 * scale), static_cast<int>(stage.window()->bounds().height() * 0.3 * scale)).lightness();
        };
        const int before = backgroundAt();
        stage.tap(*screen->keypadButton());
        stage.pump(0.3);
        const int shown = backgroundAt();
        // A tint shows as a clear rise of more than 20 levels. In the other looks the background
        // must stay exactly as it was.
        if (c.lightens)
            EXPECT_GT(shown, before + 20);
        else
            EXPECT_EQ(shown, before);
        stage.tap(*screen->backButtonForKeypad);
        stage.pump(0.3);
        // Exact equality, so a tint that has not faded away completely fails.
        EXPECT_EQ(backgroundAt(), before);
    }
}

// Follows the chosen route from the cue's default through the arrow keys to the player, which
// hands it on to the next call.
TEST_F(CallInProgressTest, AudioRoutesStartAtTheDefaultStepWithKeysAndAreRemembered) {
    QDir(folder.path()).mkdir("assets");
    QImage icon(6, 6, QImage::Format_ARGB32);
    icon.fill(Qt::white);
    ASSERT_TRUE(icon.save(folder.filePath("assets/car.png")));
    // The second line starts with a tab, so its title is empty and it gives no route. The car's
    // last field is the caption for the audio button; the other two routes have none, so the
    // button keeps the plain "Audio" for the speaker.
    const QString routes = writeRoutes("iPhone\n\tnot a route\nCar\tcar\tcar\tcar\tCar Kit\nSpeaker\n");
    const QStringList list{setting("Is incoming call", toggle(true)), setting("Audio Output List", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "%1"})").arg(routes)),
                           setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "assets"})"),
                           setting("Default Audio Output Index", number(1))};
    ScreenStage stage({progress("a", list), makeCue("Instructions", "other"),
                       progress("b", list, {setting("Default Last Audio If available", toggle(true))})},
                      Appearance::os17);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // One mark for each route, in the order of the file, so a comparison also shows when two
    // routes are selected at once or none is.
    const auto chosen = [&] {
        QList<bool> marks;
        for (const auto& item : screen->outputDeviceListViewController->items) marks << item.selected.value_or(false);
        return marks;
    };
    ASSERT_EQ(screen->outputDeviceListViewController->items.size(), 3u) << "the untitled line is skipped";
    EXPECT_EQ(chosen(), QList<bool>({false, true, false}));
    EXPECT_EQ(screen->speakerLabel()->text(), "Car Kit");
    // The default is index 1 of three. Down goes to 2 and then around to 0, and up from 0 goes
    // around to 2.
    stage.key(Qt::Key_Down);
    EXPECT_EQ(chosen(), QList<bool>({false, false, true}));
    EXPECT_EQ(screen->speakerLabel()->text(), "Audio");
    stage.key(Qt::Key_Down);
    EXPECT_EQ(chosen(), QList<bool>({true, false, false})) << "wraps to the first";
    stage.key(Qt::Key_Up);
    EXPECT_EQ(chosen(), QList<bool>({false, false, true})) << "wraps to the last";
    stage.next();
    // The index is handed to the player when the step is left, and the screen in between does not
    // disturb it.
    EXPECT_EQ(stage.scene().player->lastAudioInputIndex, 2);
    stage.next();
    ASSERT_EQ(stage.current(), "b");
    // The cue's own default is still 1, so a selection of 2 can only come from the remembered
    // index.
    EXPECT_EQ(chosen(), QList<bool>({false, false, true})) << "the last route of the call before";

    ScreenStage remembered({progress("c", list, {setting("Default Last Audio If available", toggle(true))})}, Appearance::os17);
    // Set before the start, because the route is chosen when the step begins. A stored -1 counts
    // as a remembered choice of no route, so the default index 1 is not used in its place.
    remembered.scene().player->lastAudioInputIndex = -1;
    remembered.start();
    const auto again = remembered.shown<Screen>();
    ASSERT_TRUE(again);
    for (const auto& item : again->outputDeviceListViewController->items) EXPECT_FALSE(item.selected.value_or(false)) << "a stored -1 selects nothing";
}

// A file whose lines all lack a title is no list: the keys find nothing to step through.
TEST_F(CallInProgressTest, UntitledRouteFileGivesNoListAndKeysDoNothing) {
    const QString routes = writeRoutes("\tone\n\ttwo\n");
    // The cue still asks for index 0, which does not exist in an empty list, so neither the
    // default nor the keys may reach for an entry.
    ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true)),
                                      setting("Audio Output List", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "%1"})").arg(routes)),
                                      setting("Default Audio Output Index", number(0))})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->useOutputList);
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Up);
    EXPECT_TRUE(screen->outputDeviceListViewController->items.empty());
}

// The texts a performer sees in the view: labels that are shown, not faded out, and lie in shown views.
QStringList visibleTexts(const ui::View& view, bool shown = true) {
    // The flag passes down the tree, so a label in a hidden or faded view is left out even if it
    // is itself shown. Each alpha is judged alone and not multiplied: two nested views at half
    // strength still count as visible.
    shown = shown && !view.isHidden() && view.alpha() > 0.01;
    QStringList texts;
    if (const auto* label = dynamic_cast<const ui::Label*>(&view); label && shown && !label->text().isEmpty()) texts << label->text();
    for (const auto& child : view.subviews()) texts << visibleTexts(*child, shown);
    return texts;
}

// A plain call after a contact-poster call shows its own timer and name and nothing of the poster's
// animation, whether it follows the poster call directly or after another screen.
TEST_F(CallInProgressTest, APlainCallAfterAPosterCallShowsOnlyItsOwnLines) {
    // Both cues name the same source, but a connected plain call shows its time on that line, so a
    // visible "mobile" can only be left over from the poster's own lines.
    const auto poster = progress("poster", {setting("Is incoming call", toggle(true)), setting("Caller name", text("Poster")),
                                            setting("Call Source", text("mobile")), setting("Contact Poster", toggle(true))});
    const auto plain = progress("plain", {setting("Is incoming call", toggle(true)), setting("Caller name", text("Car routes")),
                                          setting("Call Source", text("mobile")), setting("Contact Poster", toggle(false))});
    double typeSizeAlone = 0;
    {
        // Measures the line's size with the plain call alone, as the reference for the same call
        // after a poster. The block ends this stage before the next ones are built.
        ScreenStage alone({plain}, Appearance::os17);
        alone.start();
        typeSizeAlone = alone.shown<Screen>()->callerTypeLabel()->label()->font().pointSize();
    }
    for (const bool between : {false, true}) {
        SCOPED_TRACE(between ? "after another screen" : "directly");
        CueList cues{poster};
        if (between) cues.push_back(makeCue("Instructions", "other"));
        cues.push_back(plain);
        ScreenStage stage(cues, Appearance::os17);
        stage.start();
        // Gives the poster's opening time to put its own views and sizes in place, so there is
        // something to clear away.
        stage.pump(1);
        stage.next();
        if (between) stage.next();
        ASSERT_EQ(stage.current(), "plain");
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const QStringList texts = visibleTexts(*screen->view());
        EXPECT_TRUE(texts.contains("Car routes")) << texts.join(", ").toStdString();
        EXPECT_TRUE(texts.contains(QRegularExpression("^00:0[0-9]$"))) << texts.join(", ").toStdString();
        EXPECT_FALSE(texts.contains("Poster")) << texts.join(", ").toStdString();
        EXPECT_FALSE(texts.contains("mobile")) << texts.join(", ").toStdString();
        EXPECT_EQ(screen->callerTypeLabel()->label()->font().pointSize(), typeSizeAlone) << "the call-type line keeps its own size";
    }
}

// A call whose "Was locked" finds no wallpaper after a poster call that showed its picture: the emptied
// picture must not cover the call in white, whether the look built the screen or an older one did.
TEST_F(CallInProgressTest, ACallWithoutWallpaperAfterAPosterCallShowsItsLabelsOnBlack) {
    // The picture covers a whole phone screen in a dark blue, clearly lighter than the black
    // expected at the end.
    QImage poster(390, 844, QImage::Format_ARGB32);
    poster.fill(QColor(40, 60, 140));
    ASSERT_TRUE(poster.save(folder.filePath("poster.png")));
    const auto plain = [this](const QString& label) {
        return progress(label, {setting("Is incoming call", toggle(true)), setting("Caller name", text(label)),
                                setting("Contact Poster", toggle(false)), setting("Was locked", toggle(false))});
    };
    const auto posterCall = progress("Poster", {setting("Is incoming call", toggle(true)), setting("Caller name", text("Poster")),
                                                setting("Contact Poster", toggle(true)), setting("LargeProfilePic", imageFile("poster.png"))});
    struct Case {
        Appearance look;
        std::optional<Appearance> before;
    };
    // The first two cases keep one look throughout. The third builds the screen in os16 and turns
    // to os27 before the poster call, so the later look has to work with views made by the earlier
    // one.
    const Case cases[] = {{Appearance::os26, {}}, {Appearance::os27, {}}, {Appearance::os27, Appearance::os16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        ScreenStage stage({plain("Anna"), posterCall, plain("Car routes")}, c.before.value_or(c.look));
        stage.start();
        stage.pump(1);
        // Changes nothing when the case names no earlier look, since the scene already runs in
        // this one.
        stage.scene().player->setAppearance(c.look);
        stage.next();
        stage.pump(1);
        stage.next();
        stage.pump(1);
        ASSERT_EQ(stage.current(), "Car routes");
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const QStringList texts = visibleTexts(*screen->view());
        EXPECT_TRUE(texts.contains("Car routes")) << texts.join(", ").toStdString();
        const QImage shot = stage.render();
        const double scale = shot.width() / stage.window()->bounds().width();
        const auto lightness = [&](ui::Point at) { return QColor(shot.pixel(int(at.x * scale), int(at.y * scale))).lightness(); };
        const ui::Rect bounds = stage.window()->bounds();
        EXPECT_LT(lightness({bounds.midX(), bounds.midY()}), 40) << "the call stands on black";
        const auto& name = screen->callerNameLabel();
        const ui::Rect frame = name->convertRect(name->bounds(), stage.window().get());
        int lit = 0, dark = 0;
        // Walks along the middle of the name and counts bright and dark pixels. White letters on
        // black give both, a white cover gives bright ones only and a missing name dark ones only,
        // so both counts have to pass 10.
        for (double x = frame.minX(); x < frame.maxX(); x += 1) {
            const int shown = lightness({x, frame.midY()});
            lit += shown > 200 ? 1 : 0;
            dark += shown < 40 ? 1 : 0;
        }
        EXPECT_GT(lit, 10) << "the white name shows on it";
        EXPECT_GT(dark, 10) << "between dark gaps";
    }
}

TEST_F(CallInProgressTest, EachArrivalStartsItsOwnCall) {
    // The helper runs the same checks for each way of reaching the step, so they must hold
    // whichever it is, and the kind of arrival is not looked at.
    forEachArrival(
        [this](const QString& label) {
            return progress(label, {setting("Is incoming call", toggle(true)), setting("Caller name", text(label)),
                                    setting("Mute State", toggle(true))});
        },
        [](ScreenStage& stage, Arrival) {
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            EXPECT_TRUE(screen->muteButton()->isButtonSelected);
            // The cue's label doubles as the caller's name, so a name left from the step before
            // would not match the current one.
            EXPECT_EQ(screen->callerNameLabel()->text(), stage.current());
            EXPECT_FALSE(screen->run().isEndCalled);
            // The clock is compared with its own reading 2 seconds earlier, because arriving may
            // take a moment. The limit of 1 below shows that it began with this step and did not
            // go on from an earlier call.
            const qint64 start = screen->clock().seconds();
            stage.pump(2);
            EXPECT_EQ(screen->clock().seconds(), start + 2);
            EXPECT_LE(start, 1);
        });
}

// The os16 counterpart of the os17 typing test, with the star key, tag 10, as well. In this look
// the keypad sits at another grid place, so it is reached by its role.
TEST_F(CallInProgressTest, KeypadTypesInPlaceOfTheNameAndBackRestoresIt) {
    ScreenStage stage({progress("a", {setting("Is incoming call", toggle(true)), setting("Caller name", text("Anna"))})}, Appearance::os16);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    stage.tap(*screen->keypadButton());
    stage.pump(0.3);
    for (const int tag : {1, 2, 10, 11}) stage.tap(*screen->keypadButtons[static_cast<std::size_t>(tag)]);
    EXPECT_EQ(screen->callerNameLabel()->text(), "12*#");
    stage.tap(*screen->backButtonForKeypad);
    stage.pump(0.3);
    EXPECT_EQ(screen->callerNameLabel()->text(), "Anna");
}

}  // namespace
}  // namespace velkaro
