/*
 * Drives the stopwatch screen on a ScreenStage and compares its time text, buttons, lap rows and
 * rendered pixels with expected values. A stage test builds its cues with stopwatch(), starts the
 * stage, takes the screen from shown<Screen>(), then sends input and reads the result. The
 * expected times include the time the input itself takes, 0.1 s for a key, so waits are written as
 * 0.9 or 2.9 to reach whole seconds. Pixel checks convert points to window coordinates and then to
 * image pixels. The clock test at the end needs no stage and checks only reading and formatting.
 */
#include "Velkaro/scenes/system/stopwatch_scene_view_controller.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/system/lap_cell.h"
#include "platform/ui/bars/tab_bar_item.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = StopwatchSceneViewController;

// A fractional setting as the authoring program writes it.
QString seconds(const char* written) {
    // The number is pasted in as text, unquoted, so the JSON holds exactly the digits the case
    // gives, such as 60.07, and no C++ double comes in between.
    return QStringLiteral(R"({"TypeID": "FloatSetting", "Minimum": 0, "Maximum": 9999, "DefaultValue": %1})").arg(QLatin1String(written));
}

// A null skipAhead leaves "Skip ahead" out of the cue altogether. The label is what
// stage.current() reports while the cue plays.
std::shared_ptr<Cue> stopwatch(const QString& label, const char* startAt, const char* skipAhead = nullptr) {
    QStringList settings{setting("Start At", seconds(startAt))};
    if (skipAhead) settings << setting("Skip ahead", seconds(skipAhead));
    return makeCue("Stopwatch", label, settings);
}

// What a performer does: a key, a touch on a button, or a wait of some seconds.
enum class Act { enter, up, down, period, tapRight, tapLeft, wait };
// The seconds are read only for Act::wait; the other acts leave them at 0.
struct Step {
    Act act;
    double seconds = 0;
};

// Input moves the clock as well: enter, up, enter with a 30-second skip and no wait ends at
// 00:30.20, 0.1 s for each key between start and stop.
void perform(ScreenStage& stage, Screen& screen, const Step& step) {
    switch (step.act) {
    case Act::enter: stage.key(Qt::Key_Return); break;
    case Act::up: stage.key(Qt::Key_Up); break;
    case Act::down: stage.key(Qt::Key_Down); break;
    case Act::period: stage.key(Qt::Key_Period); break;
    case Act::tapRight: stage.tap(*screen.startStopButton); break;
    case Act::tapLeft: stage.tap(*screen.resetLapButton); break;
    case Act::wait: stage.pump(step.seconds); break;
    }
}

// The left and right buttons as the audience sees them.
struct Buttons {
    const char* left;
    // Also settles the expected alpha: 1 when enabled, disabledAlpha when not.
    bool leftEnabled;
    const char* right;
};

void expectButtons(const Screen& screen, const Buttons& expected) {
    EXPECT_EQ(screen.resetLapButton->title(ui::ControlStateNormal), expected.left);
    EXPECT_EQ(screen.resetLapButton->isEnabled(), expected.leftEnabled);
    EXPECT_DOUBLE_EQ(screen.resetLapButton->alpha(), expected.leftEnabled ? 1 : StopwatchLook::disabledAlpha);
    EXPECT_EQ(screen.startStopButton->title(ui::ControlStateNormal), expected.right);
    // The right title alone tells which colours to expect: the stop title means the stop colours,
    // any other the start colours. The literal becomes a QString so that text is compared, not
    // addresses.
    const bool running = QString::fromLatin1(expected.right) == StopwatchLook::stopTitle;
    const StopwatchButtonColors colors = running ? StopwatchLook::stopButton() : StopwatchLook::startButton();
    EXPECT_EQ(screen.startStopButton->titleColor(ui::ControlStateNormal), colors.title);
    EXPECT_EQ(screen.startStopButton->backgroundColor(), colors.background);
}

class StopwatchTest : public ::testing::Test {
protected:
    // Runs once, before the first test of this fixture.
    static void SetUpTestSuite() { Screen::registerScreen(); }
};

// Each case plays on a stage of its own, so no time or lap carries over from the case before.
TEST_F(StopwatchTest, KeysAndButtonsFromEachStateGiveTheTimeAndButtons) {
    const Step enter{Act::enter}, up{Act::up}, down{Act::down}, period{Act::period};
    const Step right{Act::tapRight}, left{Act::tapLeft};
    const auto wait = [](double seconds) { return Step{Act::wait, seconds}; };
    struct Case {
        const char* name;
        const char* startAt;
        const char* skipAhead;
        std::vector<Step> steps;
        // Either the exact time text or the word "running", for a case that ends with the clock
        // still going and so has no fixed text.
        const char* shown;
        Buttons buttons;
        // The rows of the laps, newest first.
        QStringList laps;
    };
    // The times add up from Start At, the waits and the input: 125.5 + 0.1 for the key + 0.9
    // waited gives 126.5, shown as 02:06.50. A tap acts only on lifting, so its wait is shortened
    // by the hold: 0.1 + (1.9 - hold) + hold makes 2.00. Jumps count from the current time and
    // stop at zero: 20 s minus 30 gives 00:00.00, where Reset is disabled but the lap row stays. A
    // reset returns to Start At, not to zero, and removes the laps.
    const Case cases[] = {
        {"start at 125.5", "125.5", "1", {}, "02:05.50", {"Lap", false, "Start"}, {}},
        {"start at 60.07 keeps its hundredths", "60.07", "1", {}, "01:00.07", {"Lap", false, "Start"}, {}},
        {"written hundredths never drop", "0.29", "1", {}, "00:00.29", {"Lap", false, "Start"}, {}},
        {"one hour gains the hours", "3600", "1", {}, "1:00:00.00", {"Lap", false, "Start"}, {}},
        {"a second run and stopped", "125.5", "1", {enter, wait(0.9), enter}, "02:06.50", {"Reset", true, "Start"},
         {"Lap 1\t02:06.50"}},
        // The button acts as the finger lifts, a moment after it lands.
        {"the right button starts and stops", "0", "1", {right, wait(1.9 - ui::TouchInjector::holdDuration), right}, "00:02.00", {"Reset", true, "Start"},
         {"Lap 1\t00:02.00"}},
        {"running: Lap and the period key do nothing", "0", "1", {enter, wait(0.4), left, period}, "running",
         {"Lap", true, "Stop"}, {"Lap 1\trunning"}},
        {"three jumps up while stopped", "10", "30", {up, up, up}, "01:40.00", {"Lap", false, "Start"}, {}},
        {"a jump back never goes below nothing", "0", "30", {enter, wait(19.9), enter, down}, "00:00.00",
         {"Reset", false, "Start"}, {"Lap 1\t00:00.00"}},
        {"down before any start", "0", "30", {down}, "00:00.00", {"Lap", false, "Start"}, {}},
        {"reset by the left button", "5", "1", {enter, wait(0.9), enter, left}, "00:05.00", {"Lap", false, "Start"}, {}},
        {"reset by the period key", "5", "1", {enter, wait(0.9), enter, period}, "00:05.00", {"Lap", false, "Start"}, {}},
        {"a reset stays disabled until a run", "0", "1", {enter, wait(0.9), enter, left, up}, "00:01.00",
         {"Lap", false, "Start"}, {}},
        {"a jump while running", "0", "30", {enter, up, enter}, "00:30.20", {"Reset", true, "Start"}, {"Lap 1\t00:30.20"}},
    };
    for (const Case& c : cases) {
        // Names the case in any failure message below.
        SCOPED_TRACE(c.name);
        ScreenStage stage({stopwatch("a", c.startAt, c.skipAhead)});
        stage.start();
        const auto screen = stage.shown<Screen>();
        // A failed ASSERT leaves the whole test, so the cases after it do not run.
        ASSERT_TRUE(screen);
        for (const Step& step : c.steps) perform(stage, *screen, step);
        const bool running = QString::fromLatin1(c.shown) == "running";
        if (running) {
            // The display follows the uptime frame by frame.
            const QString before = screen->timeLabel->text();
            // Half a second is far more than the hundredth the text resolves, so a running display
            // must differ afterwards.
            stage.pump(0.5);
            EXPECT_NE(screen->timeLabel->text(), before);
            EXPECT_TRUE(screen->isTicking());
        } else {
            EXPECT_EQ(screen->timeLabel->text(), c.shown);
            EXPECT_FALSE(screen->isTicking());
        }
        expectButtons(*screen, c.buttons);
        // The row count comes from the screen as data source but the cells from the table itself,
        // so the table is laid out before it is asked for them.
        screen->view()->layoutIfNeeded();
        QStringList rows;
        for (int row = 0; row < screen->numberOfRowsInSection(*screen->tableView, 0); ++row) {
            const auto cell = std::dynamic_pointer_cast<LapCell>(screen->tableView->cellForRow(ui::IndexPath::forRow(row, 0)));
            ASSERT_TRUE(cell);
            const QString time = cell->rightLabel->text();
            // Name and time are joined by a tab, as in the case table. A running lap's time has no
            // fixed value, so the word stands in for it here and the real time is compared just
            // below.
            rows << cell->leftLabel->text() + "\t" + (running ? QStringLiteral("running") : time);
            // The newest lap runs along with the display.
            if (row == 0) {
                EXPECT_EQ(time, screen->timeLabel->text());
            }
        }
        EXPECT_EQ(rows, c.laps);
    }
}

// The cue leaves out "Skip ahead", so this also covers a set-up with Start At alone.
TEST_F(StopwatchTest, EverySetUpStartsAgainFromStartAt) {
    forEachArrival([](const QString& label) { return stopwatch(label, "125.5"); },
                   [](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       EXPECT_EQ(screen->timeLabel->text(), "02:05.50");
                       expectButtons(*screen, {"Lap", false, "Start"});
                       EXPECT_EQ(screen->numberOfRowsInSection(*screen->tableView, 0), 0);
                       // Left running and with a lap, for the next arrival to start afresh.
                       stage.key(Qt::Key_Return);
                       stage.pump(1);
                       // Proves that the screen really is left running; without that, the next
                       // arrival would find nothing to clear.
                       EXPECT_TRUE(screen->isTicking());
                   },
                   QStringLiteral("SolidColor"));
}

TEST_F(StopwatchTest, NothingOnItEndsTheStepAndTheNextCommandStopsItWhereItWas) {
    ScreenStage stage({stopwatch("a", "125.5"), makeCue("SolidColor", "after")});
    stage.start();
    // This pointer keeps the screen alive after the stage has moved on, so its final state can
    // still be read.
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    stage.key(Qt::Key_Return);
    // With the key's 0.1 s this makes 3 s: 125.5 + 3 = 128.5, the 02:08.50 expected after the next
    // command.
    stage.pump(2.9);
    EXPECT_EQ(stage.current(), "a");
    stage.next();
    EXPECT_EQ(stage.current(), "after");
    // Clock and frame link are checked apart: the first would go on counting, the second would go
    // on redrawing.
    EXPECT_FALSE(screen->clock().isRunning());
    EXPECT_FALSE(screen->isTicking());
    EXPECT_EQ(screen->timeLabel->text(), "02:08.50");
    expectButtons(*screen, {"Reset", true, "Start"});
}

// In a light scene the stopwatch is dark, and so is the root under it (the bar and the chrome it draws);
// the next screen's set-up gives the root the player's light style again.
TEST_F(StopwatchTest, ItDarkensTheRootUnderItUntilTheNextScreen) {
    ScreenStage stage({stopwatch("a", "0"), makeCue("SolidColor", "after")});
    stage.start();
    ASSERT_TRUE(stage.shown<Screen>());
    EXPECT_EQ(stage.shown<Screen>()->overrideUserInterfaceStyle(), ui::UserInterfaceStyle::Dark);
    EXPECT_EQ(stage.scene().root->overrideUserInterfaceStyle(), ui::UserInterfaceStyle::Dark);
    stage.next();
    EXPECT_EQ(stage.scene().root->overrideUserInterfaceStyle(), ui::UserInterfaceStyle::Light);
}

TEST_F(StopwatchTest, TheTabBarShowsOurOwnPicturesWithTheStopwatchSelected) {
    // The record of unresolved names is static, so names left by earlier tests would otherwise
    // fail the check at the end.
    PlayerAssets::clearUnresolvedNames();
    ScreenStage stage({stopwatch("a", "0")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto& items = screen->tabBar->items();
    ASSERT_EQ(items.size(), 4u);
    // Index 2 is the third of the four items.
    EXPECT_EQ(screen->tabBar->selectedItem(), items[2]);
    for (const auto& item : items) EXPECT_FALSE(item->image().isNull()) << item->title().toStdString();
    EXPECT_TRUE(PlayerAssets::unresolvedNames().isEmpty());
    // The page is black with the time drawn white above the buttons.
    const QImage frame = stage.render();
    // Two pixels from the left edge at half height, clear of the buttons and text, so only the
    // page's background is read.
    EXPECT_EQ(frame.pixelColor(2, frame.height() / 2), QColor(Qt::black));
}

TEST_F(StopwatchTest, ALineRunsUnderTheButtonsAlongTheTopOfTheLaps) {
    ScreenStage stage({stopwatch("a", "0")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    screen->view()->layoutIfNeeded();
    const QImage frame = stage.render();
    // Pixels of the image per point of the window; the positions below are in points and are
    // multiplied by it.
    const double scale = frame.width() / stage.window()->bounds().size.width;
    const ui::Rect right = screen->startStopButton->bounds();
    // A quarter point past the 20-point gap falls inside a hairline. At a scale of 3, y = 100.25
    // becomes 300.75 and is cut to pixel row 300, the first row of a line starting at 100.
    const ui::Point line = screen->startStopButton->convertPoint({right.midX(), right.maxY() + 20.25}, stage.window().get());
    // The same height in the middle of the page, to show that the line also runs between the
    // buttons.
    const ui::Point between = screen->view()->convertPoint({screen->view()->bounds().midX(), line.y}, stage.window().get());
    for (const ui::Point& point : {line, between}) {
        // The page's black has a red value of 0, so anything above 30 must be the line.
        EXPECT_GT(frame.pixelColor(int(point.x * scale), int(point.y * scale)).red(), 30) << point.x;
    }
    // Black again four points lower shows a thin line and not a lighter area.
    const ui::Point below = {between.x, between.y + 4};
    EXPECT_EQ(frame.pixelColor(int(below.x * scale), int(below.y * scale)), QColor(Qt::black));
}

TEST_F(StopwatchTest, TheLineUnderALapStopsSixteenPointsShortOfBothEdges) {
    ScreenStage stage({stopwatch("a", "0")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // There is no lap row before the first run, so a short one is made and stopped to hold the row
    // still.
    stage.key(Qt::Key_Return);
    stage.pump(1);
    stage.key(Qt::Key_Return);
    screen->view()->layoutIfNeeded();
    const auto cell = screen->tableView->cellForRow(ui::IndexPath::forRow(0, 0));
    ASSERT_TRUE(cell);
    const QImage frame = stage.render();
    const double scale = frame.width() / stage.window()->bounds().size.width;
    const ui::Rect row = cell->bounds();
    const auto lineAt = [&](double x) {
        // Just above the row's bottom edge, inside the hairline; x is in the cell's own points.
        const ui::Point point = cell->convertPoint({x, row.maxY() - 0.15}, stage.window().get());
        return frame.pixelColor(int(point.x * scale), int(point.y * scale));
    };
    // 8 points is halfway into the 16-point margin on either side, so both ends must be black
    // while the middle shows the line.
    EXPECT_EQ(lineAt(8), QColor(Qt::black));
    EXPECT_GT(lineAt(row.width() / 2).red(), 20);
    EXPECT_EQ(lineAt(row.width() - 8), QColor(Qt::black));
}

// The values pass through the cue's settings table, as they do for a scene. 9999 s is 2 h (7200),
// 46 min (2760) and 39 s, and 0.005 does not round up to a hundredth.
TEST(StopwatchClockTest, WrittenSecondsAreTheSettingsShortestDecimalForm) {
    const struct {
        const char* written;
        const char* shown;
    } cases[] = {{"60.07", "01:00.07"}, {"125.5", "02:05.50"}, {"0.29", "00:00.29"}, {"9999", "2:46:39.00"}, {"0.005", "00:00.00"}};
    for (const auto& c : cases) {
        const auto cue = stopwatch("a", c.written);
        const auto read = StopwatchCue::settingsTable().read(cue->settingsByName());
        const auto value = writtenSeconds(read.startAt);
        ASSERT_TRUE(value);
        EXPECT_EQ(formatStopwatchTime(*value), c.shown) << c.written;
    }
    // With no settings there is no Start At, and writtenSeconds() returns nothing rather than 0.
    EXPECT_FALSE(writtenSeconds(StopwatchCue::settingsTable().read(SettingsByName{}).startAt));
    // Negative, not-a-number and huge values must still give some text; a negative one shows as
    // zero.
    for (const double bad : {-5.0, std::nan(""), 1e300}) EXPECT_FALSE(formatStopwatchTime(bad).isEmpty());
    EXPECT_EQ(formatStopwatchTime(-5), "00:00.00");
}

}  // namespace
}  // namespace velkaro
