/*
 * Plays cues through a stage and looks at what the screen then holds: list titles, cells,
 * animation keys, vibrations and the views around the list. Time moves only as far as a test pumps
 * it, so the pumped amounts are chosen against the screen's one-second arrival wait and its short
 * animations. Most checks render first, because a row has a cell and a frame only after layout.
 * Tests for the newest looks set the system version below 26, since their key leads to another
 * screen from 26 on.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os16_scene_view_controller.h"

#include "Velkaro/chrome/chrome_overlay_makers.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os26_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_cell.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os11_cell.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_test_cues.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

#include <optional>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = NotificationScreenOS16SceneViewController;

// Registers the screens once for the suite and gives each test its own scoped device, because
// several tests change the system version on it. The helpers look at rows through the table, as
// shown, and not through the list's records.
class NotificationScreenOS16Test : public ::testing::Test, public NotificationScreenTestCues {
protected:
    static void SetUpTestSuite() {
        installChromeOverlays();
        Screen::registerScreen();
        NotificationScreenOS26SceneViewController::registerScreen();
    }

    // The row a record shows in, once a frame has laid it out.
    static std::shared_ptr<NotificationScreenSceneCell> rowAt(ScreenStage& stage, const Screen& screen, int row) {
        // Rendering comes first, since a row that was never laid out has no cell. A missing row or
        // a cell of another class gives null, which the callers assert on.
        stage.render();
        return std::dynamic_pointer_cast<NotificationScreenSceneCell>(screen.tableView->cellForRow(ui::IndexPath::forRow(row, 0)));
    }

    // The animation keys of row 0's content the first time any show.
    static std::optional<QStringList> firstArrivalKeys(ScreenStage& stage) {
        // Looks every 0.01 seconds for up to 3 seconds, well past the one-second wait. Fine steps
        // matter because the keys are there only while the animation runs.
        for (int step = 0; step < 300; ++step) {
            stage.pump(0.01);
            const auto screen = stage.shown<Screen>();
            const auto cell = screen ? screen->tableView->cellForRow({0, 0}) : nullptr;
            if (cell && !cell->contentView()->layer()->animationKeys().isEmpty()) return cell->contentView()->layer()->animationKeys();
        }
        // An empty optional equals no list of keys, so a row that never animates fails the
        // comparison.
        return std::nullopt;
    }

    ui::ScopedDevice device{ui::Device::current().profile()};
};

// The first and last look of the range, each with the same cue twice and again after another screen: every
// arrival vibrates once and its row shows the texts, fully revealed.
TEST_F(NotificationScreenOS16Test, APlainCueVibratesAndItsRowShowsOnEveryArrival) {
    for (const Appearance look : {Appearance::os16, Appearance::os18}) {
        SCOPED_TRACE(appearanceRawValue(look));
        // Clearing is on in each cue, so every arrival should leave a single title; without it A2
        // would stand beside A1.
        const auto cue = [](const QString& label) { return notification(label, {setting("Clear Previous Notifications", toggle(true))}); };
        ScreenStage stage({cue(QStringLiteral("A1")), cue(QStringLiteral("A2")), makeCue(QStringLiteral("Instructions"), QStringLiteral("other")),
                           cue(QStringLiteral("A3")), makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))},
                          look);
        // Made inside the loop, so each look counts its own three vibrations.
        ScopedVibrationCount vibrations;
        stage.start();
        for (const QString& label : {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}) {
            SCOPED_TRACE(label.toStdString());
            // After A2 the stage stands on the other screen; this steps over it so that A3 arrives
            // on a return.
            if (stage.current() == QStringLiteral("other")) stage.next();
            ASSERT_EQ(stage.current(), label);
            // A full second covers the longest wait for an arrival.
            stage.pump(1);
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            ASSERT_EQ(titles(*screen), QStringList{label});
            const auto cell = rowAt(stage, *screen, 0);
            ASSERT_TRUE(cell);
            // Longer than the half second of the reveal, so the alpha below is the final one.
            stage.pump(0.6);
            EXPECT_EQ(cell->titleLabel->text(), label);
            EXPECT_EQ(cell->contentLabel->text(), QStringLiteral("Message of ") + label);
            EXPECT_EQ(cell->contentView()->alpha(), 1);
            // Shows that the row took a height from its content and did not collapse.
            EXPECT_GT(cell->bounds().height(), 40);
            stage.next();
        }
        // One for each of the three cues: neither the appearance nor the wait ran an arrival
        // again.
        EXPECT_EQ(vibrations.count, 3);
    }
}

// os16 to os18 pop the row in by scale and fade; the newest looks, reached here on a system before 26, spring it.
TEST_F(NotificationScreenOS16Test, TheRowArrivesWithTheLooksAnimation) {
    // From system 26 the os26 look would get its own screen, and the last row here would not test
    // this one.
    ui::Device::current().setSystemVersion(QVersionNumber(25, 0));
    struct Row {
        Appearance look;
        QStringList keys;
    };
    // The lists are compared in order, so the keys must also be added in this sequence.
    for (const Row& row : {Row{Appearance::os16, {QStringLiteral("scale"), QStringLiteral("alpha")}},
                           Row{Appearance::os18, {QStringLiteral("scale"), QStringLiteral("alpha")}},
                           Row{Appearance::os26, {QStringLiteral("scaleBounceX"), QStringLiteral("scaleBounceY")}}}) {
        SCOPED_TRACE(appearanceRawValue(row.look));
        ScreenStage stage({notification(QStringLiteral("A")), makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))}, row.look);
        stage.scene().start();
        EXPECT_EQ(firstArrivalKeys(stage), row.keys);
        EXPECT_TRUE(stage.shown<Screen>());
    }
}

// On the looks before os26 an arriving row shows scaling and fading in over half a second.
TEST_F(NotificationScreenOS16Test, AnArrivingRowShowsScalingAndFadingInOverHalfASecond) {
    for (const Appearance look : {Appearance::os16, Appearance::os17, Appearance::os18}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({notification(QStringLiteral("A")), makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))}, look);
        stage.scene().start();
        expectFirstRowScalesAndFadesIn<Screen>(stage);
    }
}

// "Enable Animation" off and the records before the start index come without any animation, in one arrival.
TEST_F(NotificationScreenOS16Test, RecordsBeforeTheStartIndexOrWithAnimationOffArriveStill) {
    struct Row {
        QStringList extra;
        std::vector<bool> animated;
    };
    // Three records each time: a start index of 1 leaves the first still and animates two, while
    // switching animation off keeps all three still.
    for (const Row& row : {Row{{setting("Starting Notification Number", number(1))}, {false, true, true}},
                           Row{{setting("Enable Animation", toggle(false))}, {false, false, false}}}) {
        SCOPED_TRACE(row.extra.join(',').toStdString());
        ScreenStage stage({multiple(QStringLiteral("M"), 3, row.extra), makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))},
                          Appearance::os17);
        stage.scene().start();
        std::vector<bool> animated(3, false);
        // Covers 1.5 seconds in steps of 0.01. A flag once set stays set, so an animation that
        // ends before the last step still counts.
        for (int step = 0; step < 150; ++step) {
            stage.pump(0.01);
            stage.render();
            const auto screen = stage.shown<Screen>();
            for (int k = 0; screen && k < 3; ++k) {
                // The row count is checked first, since early steps come before the rows have
                // arrived.
                const auto cell = screen->tableView->numberOfRowsInSection(0) > k ? screen->tableView->cellForRow(ui::IndexPath::forRow(k, 0)) : nullptr;
                if (cell && !cell->contentView()->layer()->animationKeys().isEmpty()) animated[std::size_t(k)] = true;
            }
        }
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        // The still and the animated records come in two batches; together they must keep their
        // order and not repeat.
        EXPECT_EQ(titles(*screen), (QStringList{QStringLiteral("S0"), QStringLiteral("S1"), QStringLiteral("S2")}));
        EXPECT_EQ(animated, row.animated);
    }
}

// What each cue of the scene leaves in the list once its arrival came.
TEST_F(NotificationScreenOS16Test, ClearingAndMakingNewNotificationsPerCue) {
    ScopedVibrationCount vibrations;
    // Shared by B, C and D; A and E leave it out and so add to what is there.
    const QStringList clear{setting("Clear Previous Notifications", toggle(true))};
    ScreenStage stage({notification(QStringLiteral("A")), notification(QStringLiteral("B"), clear),
                       notification(QStringLiteral("C"), clear + QStringList{setting("Make new notification", toggle(false))}),
                       makeCue(QStringLiteral("Instructions"), QStringLiteral("other")), notification(QStringLiteral("D"), clear),
                       notification(QStringLiteral("E")), makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))},
                      Appearance::os16);
    stage.start();
    stage.pump(1.5);
    // Kept for every cue below, so the test also expects the scene to return to this same object
    // after the other screen.
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(titles(*screen), QStringList{QStringLiteral("A")});
    struct Row {
        QString cue;
        QStringList afterArrival;
    };
    const Row rows[] = {
        {QStringLiteral("B"), {QStringLiteral("B")}},
        {QStringLiteral("C"), {QStringLiteral("B")}},  // nothing new comes, so the clearing waits
        {QStringLiteral("D"), {QStringLiteral("D")}},
        {QStringLiteral("E"), {QStringLiteral("D"), QStringLiteral("E")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cue.toStdString());
        // Steps from C to the other screen first, so that D arrives on a return, when the old rows
        // are cleared at once.
        if (row.cue == QStringLiteral("D")) stage.next();
        // Counting from here gives each cue exactly one vibration, including C, which brings no
        // row.
        const int before = vibrations.count;
        stage.scene().root->goToNextStep();
        ASSERT_EQ(stage.current(), row.cue);
        // Half a second more than the arrival wait.
        stage.pump(1.5);
        EXPECT_EQ(titles(*screen), row.afterArrival);
        EXPECT_EQ(vibrations.count, before + 1);
    }
}

// The performer moves on before the screen is on show: neither the wait nor the appearance brings the arrival.
TEST_F(NotificationScreenOS16Test, AnEndBeforeTheArrivalRanBringsNothing) {
    ScreenStage stage({makeCue(QStringLiteral("Instructions"), QStringLiteral("first")), notification(QStringLiteral("A")),
                       makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))},
                      Appearance::os16);
    stage.start();
    // Counting begins after the start, so only what A's step does can show.
    ScopedVibrationCount vibrations;
    stage.scene().root->goToNextStep();
    ASSERT_EQ(stage.current(), QStringLiteral("A"));
    // Taken from the root, because the screen is current but not on show yet. Holding the pointer
    // also keeps it alive after its step, so a late arrival would still have a list to land in and
    // would be noticed.
    const auto screen = std::dynamic_pointer_cast<Screen>(stage.scene().root->currentViewController());
    ASSERT_TRUE(screen);
    // Without a waiting arrival the empty list at the end would prove nothing.
    ASSERT_TRUE(screen->list.expectsArrival());
    stage.scene().root->goToNextStep();
    // Three seconds leave ample time for the one-second wait to fire if it had outlived its step.
    stage.pump(3);
    EXPECT_EQ(stage.current(), QStringLiteral("B"));
    EXPECT_EQ(vibrations.count, 0);
    EXPECT_TRUE(screen->list.rows().empty());
}

// Rows reaching the bottom buttons fade them out; rows reaching up push the clock area smaller.
TEST_F(NotificationScreenOS16Test, AGrowingListShrinksTheClockAreaAndHidesTheBottomButtons) {
    // At the estimated height of 88, twelve rows come to about 1056 points, meant to reach both
    // the clock and the buttons. With animation off they arrive in one batch.
    ScreenStage stage({multiple(QStringLiteral("M"), 12, {setting("Enable Animation", toggle(false))}),
                       makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))},
                      Appearance::os16);
    stage.start();
    stage.pump(1.5);
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->list.rows().size(), 12u);
    // The first pass settles the rows' real heights, the pump lets the button fade of 0.1 seconds
    // finish, and the last pass shows the result.
    stage.render();
    stage.pump(0.5);
    stage.render();
    // Compared with the height the screen noted when the step played, not with a fixed number, so
    // the test holds for different clock heights.
    EXPECT_LT(screen->topViewHeight->constant(), screen->initialTopOffset);
    EXPECT_EQ(screen->leftBlurSlideView->alpha(), 0);
    EXPECT_EQ(screen->cameraSlideImageView->alpha(), 0);
}

// A group of five stacks two cards behind its row on every look; os18 shows a badge that reads 5, the
// newest looks (here on a system before 26) count the front one too, os16 shows none.
TEST_F(NotificationScreenOS16Test, AGroupStacksTwoCardsAndTheLooksBadge) {
    ui::Device::current().setSystemVersion(QVersionNumber(25, 0));
    struct Row {
        Appearance look;
        std::optional<QString> badge;
    };
    // The same group count of 5 gives three outcomes: no badge, 5, and 6.
    for (const Row& row : {Row{Appearance::os16, std::nullopt}, Row{Appearance::os18, QStringLiteral("5")}, Row{Appearance::os26, QStringLiteral("6")}}) {
        SCOPED_TRACE(appearanceRawValue(row.look));
        ScreenStage stage({notification(QStringLiteral("A"), {setting("Group Count", number(5, 9))}), makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))},
                          row.look);
        stage.start();
        stage.pump(1.5);
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        // The cast also proves that the row is of the class with group cards and swipe buttons.
        const auto cell = std::dynamic_pointer_cast<NotificationScreenSceneOS11Cell>(rowAt(stage, *screen, 0));
        ASSERT_TRUE(cell);
        stage.render();
        // The stack stops at two cards although the group counts five.
        ASSERT_EQ(cell->groupViews.size(), 2u);
        // The cards peek out under the platter, the second under the first.
        const ui::Rect platter = cell->platterView->convertRect(cell->platterView->bounds(), cell.get());
        const ui::Rect first = cell->groupViews[0]->frame(), second = cell->groupViews[1]->frame();
        // The first card shows exactly 10 points below the platter.
        EXPECT_EQ(first.maxY(), platter.maxY() + 10);
        EXPECT_GT(second.maxY(), first.maxY());
        EXPECT_LT(second.width(), first.width());
        // The row's height has to include the card, or it would reach into the neighbouring row.
        EXPECT_LE(first.maxY(), cell->bounds().maxY());
        // A look without a badge must hide the container, not just leave its text empty.
        EXPECT_EQ(!cell->groupCountContainer->isHidden(), row.badge.has_value());
        if (row.badge) {
            EXPECT_EQ(cell->groupCountLabel->text(), *row.badge);
        }
    }
}

// A row dragged as a finger does: to the right it slides over "Open", back to the left it closes, further
// left it slides over "View" and "Clear", and "Clear" takes the row out of the list.
TEST_F(NotificationScreenOS16Test, ARowSwipesBetweenItsButtonsAndClearRemovesIt) {
    ScreenStage stage({notification(QStringLiteral("A")), notification(QStringLiteral("B")), makeCue(QStringLiteral("Instructions"), QStringLiteral("C"))},
                      Appearance::os17);
    stage.start();
    // Moves on to B, whose arrival joins A's row because neither cue clears.
    stage.next();
    stage.pump(1.5);
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(titles(*screen), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // Row 1 is B, the newer of the two.
    const auto cell = std::dynamic_pointer_cast<NotificationScreenSceneOS11Cell>(rowAt(stage, *screen, 1));
    ASSERT_TRUE(cell);
    using State = NotificationScreenSceneOS11Cell::State;
    // The points are given in the cell's coordinates and converted to the window's, where the
    // fingers work. The half second afterwards lets the row settle.
    const auto drag = [&](double from, double to) {
        const double middle = cell->bounds().midY();
        stage.fingers().pan(cell->convertPoint({from, middle}, stage.window().get()), cell->convertPoint({to, middle}, stage.window().get()), 0.2);
        stage.pump(0.5);
    };
    struct Step {
        double from, to;
        State state;
        double slide;
    };
    const auto platter = [&] {
        stage.render();
        return cell->platterView->convertRect(cell->platterView->bounds(), stage.window().get());
    };
    const ui::Rect resting = platter();
    // Each drag starts from the state the one before it left: open at 110, closed, open at -210,
    // closed, and open again, so that the "Clear" button can be reached afterwards.
    for (const Step& step : {Step{100, 200, State::leftButton, 110}, Step{250, 150, State::normal, 0}, Step{300, 150, State::rightButton, -210},
                             Step{100, 200, State::normal, 0}, Step{300, 150, State::rightButton, -210}}) {
        // Labels a failing drag with both its ends in one number: 100 to 200 reads 100200.
        SCOPED_TRACE(step.from * 1000 + step.to);
        drag(step.from, step.to);
        EXPECT_EQ(cell->state, step.state);
        // The platter shows moved aside by the slide, its size kept.
        const ui::Rect shown = platter();
        // Measured from the resting place, so a slide of -210 must put the left edge 210 points
        // further left, whatever the side margin is.
        EXPECT_NEAR(shown.minX(), resting.minX() + step.slide, 1e-6);
        EXPECT_EQ(shown.size, resting.size);
    }
    // The buttons must be fully visible before the tap, as they would be for a finger.
    EXPECT_EQ(cell->rightButtonView->alpha(), 1);
    EXPECT_EQ(cell->button3->currentTitle(), QStringLiteral("Clear"));
    stage.tap(*cell->button3);
    stage.pump(0.5);
    // The record has left the list; the checks below make sure that the table followed.
    EXPECT_EQ(titles(*screen), QStringList{QStringLiteral("A")});
    // The table shows one row, A's.
    stage.render();
    ASSERT_EQ(screen->tableView->numberOfRowsInSection(0), 1);
    const auto left = screen->tableView->visibleCells();
    ASSERT_EQ(left.size(), 1u);
    const auto kept = std::dynamic_pointer_cast<NotificationScreenSceneCell>(left.front());
    ASSERT_TRUE(kept);
    // Reads the remaining cell's own text, since a matching count could still hide the wrong row
    // being removed.
    EXPECT_EQ(kept->titleLabel->text(), QStringLiteral("A"));
    // "Clear" only removes the row, unlike "Open" and "View", which end the step.
    EXPECT_EQ(stage.current(), QStringLiteral("B"));
}

TEST_F(NotificationScreenOS16Test, TheNewestLooksKeyGetsThisScreenBelowSystem26) {
    // The two versions on either side of the switch.
    for (const int system : {25, 26}) {
        ui::Device::current().setSystemVersion(QVersionNumber(system, 0));
        // Asks the registry directly, with no stage, because the choice is made when the screen is
        // created.
        const auto made = SceneScreenRegistry::make(NotificationScreenOS26SceneViewController::sceneKey, Appearance::os26);
        // The two checks together require one class and rule out the other on each system, so a
        // null result fails as well.
        EXPECT_EQ(std::dynamic_pointer_cast<Screen>(made) != nullptr, system < 26) << system;
        EXPECT_EQ(std::dynamic_pointer_cast<NotificationScreenOS26SceneViewController>(made) != nullptr, system >= 26) << system;
    }
}

}  // namespace
}  // namespace velkaro
