#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os26_scene_view_controller.h"

#include "Velkaro/chrome/chrome_overlay_makers.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/lockscreen/glassclock/glass_clock.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os26_cell.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_test_cues.h"
#include "platform/ui/layers/layer.h"

#include <gtest/gtest.h>

#include <optional>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = NotificationScreenOS26SceneViewController;

class NotificationScreenOS26Test : public ::testing::Test, public NotificationScreenTestCues {
protected:
    static void SetUpTestSuite() {
        installChromeOverlays();
        Screen::registerScreen();
    }

    // A stage whose screens draw the glass clock: the lock screen's digit pictures, a wallpaper to see
    // through them, and a time.
    static void showGlassClock(ScreenStage& stage) {
        LockScreenOS26SceneViewController::registerScreen();
        QImage wallpaper(375, 667, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < wallpaper.height(); ++y)
            for (int x = 0; x < wallpaper.width(); ++x) wallpaper.setPixel(x, y, qRgb(40 + x / 3, 90, 200 - y / 4));
        stage.scene().root->setLockImage(wallpaper);
        stage.scene().player->setTime(QStringLiteral("9:41"));
    }
    static void finishGlassRenders(ScreenStage& stage) {
        for (int round = 0; round < 4; ++round) {
            GlassClock::renderQueue().sync([] {});
            stage.pump(0);
        }
    }
};

// The same cue first, right after itself and back after another screen: each time it vibrates and its one
// card shows its texts.
TEST_F(NotificationScreenOS26Test, APlainCueVibratesAndItsCardShowsOnEveryArrival) {
    const auto cue = [](const QString& label) { return notification(label, {setting("Clear Previous Notifications", toggle(true))}); };
    ScreenStage stage({cue(QStringLiteral("A1")), cue(QStringLiteral("A2")), makeCue(QStringLiteral("Instructions"), QStringLiteral("other")),
                       cue(QStringLiteral("A3")), makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))},
                      Appearance::os26);
    ScopedVibrationCount vibrations;
    stage.start();
    for (const QString& label : {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}) {
        SCOPED_TRACE(label.toStdString());
        if (stage.current() == QStringLiteral("other")) stage.next();
        ASSERT_EQ(stage.current(), label);
        stage.pump(1);
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        ASSERT_EQ(titles(*screen), QStringList{label});
        // The card is revealed when a frame first lays it out.
        stage.render();
        stage.pump(0.1);
        const auto cell = std::dynamic_pointer_cast<NotificationScreenSceneOS26Cell>(screen->tableView->cellForRow({0, 0}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLabel->text(), label);
        EXPECT_EQ(cell->contentLabel->text(), QStringLiteral("Message of ") + label);
        EXPECT_EQ(cell->contentView()->alpha(), 1);
        EXPECT_GT(cell->bounds().height(), 40);
        stage.next();
    }
    EXPECT_EQ(vibrations.count, 3);
}

// The mouse look keeps the title's own bold face at the record's size; the others use the semibold system
// font. Each set-up shows the lock screen's unlock hint on as many lines as it needs.
TEST_F(NotificationScreenOS26Test, TheTitleFaceByLookAndTheUnlockHintOfEachSetUp) {
    for (const auto& [look, weight] : {std::pair{Appearance::os26, ui::FontWeight::Semibold}, std::pair{Appearance::mouse, ui::FontWeight::Bold}}) {
        SCOPED_TRACE(int(look));
        ScreenStage stage({notification(QStringLiteral("A")), notification(QStringLiteral("B")), makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))},
                          look);
        stage.start();
        for (const QString& label : {QStringLiteral("A"), QStringLiteral("B")}) {
            ASSERT_EQ(stage.current(), label);
            stage.render();
            stage.pump(0.1);
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            const int newest = int(screen->list.rows().size()) - 1;
            const auto cell = std::dynamic_pointer_cast<NotificationScreenSceneOS26Cell>(screen->tableView->cellForRow({0, newest}));
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->titleLabel->text(), label);
            EXPECT_EQ(cell->titleLabel->font().weight(), weight);
            EXPECT_EQ(cell->titleLabel->font().pointSize(), screen->list.rows().back()->senderFontSize);
            EXPECT_EQ(screen->pressHomeLabel->text(), stage.scene().player->language->swipeUpToUnlock());
            EXPECT_EQ(screen->pressHomeLabel->numberOfLines(), 0);
            stage.next();
            stage.pump(1);
        }
    }
}

TEST_F(NotificationScreenOS26Test, TheCardSpringsInWithBothSprings) {
    ScreenStage stage({notification(QStringLiteral("A")), makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))}, Appearance::os26);
    stage.scene().start();
    std::optional<QStringList> keys;
    for (int step = 0; step < 150 && !keys; ++step) {
        stage.pump(0.01);
        const auto screen = stage.shown<Screen>();
        const auto cell = screen ? screen->tableView->cellForRow({0, 0}) : nullptr;
        if (cell && !cell->contentView()->layer()->animationKeys().isEmpty()) keys = cell->contentView()->layer()->animationKeys();
    }
    ASSERT_TRUE(keys);
    EXPECT_EQ(*keys, (QStringList{QStringLiteral("scaleBounceX"), QStringLiteral("scaleBounceY")}));
}

// Four records of a multiple cue against the spacing of their arrival: seconds after the vibration.
TEST_F(NotificationScreenOS26Test, TimedArrivalsComeAtTheirSpacingAfterTheArrivalBegins) {
    struct Row {
        std::optional<double> interval;
        std::vector<double> at;
    };
    for (const Row& row : {Row{std::nullopt, {0.3, 0.6, 0.9, 1.2}}, Row{1.0, {1, 2, 3, 4}}, Row{0.1, {0.3, 0.4, 0.5, 0.6}}}) {
        SCOPED_TRACE(row.interval.value_or(-1));
        QStringList extra{setting("Clear Previous Notifications", toggle(true))};
        if (row.interval) extra << setting("Seconds Between Notifications", decimal(*row.interval));
        ScreenStage stage({multiple(QStringLiteral("M"), 4, extra), makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))},
                          Appearance::os26);
        ScopedVibrationCount vibrations;
        stage.scene().start();
        std::optional<double> began;
        std::vector<double> arrived;
        const NotificationData* newest = nullptr;
        int seen = 0;
        for (double t = 0; t < 6 && arrived.size() < 4; t += 0.005) {
            stage.pump(0.005);
            const auto screen = stage.shown<Screen>();
            if (!screen) continue;
            // Each arrival begins with its vibration; what came before it (a preloading pass) does not count.
            if (vibrations.count > seen) {
                seen = vibrations.count;
                began = t;
                arrived.clear();
                newest = screen->list.rows().empty() ? nullptr : screen->list.rows().back().get();
                continue;
            }
            // A new newest card, also when its arrival cleared the list first.
            const NotificationData* last = screen->list.rows().empty() ? nullptr : screen->list.rows().back().get();
            if (began && last && last != newest) {
                newest = last;
                arrived.push_back(t - *began);
            }
        }
        ASSERT_TRUE(began);
        ASSERT_EQ(arrived.size(), row.at.size()) << ::testing::PrintToString(arrived) << " vibrations " << seen;
        for (std::size_t i = 0; i < arrived.size(); ++i) EXPECT_NEAR(arrived[i], row.at[i], 0.03) << i;
    }
}

TEST_F(NotificationScreenOS26Test, RecordsBeforeTheStartIndexShowAtOnceAndTheRestArriveInTimeOnlyOnce) {
    // Without a clear: the pass that preloads the scene shows the screen too, and must leave no card of its own.
    ScreenStage stage({multiple(QStringLiteral("M"), 3, {setting("Starting Notification Number", number(1))}),
                       makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))},
                      Appearance::os26);
    stage.scene().start();
    std::shared_ptr<Screen> screen;
    for (int step = 0; step < 600 && (!screen || screen->list.rows().empty()); ++step) {
        stage.pump(0.005);
        screen = stage.shown<Screen>();
    }
    ASSERT_TRUE(screen);
    stage.pump(0.02);
    EXPECT_EQ(titles(*screen), QStringList{QStringLiteral("S0")});
    EXPECT_TRUE(screen->list.rows().front()->didDisplay);
    stage.pump(0.7);
    EXPECT_EQ(titles(*screen), (QStringList{QStringLiteral("S0"), QStringLiteral("S1"), QStringLiteral("S2")}));
}

TEST_F(NotificationScreenOS26Test, TheKeypadAndTheEndOfTheSceneEndTheTimedArrival) {
    for (const bool byKeypad : {true, false}) {
        SCOPED_TRACE(byKeypad ? "keypad" : "end");
        ScreenStage stage({multiple(QStringLiteral("M"), 4), makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))}, Appearance::os26);
        stage.scene().start();
        std::shared_ptr<Screen> screen;
        while (!screen || screen->list.rows().empty()) {
            stage.pump(0.005);
            screen = stage.shown<Screen>();
        }
        if (byKeypad) screen->layoutPasscodeKeypad(false);
        else stage.scene().root->goToNextStep();
        stage.pump(3);
        EXPECT_EQ(screen->list.rows().size(), 1u);
        EXPECT_TRUE(screen->dueArrivals.empty());
    }
}

// The notification screen comes in after another screen; the performer moves on before it is on show.
TEST_F(NotificationScreenOS26Test, AnEndBeforeTheArrivalBeganBringsNothing) {
    ScreenStage stage({makeCue(QStringLiteral("Instructions"), QStringLiteral("first")), notification(QStringLiteral("A")),
                       makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))},
                      Appearance::os26);
    stage.start();
    ScopedVibrationCount vibrations;
    stage.scene().root->goToNextStep();
    ASSERT_EQ(stage.current(), QStringLiteral("A"));
    const auto screen = std::dynamic_pointer_cast<Screen>(stage.scene().root->currentViewController());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->list.expectsArrival());
    stage.scene().root->goToNextStep();
    stage.pump(3);
    EXPECT_EQ(stage.current(), QStringLiteral("B"));
    EXPECT_EQ(vibrations.count, 0);
    EXPECT_TRUE(screen->list.rows().empty());
}

// What each cue of the scene leaves in the list: right after its set-up, and once its arrival came.
TEST_F(NotificationScreenOS26Test, ClearingAndMakingNewNotificationsPerCue) {
    ScopedVibrationCount vibrations;
    ScreenStage stage({notification(QStringLiteral("A")), notification(QStringLiteral("B"), {setting("Clear Previous Notifications", toggle(true))}),
                       notification(QStringLiteral("C"), {setting("Make new notification", toggle(false))}),
                       makeCue(QStringLiteral("Instructions"), QStringLiteral("other")),
                       notification(QStringLiteral("D"), {setting("Clear Previous Notifications", toggle(true))}),
                       makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))},
                      Appearance::os26);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(titles(*screen), QStringList{QStringLiteral("A")});
    struct Row {
        QString cue;
        QStringList afterSetUp, afterArrival;
    };
    const Row rows[] = {
        {QStringLiteral("B"), {QStringLiteral("A")}, {QStringLiteral("B")}},  // on show: the old card stays until the new one comes
        {QStringLiteral("C"), {QStringLiteral("B")}, {QStringLiteral("B")}},
        {QStringLiteral("D"), {}, {QStringLiteral("D")}},  // from another screen: cleared at once
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cue.toStdString());
        if (row.cue == QStringLiteral("D")) stage.next();
        const int before = vibrations.count;
        stage.scene().root->goToNextStep();
        ASSERT_EQ(stage.current(), row.cue);
        EXPECT_EQ(titles(*screen), row.afterSetUp);
        stage.pump(1.5);
        EXPECT_EQ(titles(*screen), row.afterArrival);
        EXPECT_EQ(vibrations.count, before + 1);
    }
}

TEST_F(NotificationScreenOS26Test, TheListLetsTheLowestFortyPointsOfTheScreenThrough) {
    ScreenStage stage({notification(QStringLiteral("A")), makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))}, Appearance::os26);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const double bottom = screen->view()->bounds().height();
    const auto inList = [&](double above) {
        return screen->tableView->pointInside(screen->tableView->convertPointFrom({100, bottom - above}, screen->view().get()));
    };
    EXPECT_FALSE(inList(30));
    EXPECT_TRUE(inList(50));
}

// A card dragged as a finger does: to the right from rest it stays; to the left it opens on "Options" and
// "Clear", and a tap on "Clear" then removes it.
TEST_F(NotificationScreenOS26Test, ACardSwipedLeftOpensOnItsButtonsAndClearRemovesIt) {
    ScreenStage stage({notification(QStringLiteral("A")), notification(QStringLiteral("B")), makeCue(QStringLiteral("Instructions"), QStringLiteral("C"))},
                      Appearance::os26);
    stage.start();
    stage.next();
    stage.render();
    stage.pump(1);
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(titles(*screen), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    const auto card = std::dynamic_pointer_cast<NotificationScreenSceneOS26Cell>(screen->tableView->cellForRow({0, 1}));
    ASSERT_TRUE(card);
    const auto inWindow = [&](ui::Point inCard) { return card->convertPoint(inCard, stage.window().get()); };
    const double middle = card->bounds().midY(), right = card->bounds().maxX() - 40;

    // To the right from rest the card stays where it is.
    stage.fingers().pan(inWindow({right - 100, middle}), inWindow({right, middle}), 0.2);
    stage.pump(0.5);
    EXPECT_EQ(card->cardLeadingConstraint->constant(), card->cardLook().rest);
    EXPECT_EQ(card->actionGlass3->alpha(), 0);

    stage.fingers().pan(inWindow({right, middle}), inWindow({right - 160, middle}), 0.2);
    stage.pump(0.5);
    EXPECT_EQ(card->actionGlass3->alpha(), 1);
    EXPECT_EQ(card->cardLeadingConstraint->constant(), card->cardLook().rest - NotificationScreenSceneOS26Cell::swipeTravel);
    stage.tap(*card->actionGlass3);
    stage.pump(0.5);
    EXPECT_EQ(titles(*screen), QStringList{QStringLiteral("A")});
}

// A card whose backdrop shows (the cards stacked below it at the foot of the list) swiped left as a finger
// does: the wallpaper mirrored in its shape goes along with it, instead of staying where the card was.
TEST_F(NotificationScreenOS26Test, ACardSwipedLeftTakesItsShownBackdropAlong) {
    // Every card shown at once: the starting number lies past the last line.
    ScreenStage stage({multiple(QStringLiteral("M"), 20, {setting("Starting Notification Number", number(20, 1000))}),
                       makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))},
                      Appearance::os26);
    stage.scene().start();
    std::shared_ptr<Screen> screen;
    for (int step = 0; step < 600 && (!screen || screen->list.rows().size() < 20); ++step) {
        stage.pump(0.005);
        screen = stage.shown<Screen>();
    }
    ASSERT_TRUE(screen);
    stage.render();
    stage.pump(1);
    std::shared_ptr<NotificationScreenSceneOS26Cell> card;
    for (const auto& path : screen->tableView->indexPathsForVisibleRows()) {
        const auto cell = std::dynamic_pointer_cast<NotificationScreenSceneOS26Cell>(screen->tableView->cellForRow(path));
        if (cell && cell->showsBackdrop()) card = cell;
    }
    ASSERT_TRUE(card) << "no card stands over stacked ones";
    ASSERT_FALSE(card->backdropShapes().empty());
    const ui::Rect before = card->visualEffectView->frame();
    const auto inWindow = [&](ui::Point inCard) { return card->convertPoint(inCard, stage.window().get()); };
    const double middle = card->bounds().midY(), right = card->bounds().maxX() - 40;
    stage.fingers().pan(inWindow({right, middle}), inWindow({right - 160, middle}), 0.2);
    stage.pump(0.5);
    ASSERT_NE(card->visualEffectView->frame(), before) << "the card did not move";
    EXPECT_EQ(card->backdropShapes().front()->frame(), card->visualEffectView->frame());
}

// A running tap-to-advance overlay lets a touch on the list through and records where: a tap on a card at
// that point runs the overlay's tap once; a tap the overlay did not let through runs nothing.
TEST_F(NotificationScreenOS26Test, ATapTheOverlayLetThroughToACardRunsTheOverlaysTap) {
    ScreenStage stage({notification(QStringLiteral("A")), makeCue(QStringLiteral("Instructions"), QStringLiteral("B"))}, Appearance::os26);
    stage.start();
    stage.render();
    stage.pump(1);
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto card = screen->tableView->cellForRow({0, 0});
    ASSERT_TRUE(card);
    int taps = 0;
    const auto& root = stage.scene().root;
    root->setOverlayTapCallback([&taps] { ++taps; });
    const ui::Point at = card->convertPoint({card->bounds().midX(), card->bounds().midY()}, stage.window().get());
    root->touchLeftToList = at;
    stage.tap(at);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(root->touchLeftToList);
    stage.tap(at);
    EXPECT_EQ(taps, 1);
    root->setOverlayTapCallback(nullptr);
}

// Above a home button the padlock hangs over the clock, 32 points or more below the top while it can; a list
// dragged up lifts the clock, padlock and all, to stay 20 points above the top card.
TEST_F(NotificationScreenOS26Test, AboveAHomeButtonTheClockRisesWithTheTopCard) {
    ui::ScopedDevice phone(ui::Device::profileFor("iPhone12,8"));
    ::testing::internal::CaptureStderr();
    ScreenStage stage({notification(QStringLiteral("A")), notification(QStringLiteral("B")), notification(QStringLiteral("C")),
                       notification(QStringLiteral("D")), makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))},
                      Appearance::os26);
    stage.start();
    for (int arrived = 1; arrived < 4; ++arrived) stage.next();
    stage.pump(1);
    stage.render();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto inWindow = [&](const ui::View& view) { return view.convertRect(view.bounds(), stage.window().get()); };
    const double clockBottom = inWindow(*screen->dateStackView).maxY();
    stage.fingers().pan({187, 500}, {187, 380}, 0.3);
    stage.window()->layoutIfNeeded();
    double topCard = 10000;
    for (const auto& cell : screen->tableView->visibleCells()) topCard = std::min(topCard, inWindow(*cell).minY());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("Constraints cannot all hold"), std::string::npos) << log;
    ASSERT_LT(topCard - 20, clockBottom);
    EXPECT_NEAR(inWindow(*screen->dateStackView).maxY(), topCard - 20, 1e-6);
}

// While a new card pushes the clock area up and the list settles, the rendered clock stays on the time it
// stands for: a render asked for at a layout halfway would land where the cards stood then.
TEST_F(NotificationScreenOS26Test, TheRenderedClockMovesWithItsAreaWhileACardArrives) {
    ui::ScopedDevice phone(ui::Device::profileFor("iPhone12,8"));
    ScreenStage stage({notification(QStringLiteral("A")), notification(QStringLiteral("B")), notification(QStringLiteral("C")),
                       notification(QStringLiteral("D")), makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))},
                      Appearance::os26);
    showGlassClock(stage);
    const auto finishGlassRenders = [&stage] { NotificationScreenOS26Test::finishGlassRenders(stage); };
    stage.start();
    for (int arrived = 1; arrived < 3; ++arrived) {
        finishGlassRenders();
        stage.next();
    }
    finishGlassRenders();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto& glass = screen->glassClock()->view();
    ASSERT_FALSE(glass->image().isNull());
    const auto y = [&](const ui::View& view) { return view.convertRect(view.bounds(), screen->view().get()).minY(); };
    const auto settledOffset = [&] {
        stage.window()->layoutIfNeeded();
        finishGlassRenders();
        stage.window()->layoutIfNeeded();
        return y(*glass) - y(*screen->timeLabel);
    };
    const double rest = y(*screen->timeLabel), offset = settledOffset();
    // The fourth cue's set-up and its own clock render; its card's arrival begins meanwhile.
    stage.scene().root->goToNextStep();
    for (int round = 0; round < 100 && stage.scene().root->isSettingUpScene(); ++round) finishGlassRenders();
    ASSERT_FALSE(stage.scene().root->isSettingUpScene());
    double farthest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        stage.pump(1.0 / 60);
        EXPECT_NEAR(settledOffset(), offset, 0.01) << "frame " << frame;
        farthest = std::max(farthest, std::abs(y(*screen->timeLabel) - rest));
    }
    EXPECT_GT(farthest, 10) << "the fourth card pushes the clock area";
}

// A list dragged far up takes the clock area past the screen's top, where the date stack may rest while the
// rendered clock follows the area; dragged back down, the stack and the clock come back where they stood.
TEST_F(NotificationScreenOS26Test, TheClockComesBackWithTheListFromPastTheScreensTop) {
    ui::ScopedDevice phone(ui::Device::profileFor("iPhone12,8"));
    ScreenStage stage({multiple(QStringLiteral("M"), 6, {setting("Starting Notification Number", number(6, 1000))}),
                       makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))},
                      Appearance::os26);
    showGlassClock(stage);
    stage.start();
    for (int round = 0; round < 100 && stage.scene().root->isSettingUpScene(); ++round) finishGlassRenders(stage);
    stage.pump(1);
    stage.render();
    finishGlassRenders(stage);
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto& glass = screen->glassClock()->view();
    ASSERT_FALSE(glass->image().isNull());
    const auto& list = screen->tableView;
    const auto y = [&](const ui::View& view) { return view.convertRect(view.bounds(), screen->view().get()); };
    const double top = list->contentOffset().y;
    const double stackBottom = y(*screen->dateStackView).maxY(), clockTop = y(*glass).minY();
    const double clockOnTime = clockTop - y(*screen->timeLabel).minY();
    // The performer's drag, a frame at a time: the cards up past the screen's top, then partway back.
    screen->scrollViewWillBeginDragging(*list);
    const auto dragTo = [&](double to) {
        const double from = list->contentOffset().y, steps = std::ceil(std::abs(to - from) / 20);
        for (int step = 1; step <= int(steps); ++step) {
            list->setContentOffset({0, from + (to - from) * step / steps});
            stage.window()->layoutIfNeeded();
            finishGlassRenders(stage);
            stage.render();
            // On screen the rendered clock keeps to the time it stands for.
            if (y(*screen->dateStackView).maxY() > 0) {
                EXPECT_NEAR(y(*glass).minY() - y(*screen->timeLabel).minY(), clockOnTime, 0.01) << list->contentOffset().y;
            }
        }
    };
    dragTo(top - 900);
    EXPECT_LE(y(*screen->dateStackView).maxY(), 0);
    EXPECT_LE(y(*glass).maxY(), 0);
    dragTo(top - 450);
    const double stackNow = y(*screen->dateStackView).maxY();
    EXPECT_GT(stackNow, 0);
    EXPECT_LT(stackNow, stackBottom);
    EXPECT_NEAR(y(*glass).minY() - clockTop, stackNow - stackBottom, 0.01);
}

TEST_F(NotificationScreenOS26Test, TheRunningSystemChoosesTheClass) {
    for (const int system : {25, 26}) {
        const ui::ScopedDevice running(ui::Device::current().profile());
        ui::Device::current().setSystemVersion(QVersionNumber(system, 0));
        const auto made = SceneScreenRegistry::make(Screen::sceneKey, Appearance::os26);
        EXPECT_EQ(std::dynamic_pointer_cast<Screen>(made) != nullptr, system >= 26) << system;
    }
}

}  // namespace
}  // namespace velkaro
