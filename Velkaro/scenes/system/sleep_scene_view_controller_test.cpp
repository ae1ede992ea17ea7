/*
 * Plays sleep cues on a test stage against a fake system brightness that starts at 0.6 and records
 * the values written to it. The tests compare that record, the rendered frame and the current
 * cue's label before, during and after a dark spell. The shared ScreenBrightness record outlives a
 * single test, so the fixture resets it first; otherwise a spell left open by one test would stop
 * the next from dimming.
 */
#include "Velkaro/scenes/system/sleep_scene_view_controller.h"

#include "Velkaro/chrome/chrome_test_support.h"
#include "Velkaro/cues/screen_off_cue.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/devices/screen_services.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = SleepSceneViewController;

// A screen other than the sleep screen, so that moving on to it ends the dark spell.
const QString otherScreen = QStringLiteral("SolidColor");

// An empty optional leaves the setting out of the cue altogether, which is how the tests reach the
// behaviour of an unset toggle.
std::shared_ptr<Cue> sleepCue(const QString& label, std::optional<bool> backlight, std::optional<bool> tapToContinue = std::nullopt) {
    QStringList settings;
    if (backlight) settings << setting("Backlight", toggle(*backlight));
    if (tapToContinue) settings << setting("Tap to continue", toggle(*tapToContinue));
    return makeCue("Sleep", label, settings);
}

bool allBlack(const QImage& frame) {
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // The mask drops the alpha byte, so only red, green and blue have to be zero.
            if ((frame.pixel(x, y) & 0xffffff) != 0) return false;
        }
    }
    return true;
}

// The system's brightness at 0.6 for the test, each change the player makes recorded.
class SleepTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }
    void SetUp() override { ScreenBrightness::shared() = ScreenBrightness{}; }

    // Declared before services, whose initialiser takes it: members are built in the order they
    // are declared.
    std::shared_ptr<devices::FakeScreenBrightness> brightness = std::make_shared<devices::FakeScreenBrightness>(0.6);
    devices::ScopedScreenServices services{std::make_shared<devices::FakeIdleTimer>(), brightness};

    // Taps on the vertical middle line at a share of the height, 0 being the top and 1 the bottom.
    static void tapAt(ScreenStage& stage, double shareOfHeight) {
        const ui::Rect bounds = stage.window()->bounds();
        stage.tap(ui::Point{bounds.midX(), bounds.size.height * shareOfHeight});
    }
};

TEST_F(SleepTest, BacklightOnKeepsTheBrightnessAndTheScreenStillSleepsBlack) {
    ScreenStage stage({sleepCue("a", true), makeCue(otherScreen, "after")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->host()->statusBarState().visible);
    EXPECT_TRUE(allBlack(stage.render()));
    stage.next();
    EXPECT_EQ(stage.current(), "after");
    // An empty record is stronger than a final 0.6: it rules out a dip to zero and back.
    EXPECT_TRUE(brightness->changes().empty());
    EXPECT_TRUE(screen->host()->statusBarState().visible);
}

// The second cue leaves "Backlight" unset, so the screen goes on with the first cue's answer, off.
TEST_F(SleepTest, SleepCuesInARowShareOneDarkSpellAndTheLastGivesTheBrightnessBack) {
    ScreenStage stage({sleepCue("a", false), sleepCue("b", std::nullopt), makeCue(otherScreen, "after")});
    stage.start();
    EXPECT_EQ(brightness->changes(), std::vector<double>{0});
    EXPECT_TRUE(allBlack(stage.render()));
    stage.next();
    ASSERT_EQ(stage.current(), "b");
    EXPECT_EQ(brightness->brightness(), 0);
    // Still a single write: the second cue found the phone dark and did not set 0 again.
    EXPECT_EQ(brightness->changes(), std::vector<double>{0});
    stage.next();
    ASSERT_EQ(stage.current(), "after");
    // The 0.6 is what was read before the first cue, not the 0 in force when the second one began.
    EXPECT_EQ(brightness->changes(), (std::vector<double>{0, 0.6}));
    EXPECT_FALSE(ScreenBrightness::shared().changedBrightness);
}

TEST_F(SleepTest, OnlyATapInTheBottomQuarterEndsTheStepWhenTappingIsOn) {
    struct Case {
        std::optional<bool> tapToContinue;
        double at;
        bool ends;
    };
    // The shares 0.7 and 0.8 lie on either side of the 0.75 limit. The unset case shows that
    // tapping is on by default, and 0.95 shows that a tap deep in the region still does nothing
    // when it is off.
    for (const Case& c : {Case{std::nullopt, 0.8, true}, Case{true, 0.8, true}, Case{true, 0.7, false}, Case{false, 0.8, false},
                          Case{false, 0.95, false}}) {
        // An unset toggle is printed as -1, to tell it from off (0) and on (1).
        SCOPED_TRACE(::testing::Message() << "tap at " << c.at << " with tapping " << (c.tapToContinue ? *c.tapToContinue : -1));
        ScreenStage stage({sleepCue("a", false, c.tapToContinue), makeCue(otherScreen, "after")});
        stage.start();
        tapAt(stage, c.at);
        stage.pump(1);
        EXPECT_EQ(stage.current(), c.ends ? "after" : "a");
        // A tap that ends the step also restores 0.6; an ignored one leaves the phone dark.
        EXPECT_EQ(brightness->brightness(), c.ends ? 0.6 : 0);
    }
}

TEST_F(SleepTest, EachArrivalSleepsBlackAndATapWakesIt) {
    forEachArrival([](const QString& label) { return sleepCue(label, false); },
                   [this](ScreenStage& stage, Arrival arrival) {
                       ASSERT_TRUE(stage.shown<Screen>());
                       // Holds for a sleep that follows another as well, where the phone was dark
                       // before it came.
                       EXPECT_EQ(brightness->brightness(), 0);
                       EXPECT_TRUE(allBlack(stage.render()));
                       // The first sleep is woken by the next command, the others by a tap.
                       if (arrival != Arrival::first) tapAt(stage, 0.9);
                       stage.pump(1);
                   },
                   otherScreen);
    // A1 and A2 were one dark spell, A3 another: each gave back what it found.
    EXPECT_EQ(brightness->changes(), (std::vector<double>{0, 0.6, 0, 0.6}));
}

TEST_F(SleepTest, TheStatusBarsTimeStaysAwayThroughTheSpellAndComesBackAfterIt) {
    // The test's bar stays drawn through the spell, so a time left in it would show.
    for (const int sleeps : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << sleeps << " sleep cues");
        // Built before the stage, so it is in place when the first cue starts and outlives the
        // stage.
        const ScopedPreviewBar bar;
        CueList cues;
        for (int i = 0; i < sleeps; ++i) cues.push_back(sleepCue(QString::number(i), std::nullopt));
        cues.push_back(makeCue(otherScreen, "after"));
        ScreenStage stage(cues);
        stage.start();
        for (int i = 0; i < sleeps; ++i) {
            ASSERT_EQ(stage.current(), QString::number(i));
            // With two sleeps this also checks the change from one to the next, where the time
            // must not come back in between.
            EXPECT_FALSE(bar.showsTime(stage.render(), *stage.window()));
            stage.next();
        }
        ASSERT_EQ(stage.current(), "after");
        EXPECT_TRUE(bar.showsTime(stage.render(), *stage.window()));
    }
}

}  // namespace
}  // namespace velkaro
