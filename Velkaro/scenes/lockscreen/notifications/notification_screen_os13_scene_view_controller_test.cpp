#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os13_scene_view_controller.h"

#include "Velkaro/chrome/chrome_overlay_makers.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os10_cell.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os11_cell.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_test_cues.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

#include <set>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = NotificationScreenOS13SceneViewController;
using Cell = NotificationScreenSceneCell;

class NotificationScreenOS13Test : public ::testing::Test, public NotificationScreenTestCues {
protected:
    static void SetUpTestSuite() {
        installChromeOverlays();
        Screen::registerScreen();
    }

    static std::shared_ptr<Cell> rowAt(ScreenStage& stage, const Screen& screen, int row) {
        stage.render();
        return std::dynamic_pointer_cast<Cell>(screen.tableView->cellForRow(ui::IndexPath::forRow(row, 0)));
    }

    // Which rows of the list are popping in now.
    static std::vector<int> poppingRows(const Screen& screen) {
        std::vector<int> rows;
        for (int row = 0; row < screen.tableView->numberOfRowsInSection(0); ++row) {
            const auto cell = screen.tableView->cellForRow(ui::IndexPath::forRow(row, 0));
            if (cell && !cell->contentView()->layer()->animationKeys().isEmpty()) rows.push_back(row);
        }
        return rows;
    }

    ui::ScopedDevice device{ui::Device::profileFor(QStringLiteral("iPhone16,1"))};
};

// On the os13 to os15 looks too an arriving row shows scaling and fading in over half a second.
TEST_F(NotificationScreenOS13Test, AnArrivingRowShowsScalingAndFadingInOverHalfASecond) {
    for (const Appearance look : {Appearance::os13, Appearance::os15}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({notification(QStringLiteral("A")), makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))}, look);
        stage.scene().start();
        expectFirstRowScalesAndFadesIn<Screen>(stage);
    }
}

// Each look's row: its prototype, its class, and what its title and sender lines show; every arrival of
// the same cue vibrates and shows its row again, first, again right after, and back after another screen.
TEST_F(NotificationScreenOS13Test, EachLookShowsItsRowAndTexts) {
    struct Row {
        Appearance look;
        QString identifier;
        bool swipesAway, hasButtons;
        bool appNameTitle;  // else the sender is the title and there is no sender line
    };
    const Row rows[] = {
        {Appearance::os9, Cell::basicCell, false, false, false},
        {Appearance::os10, NotificationScreenSceneOS10Cell::withSenderIdentifier, true, false, true},
        {Appearance::os12, NotificationScreenSceneOS11Cell::basicOS11WithSenderCell, false, true, true},
        {Appearance::os15, Cell::basicOS15Cell, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(appearanceRawValue(row.look));
        ScopedVibrationCount vibrations;
        forEachArrival(
            [](const QString& label) {
                return notification(label, {setting("Clear Previous Notifications", toggle(true)), setting("App Name", text(QStringLiteral("MESSAGES")))});
            },
            [&](ScreenStage& stage, Arrival) {
                const QString label = stage.current();
                stage.pump(1);
                const auto screen = stage.shown<Screen>();
                ASSERT_TRUE(screen);
                ASSERT_EQ(screen->list.rows().size(), 1u);
                const auto cell = rowAt(stage, *screen, 0);
                ASSERT_TRUE(cell);
                stage.pump(0.6);
                EXPECT_EQ(cell->reuseIdentifier(), row.identifier);
                EXPECT_EQ(std::dynamic_pointer_cast<NotificationScreenSceneOS10Cell>(cell) != nullptr, row.swipesAway);
                EXPECT_EQ(std::dynamic_pointer_cast<NotificationScreenSceneOS11Cell>(cell) != nullptr, row.hasButtons);
                EXPECT_EQ(cell->titleLabel->text(), row.appNameTitle ? QStringLiteral("MESSAGES") : label);
                EXPECT_EQ(cell->senderLabel->text(), row.appNameTitle ? label : QString());
                EXPECT_EQ(cell->contentLabel->text(), QStringLiteral("Message of ") + label);
                EXPECT_EQ(cell->contentView()->alpha(), 1);
                // The row starts under the clock and the date.
                const auto date = screen->dateLabel;
                EXPECT_GE(cell->convertRect(cell->bounds(), screen->view().get()).minY(), date->convertRect(date->bounds(), screen->view().get()).maxY());
            },
            QStringLiteral("Instructions"), row.look);
        EXPECT_EQ(vibrations.count, 3);
    }
}

// Three records with the start index 0: only the first pops in, the others are there at once, and the
// last ends on top. On a screen not yet shown the popping one waits for the screen to appear.
TEST_F(NotificationScreenOS13Test, OnlyRecordsUpToTheStartIndexPopInAndTheLastEndsOnTop) {
    for (const bool shownBefore : {false, true}) {
        SCOPED_TRACE(shownBefore ? "shown before" : "first");
        CueList cues{multiple(QStringLiteral("M"), 3), makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))};
        if (shownBefore) cues.insert(cues.begin(), notification(QStringLiteral("first")));
        ScreenStage stage(cues, Appearance::os13);
        stage.scene().start();
        if (shownBefore) {
            stage.pump(2);
            stage.scene().root->goToNextStep();
        }
        std::set<QString> popped;
        for (int step = 0; step < 100; ++step) {
            stage.pump(0.01);
            stage.render();
            if (const auto screen = stage.shown<Screen>()) {
                for (const int row : poppingRows(*screen)) popped.insert(screen->list.rows()[std::size_t(row)]->senderName);
            }
        }
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        ASSERT_GE(screen->list.rows().size(), 3u);
        EXPECT_EQ(screen->list.rows()[0]->senderName, QStringLiteral("S2"));
        EXPECT_EQ(popped, std::set<QString>{QStringLiteral("S0")});
    }
}

// What each cue leaves in the list: "Make new notification" off adds nothing and does not vibrate, even
// with "Vibrate"; "Clear Previous Notifications" leaves only the cue's own.
TEST_F(NotificationScreenOS13Test, ClearingAndMakingNewNotificationsPerCue) {
    const QStringList clear{setting("Clear Previous Notifications", toggle(true))};
    ScreenStage stage({notification(QStringLiteral("A")), notification(QStringLiteral("B")),
                       notification(QStringLiteral("C"), {setting("Make new notification", toggle(false))}), notification(QStringLiteral("D"), clear),
                       makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))},
                      Appearance::os11);
    ScopedVibrationCount vibrations;
    stage.start();
    struct Row {
        QStringList newestFirst;
        int vibrations;
    };
    const Row rows[] = {{{QStringLiteral("A")}, 1},
                        {{QStringLiteral("B"), QStringLiteral("A")}, 2},
                        {{QStringLiteral("B"), QStringLiteral("A")}, 2},
                        {{QStringLiteral("D")}, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(stage.current().toStdString());
        stage.pump(1);
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(titles(*screen), row.newestFirst);
        EXPECT_EQ(vibrations.count, row.vibrations);
        stage.next();
    }
}

// On a home-button phone the press-home and padlock frames, some 600 pictures, are made by the first
// set-up and kept by every later one with the same calibration.
TEST_F(NotificationScreenOS13Test, AHomeButtonPhoneMakesItsFrameListsOnceForOneCalibration) {
    const ui::ScopedDevice homeButton(ui::Device::profileFor(QStringLiteral("iPhone12,8")));
    ScreenStage stage({notification(QStringLiteral("A")), notification(QStringLiteral("B")), notification(QStringLiteral("C"))}, Appearance::os13);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    ASSERT_FALSE(screen->pressHomeToUnlockImages.empty());
    ASSERT_FALSE(screen->unlockImages.empty());
    // A picture no set-up makes, at the end of each list: a list made again would not hold it.
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::red);
    const ui::Image marker(pixel);
    screen->pressHomeToUnlockImages.push_back(marker);
    screen->unlockImages.push_back(marker);
    for (const char* label : {"B", "C"}) {
        stage.next();
        ASSERT_EQ(stage.current(), label);
        ASSERT_EQ(stage.shown<Screen>(), screen);
        EXPECT_EQ(screen->pressHomeToUnlockImages.back(), marker);
        EXPECT_EQ(screen->unlockImages.back(), marker);
    }
}

// Moving on before the screen showed: its arrivals never come, neither to this step nor to the next.
TEST_F(NotificationScreenOS13Test, AnEndBeforeTheArrivalBringsNothing) {
    ScreenStage stage({makeCue(QStringLiteral("Instructions"), QStringLiteral("first")), notification(QStringLiteral("A")),
                       makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))},
                      Appearance::os13);
    stage.start();
    stage.scene().root->goToNextStep();
    ASSERT_EQ(stage.current(), QStringLiteral("A"));
    const auto screen = std::dynamic_pointer_cast<Screen>(stage.scene().root->currentViewController());
    ASSERT_TRUE(screen);
    stage.scene().root->goToNextStep();
    stage.pump(2);
    EXPECT_EQ(stage.current(), QStringLiteral("B"));
    EXPECT_TRUE(screen->list.rows().empty());
    EXPECT_TRUE(screen->setupNotifications.empty());
}

// An os10 row dragged left follows at half speed; let go moving left, it slides out and ends the step once.
TEST_F(NotificationScreenOS13Test, AnOS10RowSwipedAwayEndsTheStep) {
    ScreenStage stage({notification(QStringLiteral("A")), makeCue(QStringLiteral("Instructions"), QStringLiteral("B")),
                       makeCue(QStringLiteral("Instructions"), QStringLiteral("C"))},
                      Appearance::os10);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto cell = std::dynamic_pointer_cast<NotificationScreenSceneOS10Cell>(rowAt(stage, *screen, 0));
    ASSERT_TRUE(cell);
    const double middle = cell->bounds().midY();
    const auto at = [&](double x) { return cell->convertPoint({x, middle}, stage.window().get()); };
    // Let go while turning back: it snaps back and ends nothing.
    auto& fingers = stage.fingers();
    const int finger = fingers.down(at(300));
    for (int x = 290; x >= 200; x -= 10) {
        fingers.wait(0.02);
        fingers.move(finger, at(x));
    }
    EXPECT_EQ(cell->leftSlideConstraint->constant(), -50);
    for (int x = 210; x <= 250; x += 10) {
        fingers.wait(0.02);
        fingers.move(finger, at(x));
    }
    fingers.up(finger, at(250));
    stage.pump(0.5);
    EXPECT_EQ(cell->leftSlideConstraint->constant(), 0);
    EXPECT_EQ(stage.current(), QStringLiteral("A"));
    stage.fingers().pan(at(300), at(150), 0.2);
    stage.pump(0.4);
    EXPECT_EQ(stage.current(), QStringLiteral("B"));
    stage.pump(0.6);
    EXPECT_EQ(cell->leftSlideConstraint->constant(), 0);
}

// The list starts under the clock's room: a fifth of the height and 40 points more on a Face ID phone, three
// tenths on a home-button phone, or under the date where the clock stands lower; the home-button phone hints
// with frames, the Face ID phone with text. On an island phone the padlock over the clock stands clear of
// the island, under the safe area's top.
TEST_F(NotificationScreenOS13Test, TheListStartsUnderTheDevicesClockRoom) {
    struct Row {
        const char* device;
        double share, extra;
        bool hintText, island;
    };
    for (const Row& row : {Row{"iPhone16,1", 0.2, 40, true, true}, Row{"iPhone14,2", 0.2, 40, true, false},
                           Row{"iPhone12,8", 0.3, 0, false, false}}) {
        SCOPED_TRACE(row.device);
        ui::ScopedDevice phone{ui::Device::profileFor(QString::fromLatin1(row.device))};
        ScreenStage stage({notification(QStringLiteral("A")), makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))}, Appearance::os14);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto cell = rowAt(stage, *screen, 0);
        ASSERT_TRUE(cell);
        const double height = screen->view()->frame().height();
        const auto inScreen = [&](const ui::View& part) { return part.convertRect(part.bounds(), screen->view().get()); };
        const ui::Rect date = inScreen(*screen->dateLabel), time = inScreen(*screen->timeLabel);
        EXPECT_NEAR(cell->convertRect(cell->bounds(), screen->view().get()).minY(),
                    std::max(height * row.share + row.extra, date.maxY() + Screen::clockGap), 0.5);
        EXPECT_LE(time.minY(), date.minY());
        if (row.island) {
            EXPECT_GE(inScreen(*screen->topLockImageView).minY(), ui::Device::current().safeAreaInsets().top - 0.5);
        }
        EXPECT_EQ(!screen->pressHomeLabel->isHidden(), row.hintText);
        EXPECT_EQ(!screen->pressHomeAnimationImageView->isHidden(), !row.hintText);
    }
}

// "Use Transition": the next command ends the step through the screen once, and a later cue without the
// switch keeps it.
TEST_F(NotificationScreenOS13Test, WithUseTransitionTheNextCommandEndsTheStepOnce) {
    ScreenStage stage({notification(QStringLiteral("A"), {setting("Use Transition", toggle(true))}), notification(QStringLiteral("B")),
                       makeCue(QStringLiteral("Instructions"), QStringLiteral("C")), makeCue(QStringLiteral("Instructions"), QStringLiteral("D"))},
                      Appearance::os13);
    stage.start();
    for (const QString& next : {QStringLiteral("B"), QStringLiteral("C")}) {
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->useTransition);
        stage.next();
        EXPECT_EQ(stage.current(), next);
    }
}

}  // namespace
}  // namespace velkaro
