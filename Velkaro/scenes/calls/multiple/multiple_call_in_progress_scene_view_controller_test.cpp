/*
 * Plays the two-call screen as a performer would and checks what it shows. A test writes its
 * settings as text lines, twoCalls turns them into a cue holding the calls of Anna and Ben, and a
 * ScreenStage runs that cue in a chosen look. The test then takes the controller with
 * shown<Screen>(), taps its buttons or pumps time forward, and compares captions, alpha, geometry
 * or the current step. Call clock and last audio route live in the shared player, outside any
 * stage, so the fixture clears them around each test.
 */
#include "Velkaro/scenes/calls/multiple/multiple_call_in_progress_scene_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/calls/common/call_test_cues.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/values/device.h"

#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cmath>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = MultipleCallInProgressSceneViewController;

class MultipleCallTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }
    // The call clock lives in the shared player across tests.
    void SetUp() override { resetSharedCallState(); }
    // Clearing again afterwards keeps a started clock from reaching whatever suite runs next in
    // the same process.
    void TearDown() override { resetSharedCallState(); }
    // The route index is cleared along with the clock, so a route remembered in one test can't
    // become the starting state of the next.
    static void resetSharedCallState() {
        const auto& shared = ScenePlayer::sharedPlayer();
        shared->globalCallStartTimer.reset();
        shared->currentCallTime = 0;
        shared->lastAudioInputIndex.reset();
    }

    // A route list of these lines and an asset folder holding a red 60-point "car.png", as the settings
    // that point at them.
    QStringList routesWithACar(const QByteArray& lines) {
        // The folder has to exist before the picture is saved, because QImage::save creates no
        // directories. The result of mkdir is not checked here; a failure shows up in the save
        // below.
        QDir(folder.path()).mkdir("assets");
        QImage car(60, 60, QImage::Format_ARGB32);
        // A QImage built from a size starts with undefined pixels, so the fill is what makes the
        // later colour check meaningful.
        car.fill(Qt::red);
        EXPECT_TRUE(car.save(folder.filePath("assets/car.png")));
        QFile routes(folder.filePath("routes.txt"));
        EXPECT_TRUE(routes.open(QIODevice::WriteOnly));
        routes.write(lines);
        // Closing flushes the buffered lines to disk before a cue reads the file.
        routes.close();
        return {setting("Audio Output List", R"({"TypeID": "TextFileSetting", "FileName": "routes.txt"})"),
                setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "assets"})")};
    }

    // The groups are kept apart: first goes to the running call, held to the waiting one and own
    // to the screen itself. The incoming default is added when no line of first mentions that
    // setting, so a case passing false keeps its false. The names are appended after the case's
    // own lines, and the tests look for exactly Anna and Ben.
    std::shared_ptr<Cue> twoCalls(const QString& label, QStringList first = {}, const QStringList& held = {}, const QStringList& own = {}) {
        // Incoming unless the case says otherwise: no calling phase.
        if (!first.join(u',').contains("Is incoming call")) first << setting("Is incoming call", toggle(true));
        first << setting("Caller name", text("Anna"));
        QStringList heldCall = held;
        heldCall << setting("Caller name", text("Ben"));
        return calls.makeTwoCalls(label, first, heldCall, own);
    }
    // A GridPosition's number is the index into the labels, counted from top left to bottom right.
    // This asks for a place, not a role: which role stands there changes with the look, as mute
    // does in os17.
    static QString caption(const Screen& screen, GridPosition place) {
        return screen.defaultButtonLabels[static_cast<std::size_t>(place)]->text();
    }

    // Must stay declared before calls: members are initialised in declaration order, and calls
    // takes its path from this folder. Destruction runs the other way, so the folder also outlives
    // calls.
    testsupport::TempFolder folder;
    CallTestCues calls{folder.path()};
};

// Minutes don't roll over into hours: 4503 s is 75 * 60 + 3 and shows as 75:03, and 3600 s shows
// as 60:00.
TEST_F(MultipleCallTest, RunningCallCountsFromItsStartingTime) {
    struct Case {
        qint64 start;
        QString shown, later;
    };
    const Case cases[] = {{75, "01:15", "01:16"}, {4503, "75:03", "75:04"}, {3600, "60:00", "60:01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        ScreenStage stage({twoCalls("a", {setting("Starting Time for Timer in Second", number(c.start, 9999))})});
        stage.scene().start();
        // Half a second puts both readings mid-second, at 0.5 s and 1.5 s after the start, so
        // neither falls on the moment the text changes.
        stage.pump(0.5);
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->firstStatusLabel->text(), c.shown);
        EXPECT_EQ(screen->secondTimeLabel->text(), "HOLD");
        EXPECT_EQ(screen->secondNameLabel->text(), "Ben");
        EXPECT_EQ(screen->secondNameLabel->alpha(), 0.5) << "the held call is dimmed";
        stage.pump(1);
        EXPECT_EQ(screen->firstStatusLabel->text(), c.later);
    }
}

// A step that starts the shared clock restarts it as its call connects; the next step, which starts
// nothing, lets it run on.
TEST_F(MultipleCallTest, TheSharedClockRunsOnIntoTheNextStepThatDoesNotResetIt) {
    const QStringList global{setting("Use Global Timer", toggle(true))};
    ScreenStage stage({twoCalls("a", global), twoCalls("b", global)});
    stage.start();
    // Step b is checked through this same pointer, without asking for the shown screen again, so
    // the test relies on one controller serving both steps.
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    stage.pump(5);
    const QString before = screen->firstStatusLabel->text();
    // A lower bound is enough, since starting the stage may already have let a little time pass
    // before the five seconds.
    EXPECT_GE(before, QStringLiteral("00:05"));
    stage.next();
    ASSERT_EQ(stage.current(), "b");
    // One second tells the two outcomes apart: a clock that ran on reads about 00:06, while a
    // restarted one would read about 00:01 and compare lower.
    stage.pump(1);
    // "mm:ss" texts order as the times do.
    EXPECT_GT(screen->firstStatusLabel->text(), before) << "not restarted";
}

// The end button works in two stages. The first tap ends Anna's call and brings Ben's to full
// strength with a clock starting at 00:00; the second ends the last call, and the step moves on
// after the Call Ended Duration of 2 s.
TEST_F(MultipleCallTest, EndButtonFirstHandsOverToTheHeldCallThenEndsAfterThePause) {
    struct Case {
        Appearance look;
        QString ended;
    };
    // These looks stand on either side of the os17 boundary where the ended caption gains its
    // capital.
    for (const Case& c : {Case{Appearance::os16, "call ended"}, Case{Appearance::os17, "Call ended"}}) {
        SCOPED_TRACE(static_cast<int>(c.look));
        ScreenStage stage({twoCalls("a", {setting("Call Ended Duration", number(2))}), makeCue("Instructions", "next")}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        stage.tap(*screen->callButton);
        EXPECT_EQ(screen->firstStatusLabel->text(), c.ended);
        EXPECT_EQ(screen->secondTimeLabel->text(), "00:00");
        EXPECT_EQ(screen->secondNameLabel->alpha(), 1);
        // With one call left there is nothing to merge, so this place changes to adding a call.
        // Both looks word it alike here, unlike the "Add" that os17 shows with "Second Call Only".
        EXPECT_EQ(caption(*screen, GridPosition::bottomLeft), "add call");
        stage.pump(1);
        EXPECT_EQ(screen->secondTimeLabel->text(), "00:01");
        EXPECT_EQ(stage.current(), "a");
        stage.tap(*screen->callButton);
        stage.pump(1);
        EXPECT_EQ(stage.current(), "a") << "the call-ended pause";
        EXPECT_EQ(screen->muteButton()->alpha(), 0.5) << "the grid dims";
        // Together with the second pumped since the last tap this makes 2.5 s, past the 2 s pause.
        stage.pump(1.5);
        EXPECT_EQ(stage.current(), "next");
    }
}

// The screen opens with one call already over, so a single tap finishes the step where the
// ordinary case needs two.
TEST_F(MultipleCallTest, SecondCallOnlyShowsTheHeldCallEndedAndTheEndButtonMovesOn) {
    ScreenStage stage({twoCalls("a", {}, {}, {setting("Second Call Only", toggle(true))}), makeCue("Instructions", "next")},
                      Appearance::os17);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->secondTimeLabel->text(), "Call ended");
    EXPECT_EQ(caption(*screen, GridPosition::bottomLeft), "Add");
    // Without a second live call there is nothing to swap with, so the swap place offers FaceTime
    // instead.
    EXPECT_EQ(screen->swapLabel()->text(), "FaceTime");
    stage.tap(*screen->callButton);
    // Nothing is pumped between the tap and this check, so a call-ended pause would make it fail.
    EXPECT_EQ(stage.current(), "next");
}

// Swap and merge are ways out of the step, not changes within it. The 5 s calling phase keeps the
// first call unconnected for the whole test.
TEST_F(MultipleCallTest, SwapAndMergeEndTheStepEvenWhileCalling) {
    for (const bool swap : {true, false}) {
        ScreenStage stage({twoCalls("a", {setting("Is incoming call", toggle(false)), setting("Pre-Calling Duration", number(5))}),
                           makeCue("Instructions", "next")});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->firstStatusLabel->text(), QStringLiteral("calling \u2026"));
        // Disabled while calling: the action is sent as the button would on a tap.
        (swap ? screen->swapButton() : screen->bottomLeftButton())->sendActions(ui::ControlEventTouchUpInside);
        // A tenth of a second is far short of the calling phase, so the move to the next step
        // comes from the button and not from time passing.
        stage.pump(0.1);
        EXPECT_EQ(stage.current(), "next");
    }
}

// With the setting on, the remote's command hangs up first and the step ends 3 s later; with it
// off, the command moves on directly. A second command during the pause must neither shorten nor
// restart it.
TEST_F(MultipleCallTest, RemoteHangsUpOnceWithHangUpWithRemote) {
    for (const bool hangsUp : {true, false}) {
        SCOPED_TRACE(hangsUp);
        ScreenStage stage({twoCalls("a", {setting("Hang up with Remote", toggle(hangsUp)), setting("Call Ended Duration", number(3))}),
                           makeCue("Instructions", "next")},
                          Appearance::os16);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        stage.scene().root->goToNextStep();
        stage.pump(0.5);
        if (!hangsUp) {
            EXPECT_EQ(stage.current(), "next");
            continue;
        }
        EXPECT_EQ(stage.current(), "a");
        EXPECT_EQ(screen->firstStatusLabel->text(), "call ended");
        stage.pump(1);
        // Sent 1.5 s into the 3 s pause. If it skipped the rest, the check at 2.5 s would fail; if
        // it restarted the pause, the step would last until 4.5 s and the check at 3.5 s would
        // fail.
        stage.scene().root->goToNextStep();
        stage.pump(1);
        EXPECT_EQ(stage.current(), "a") << "a second command changes nothing";
        stage.pump(1);
        EXPECT_EQ(stage.current(), "next");
    }
}

// Runs once for each way of arriving at the step. The arrival itself is ignored, because the
// keypad has to behave the same however the screen was reached.
TEST_F(MultipleCallTest, KeypadTypesInPlaceOfTheNameAndBackRestoresIt) {
    forEachArrival([&](const QString& label) { return twoCalls(label); },
                   [](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       stage.tap(*screen->keypadButton());
                       // Gives a fade between grid and keypad time to end, since the alpha is
                       // compared with its final value.
                       stage.pump(0.3);
                       EXPECT_EQ(screen->keypadView->alpha(), 1);
                       // The tag is also the index into keypadButtons; 10 types the star and 11
                       // the hash, which gives "12*#" below.
                       for (const int tag : {1, 2, 10, 11}) stage.tap(*screen->keypadButtons[static_cast<std::size_t>(tag)]);
                       EXPECT_EQ(screen->firstNameLabel->text(), "12*#");
                       stage.tap(*screen->backButtonForKeypad);
                       stage.pump(0.3);
                       EXPECT_EQ(screen->firstNameLabel->text(), "Anna");
                       EXPECT_EQ(screen->keypadView->alpha(), 0);
                       EXPECT_EQ(screen->muteButton()->alpha(), 1);
                   });
}

TEST_F(MultipleCallTest, GridCaptionsAndSizesFollowTheLook) {
    struct Case {
        Appearance look;
        GridPosition mutePlace;
        QStringList captions;  // top left to bottom right
        double side;
    };
    // From os15 to os16 the places stay and the captions gain capitals. In os17 the roles move as
    // well: mute goes to the top right, the end button joins the grid and contacts drops out.
    const Case cases[] = {
        {Appearance::os15, GridPosition::topLeft, {"mute", "keypad", "speaker", "merge calls", "swap", "contacts"}, 74},
        {Appearance::os16, GridPosition::topLeft, {"Mute", "Keypad", "Speaker", "Merge Calls", "Swap", "Contacts"}, 86},
        {Appearance::os17, GridPosition::topRight, {"Speaker", "Swap", "Mute", "Merge Calls", "End", "Keypad"}, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.look));
        ScreenStage stage({twoCalls("a", {setting("Button Font Size", number(14))})}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        QStringList shown;
        for (const auto& label : screen->defaultButtonLabels) shown << label->text();
        EXPECT_EQ(shown, c.captions);
        // Compares the button itself, not its caption, so the role accessor must lead to the very
        // button standing at that place.
        EXPECT_EQ(screen->muteButton(), screen->defaultButtons[static_cast<std::size_t>(c.mutePlace)]);
        EXPECT_EQ(screen->muteButton()->bounds().width(), c.side);
        EXPECT_EQ(screen->bottomCenterButton()->isHidden(), c.look == Appearance::os17) << "the end button takes its place";
        // The setting of 14 applies unchanged in os15; from os16 the look adds 2 points, giving
        // 16.
        EXPECT_EQ(screen->muteLabel()->font().pointSize(), c.look == Appearance::os15 ? 14 : 16);
    }
}

// On the short home-button phone the grid gives up its centred place below the held call's status; the
// taller phones keep it centred, clear of the status.
TEST_F(MultipleCallTest, TheGridStartsBelowTheHeldCallsStatusOnEveryPhone) {
    for (const char* model : {"iPhone12,8", "iPhone14,2"}) {
        for (const Appearance look : {Appearance::os9, Appearance::os15, Appearance::os16}) {
            SCOPED_TRACE(std::string(model) + " " + std::to_string(static_cast<int>(look)));
            // Created before the stage so that the screen is built for this phone, and destroyed
            // after it.
            const ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(model)));
            ScreenStage stage({twoCalls("a", {}, {}, {setting("Second Call Only", toggle(true))})}, look);
            stage.start();
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            // Frames are read straight after the start, so pending layout has to be carried out
            // first.
            screen->view()->layoutIfNeeded();
            const auto& root = *screen->view();
            // The labels and buttons may sit in different parent views, so their rectangles are
            // brought into the root view's coordinates before being compared.
            const ui::Rect status = screen->secondTimeLabel->convertRect(screen->secondTimeLabel->bounds(), &root);
            const ui::Rect name = screen->firstNameLabel->convertRect(screen->firstNameLabel->bounds(), &root);
            const auto& first = screen->defaultButtons.front();
            // This and the two checks below rule out collapsed or empty labels, which could
            // satisfy the final comparison without proving anything.
            EXPECT_GT(name.height(), 20);
            EXPECT_FALSE(screen->secondTimeLabel->text().isEmpty());
            EXPECT_GT(status.height(), 10);
            EXPECT_LE(status.maxY(), first->convertRect(first->bounds(), &root).minY());
        }
    }
}

// The settings go into the held call's group, not Anna's, and take effect once the first call is
// ended and the swap place becomes Ben's FaceTime button. Hiding FaceTime leaves an enabled
// "Video"; an unknown status leaves "FaceTime" but disables it.
TEST_F(MultipleCallTest, HeldCallsFaceTimeButtonFollowsItsGroup) {
    struct Case {
        bool hide, unknown;
        QString caption;
        bool enabled;
    };
    for (const Case& c : {Case{true, false, "Video", true}, Case{false, true, "FaceTime", false}}) {
        ScreenStage stage({twoCalls("a", {}, {setting("Hide FaceTime Button", toggle(c.hide)), setting("Unknown FaceTime Status", toggle(c.unknown))})},
                          Appearance::os16);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        stage.tap(*screen->callButton);
        EXPECT_EQ(screen->swapLabel()->text(), c.caption);
        EXPECT_EQ(screen->swapButton()->isEnabled(), c.enabled);
    }
}

// Each line of the file is a title, a tab and a picture name. Two built-in routes come first and
// the line with an empty title is dropped, so three lines give four items. The default index
// counts from zero over the whole list, which makes 2 the Headphones.
TEST_F(MultipleCallTest, RouteListStartsWithPhoneAndSpeakerAndAChoicePutsItsIconOnTheButton) {
    const QStringList list =
        routesWithACar("Headphones\tAirPods\nCar\tcar.png\n\tnothing\n") << setting("Default Audio Output Index", number(2));
    ScreenStage stage({twoCalls("a", list)}, Appearance::os16);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto& items = screen->outputDeviceListViewController->items;
    QStringList titles;
    for (const auto& item : items) titles << item.title.value_or(QString());
    EXPECT_EQ(titles, QStringList({"iPhone", "Speaker", "Headphones", "Car"}));
    EXPECT_TRUE(items[2].image && items[3].image) << "the AirPods picture and the folder's car";
    EXPECT_TRUE(items[2].selected.value_or(false));
    // With a route list the speaker's place is captioned "audio", in lower case even though this
    // look capitalises its other captions.
    EXPECT_EQ(screen->audioLabel()->text(), "audio");
    const bool selected = screen->audioButton()->isButtonSelected;
    stage.tap(*screen->audioButton());
    EXPECT_EQ(screen->audioButton()->isButtonSelected, selected) << "the list opens instead of a toggle";
    // Calls the choice directly with the row's index and item, so no row has to be laid out and
    // tapped.
    screen->chooseAudioRoute(3, items[3]);
    const QImage icon = screen->audioButton()->normalImage.uprightPixels();
    // Stops here on a missing icon, because a null image has no pixel to read.
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(QColor(icon.pixel(icon.width() / 2, icon.height() / 2)).red(), 255) << "the car's red";
}

// Thousands of routes naming one picture hold it once, not a decoded copy a row.
TEST_F(MultipleCallTest, RoutesNamingOnePictureShareIt) {
    const QStringList list = routesWithACar(QByteArray("Car\tcar.png\n").repeated(2000));
    ScreenStage stage({twoCalls("a", list)}, Appearance::os16);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto& items = screen->outputDeviceListViewController->items;
    ASSERT_EQ(items.size(), 2002u);
    ASSERT_TRUE(items[2].image && items.back().image);
    // Copies of a QImage that share their data have the same cache key, while a second decoding of
    // the same file would get a key of its own. Comparing pixels could not tell these apart.
    EXPECT_EQ(items[2].image->pixels().cacheKey(), items.back().image->pixels().cacheKey());
}

// The route list hangs under the audio button where it fits and stands above it where the button sits
// too low for a long list: every route stays on the screen.
TEST_F(MultipleCallTest, TheRouteListStaysOnTheScreenUnderOrAboveTheAudioButton) {
    QFile routes(folder.filePath("routes.txt"));
    ASSERT_TRUE(routes.open(QIODevice::WriteOnly));
    routes.write("Headphones\tAirPods\nCar\nBike\nBoat\n");
    routes.close();
    const QStringList list{setting("Audio Output List", R"({"TypeID": "TextFileSetting", "FileName": "routes.txt"})")};
    struct Case {
        Appearance look;
        bool below;
    };
    // The looks differ in where they put the audio button: os16 leaves room for six rows beneath
    // it, os26 does not.
    for (const Case& c : {Case{Appearance::os16, true}, Case{Appearance::os26, false}}) {
        SCOPED_TRACE(static_cast<int>(c.look));
        const ui::ScopedDevice phone(*ui::Device::preset(QStringLiteral("iPhone16,1")));
        ScreenStage stage({twoCalls("a", list)}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto audio = screen->audioButton();
        // As the screen is painted before the performer taps.
        stage.window()->layoutIfNeeded();
        stage.tap(*audio);
        stage.pump(1);
        // The opened panel needs its own layout pass before its frame can be read.
        stage.window()->layoutIfNeeded();
        const auto& shown = screen->outputDeviceListViewController->view();
        ASSERT_TRUE(shown->window());
        // A null target converts to window coordinates, which lets the panel be compared with both
        // the button and the window's bounds.
        const ui::Rect panel = shown->convertRect(shown->bounds(), nullptr);
        const ui::Rect button = audio->convertRect(audio->bounds(), nullptr);
        // Six rows are the four routes of the file plus the two built-in ones, so the list is
        // shown in full without scrolling.
        EXPECT_DOUBLE_EQ(panel.height(), 6 * AudioOutputTableViewController::rowHeight);
        EXPECT_GE(panel.minY(), 0);
        EXPECT_LE(panel.maxY(), stage.window()->bounds().height());
        if (c.below) {
            EXPECT_GE(panel.minY(), button.maxY());
        } else {
            EXPECT_LE(panel.maxY(), button.minY());
        }
    }
}

// A list taller than the screen stands on the side of the button with the more room, whole rows high, and
// scrolls: its table makes the rows that show, not one for each of thousands of routes.
TEST_F(MultipleCallTest, ARouteListTallerThanTheScreenScrollsAndMakesOnlyTheRowsThatShow) {
    const QStringList list = routesWithACar(QByteArray("Car\tcar.png\n").repeated(2000));
    for (const Appearance look : {Appearance::os16, Appearance::os26}) {
        SCOPED_TRACE(static_cast<int>(look));
        const ui::ScopedDevice phone(*ui::Device::preset(QStringLiteral("iPhone16,1")));
        ScreenStage stage({twoCalls("a", list)}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        stage.window()->layoutIfNeeded();
        stage.tap(*screen->audioButton());
        stage.pump(1);
        stage.window()->layoutIfNeeded();
        const auto& outputs = screen->outputDeviceListViewController;
        const auto& shown = outputs->view();
        ASSERT_TRUE(shown->window());
        const ui::Rect panel = shown->convertRect(shown->bounds(), nullptr);
        const ui::Rect button = screen->audioButton()->convertRect(screen->audioButton()->bounds(), nullptr);
        const double rowHeight = AudioOutputTableViewController::rowHeight;
        // On the side of the button with the more room, within the screen's safe area.
        EXPECT_GE(panel.minY(), screen->view()->safeAreaInsets().top);
        EXPECT_LE(panel.maxY(), stage.window()->bounds().height() - screen->view()->safeAreaInsets().bottom);
        EXPECT_TRUE(panel.maxY() <= button.minY() || panel.minY() >= button.maxY());
        // No remainder means that no row is cut off at the panel's edge while the list stands
        // unscrolled.
        EXPECT_DOUBLE_EQ(std::fmod(panel.height(), rowHeight), 0);
        EXPECT_GE(panel.height(), 6 * rowHeight);
        ASSERT_TRUE(outputs->tableView);
        // The scrollable height still counts all 2002 rows, the 2000 from the file and the two
        // built-in ones, although few of them have a cell.
        EXPECT_DOUBLE_EQ(outputs->tableView->contentSize().height, 2002 * rowHeight);
        // A panel eight rows high, for example, may hold eight cells, or nine when a scroll offset
        // leaves a part of a row at either end.
        EXPECT_LE(outputs->tableView->visibleCells().size(), static_cast<std::size_t>(panel.height() / rowHeight) + 1);
        EXPECT_GE(outputs->tableView->visibleCells().size(), static_cast<std::size_t>(panel.height() / rowHeight));
    }
}

// The counterpart of the route list test in the same look: it is the missing list, not the look,
// that leaves the button a plain toggle.
TEST_F(MultipleCallTest, WithoutARouteListTheAudioButtonToggles) {
    ScreenStage stage({twoCalls("a")}, Appearance::os16);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const bool before = screen->audioButton()->isButtonSelected;
    stage.tap(*screen->audioButton());
    EXPECT_NE(screen->audioButton()->isButtonSelected, before);
}

}  // namespace
}  // namespace velkaro
