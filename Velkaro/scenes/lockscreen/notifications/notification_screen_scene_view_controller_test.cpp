/*
 * Plays cues of the classic notification screen on a stage and checks what comes of them: the
 * record read from the settings, the order and look of the rows, the slide text, the line over the
 * list and the room under an attachment. A test picks its look when it builds the stage, moves
 * time with pump() and calls render() before it measures, because the values come from the live
 * view tree. The fixture installs the overlays and registers the screen once for the suite. The
 * cue lists written out by hand close with an "Instructions" cue.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_view_controller.h"

#include "Velkaro/chrome/chrome_overlay_makers.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os10_cell.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os11_cell.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_test_cues.h"
#include "Velkaro/uikit/shimmering_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = NotificationScreenSceneViewController;
using Cell = NotificationScreenSceneCell;

// The second base brings the cue makers and a temporary folder. GoogleTest builds a new fixture
// for each test, so the folder is not shared between tests.
class NotificationScreenTest : public ::testing::Test, public NotificationScreenTestCues {
protected:
    static void SetUpTestSuite() {
        installChromeOverlays();
        Screen::registerScreen();
    }

    // Static, so the captureless lambda handed to forEachArrival() can call it. The list is taken
    // by value: adding the type leaves the caller's list as it was, which lets one `animation`
    // list serve two cues.
    static std::shared_ptr<Cue> special(const QString& label, QStringList extra = {}) {
        extra << setting("Type", choice(QStringLiteral("NotificationScreen")));
        return makeCue(QStringLiteral("Special"), label, extra);
    }

    // A member rather than a local, so the profile is in place before the test body builds its
    // stage and stays until the fixture goes.
    ui::ScopedDevice device{ui::Device::profileFor(QStringLiteral("iPhone12,8"))};
};

// The record a cue's own settings describe, by the classic rules.
TEST_F(NotificationScreenTest, TheCuesSettingsMakeItsRecord) {
    ScreenStage stage({special(QStringLiteral("A")), makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))}, Appearance::os12);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    struct Row {
        const char* name;
        QStringList settings;
        QString message, appName, sender;
        bool hasIcon;
    };
    // In the second row the literal puts two backslashes before the n, and the sender is expected
    // with one, so reading the setting takes one away. The message then turns the remaining
    // backslash and n into a line break, while the sender keeps them.
    const Row rows[] = {
        {"no settings: the defaults", {}, {}, QStringLiteral("PHONE"), {}, false},
        {"an escaped line break, the sender as it is",
         {setting("Message", text(QStringLiteral("one\\\\ntwo"))), setting("Sender name", text(QStringLiteral("A\\\\nB")))},
         QStringLiteral("one\ntwo"), QStringLiteral("PHONE"), QStringLiteral("A\\nB"), false},
        {"a message icon", {setting("Icon type", choice(QStringLiteral("Message"))), setting("App Name", text(QStringLiteral("MESSAGES")))}, {},
         QStringLiteral("MESSAGES"), {}, true},
        {"a custom icon without its picture", {setting("Icon type", choice(QStringLiteral("Custom")))}, {}, QStringLiteral("PHONE"), {}, false},
    };
    // These cues are read but never played; the screen on stage is there to lend its method, and
    // its own list is not looked at.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto made = makeCue(QStringLiteral("Special"), {}, row.settings);
        const auto record = screen->makeNotificationFromSettings(notificationSettingsTable().read(made->settingsByName()));
        EXPECT_EQ(record->message, row.message);
        EXPECT_EQ(record->appName, row.appName);
        EXPECT_EQ(record->senderName, row.sender);
        // A missing icon and an icon holding a null image both count as no icon.
        EXPECT_EQ(record->icon.has_value() && !record->icon->isNull(), row.hasIcon);
        EXPECT_FALSE(record->didDisplay);
    }
}

// Each cue adds its one record on top, popping in; os9 shows the shimmering slide text on every arrival, a
// later look never does.
TEST_F(NotificationScreenTest, EachCueAddsItsRecordOnTopAndOs9ShowsTheSlideText) {
    for (const Appearance look : {Appearance::os9, Appearance::os12}) {
        SCOPED_TRACE(appearanceRawValue(look));
        // Made anew for each look, so the count checked after the arrivals starts over.
        ScopedVibrationCount vibrations;
        QStringList expected;
        forEachArrival(
            [](const QString& label) {
                return special(label, {setting("Sender name", text(label)), setting("Vibrate", choice(QStringLiteral("Once")))});
            },
            [&](ScreenStage& stage, Arrival) {
                const QString label = stage.current();
                stage.pump(1);
                const auto screen = stage.shown<Screen>();
                ASSERT_TRUE(screen);
                // Newest first: after the labels X and then Y, the rows must read Y, X.
                expected.prepend(label);
                EXPECT_EQ(titles(*screen), expected);
                stage.render();
                // Gives the pop-in time to end, so the alpha below is read at its final value.
                stage.pump(0.6);
                const auto cell = std::dynamic_pointer_cast<Cell>(screen->tableView->cellForRow(ui::IndexPath::forRow(0, 0)));
                ASSERT_TRUE(cell);
                EXPECT_EQ(cell->contentView()->alpha(), 1);
                // os9 titles the row with the sender. os12 titles it with the app name, which
                // these cues leave unset, so the default "PHONE" shows.
                EXPECT_EQ(cell->titleLabel->text(), look == Appearance::os9 ? label : QStringLiteral("PHONE"));
                EXPECT_EQ(std::dynamic_pointer_cast<NotificationScreenSceneOS11Cell>(cell) != nullptr, look == Appearance::os12);
                // The view exists in both looks, so being in a window is what tells whether it is
                // on screen.
                const auto& slide = screen->slideToUnlockView;
                EXPECT_EQ(slide->window() != nullptr, look == Appearance::os9);
                EXPECT_EQ(slide->isShimmering(), look == Appearance::os9);
                if (look == Appearance::os9) {
                    const auto text = std::dynamic_pointer_cast<ui::Label>(slide->contentView());
                    ASSERT_TRUE(text);
                    // The bracket, which no face here has, stands drawn before the words.
                    int runs = 0;
                    // The first run must carry the drawn bracket and the second the words; the
                    // count of 2 afterwards rules out a missing or a further run.
                    text->attributedText().enumerateRuns([&](ui::TextRange range, const ui::TextAttributes& attributes) {
                        const QString part = text->attributedText().string().mid(range.location, range.length);
                        if (runs++ == 0) EXPECT_TRUE(attributes.attachment && !attributes.attachment->image.isNull());
                        else EXPECT_EQ(part, QStringLiteral("slide to unlock"));
                        return true;
                    });
                    EXPECT_EQ(runs, 2);
                    // Near the bottom, centred.
                    EXPECT_GT(slide->frame().minY(), screen->view()->frame().height() / 2);
                    EXPECT_NEAR(slide->frame().midX(), screen->view()->frame().width() / 2 + 2, 1);
                }
            },
            QStringLiteral("Instructions"), look);
        // Each cue vibrates once, so the count equals the number of arrivals played.
        EXPECT_EQ(vibrations.count, 3);
    }
}

// The line over the list: on os9 it shows once a record comes to a list that had rows (an animated first
// one leaves it hidden, a silent one shows it); later looks never show it. It starts 28 points in, and at
// the edge while the list is dragged.
TEST_F(NotificationScreenTest, TheLineOverTheListFollowsTheRowsOnOs9AndReachesTheEdgeWhileDragged) {
    struct Case {
        Appearance look;
        bool animated;
        bool shownAfterFirst, shownAfterSecond;
    };
    // On os9 with animation the line is hidden after A and shown after B; without animation it
    // shows from A on. On os12 it stays hidden after both.
    for (const Case& c : {Case{Appearance::os9, true, false, true}, Case{Appearance::os9, false, true, true},
                          Case{Appearance::os12, true, false, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 animated %2").arg(appearanceRawValue(c.look)).arg(c.animated).toStdString());
        const QStringList animation{setting("Enable Animation", toggle(c.animated))};
        ScreenStage stage({special(QStringLiteral("A"), animation), special(QStringLiteral("B"), animation),
                           makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))},
                          c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto& line = screen->headerLineView;
        // A line that was never added to the window counts as not shown, just as a hidden one
        // does.
        const auto shows = [&] { return line->window() && !line->isHidden(); };
        EXPECT_EQ(shows(), c.shownAfterFirst);
        stage.next();
        ASSERT_EQ(stage.current(), "B");
        stage.render();
        EXPECT_EQ(shows(), c.shownAfterSecond);
        // A line that is not shown has no place worth measuring.
        if (!c.shownAfterSecond) continue;
        // A lambda, because the place has to be worked out again after each layout, in the
        // coordinates of the screen's view.
        const auto placed = [&] { return line->convertRect(line->bounds(), screen->view().get()); };
        const auto firstRow = screen->tableView->cellForRow(ui::IndexPath::forRow(0, 0));
        ASSERT_TRUE(firstRow);
        EXPECT_NEAR(placed().maxY(), firstRow->convertRect(firstRow->bounds(), screen->view().get()).minY(), 0.01) << "right over the first row";
        EXPECT_DOUBLE_EQ(placed().minX(), 28);
        // The inset is at the left end alone; the right end reaches the screen's edge.
        EXPECT_DOUBLE_EQ(placed().maxX(), screen->view()->bounds().width());
        // The delegate methods are called directly, with no touch. The render after each lets the
        // changed constraint reach the frame before it is read.
        screen->scrollViewWillBeginDragging(*screen->tableView);
        stage.render();
        EXPECT_DOUBLE_EQ(placed().minX(), 0);
        screen->scrollViewDidEndDragging(*screen->tableView, false);
        stage.render();
        EXPECT_DOUBLE_EQ(placed().minX(), 28);
    }
}

// A classic row keeps 28 points under its attachment inside the platter.
TEST_F(NotificationScreenTest, AClassicRowKeepsRoomUnderItsAttachment) {
    ScreenStage stage({special(QStringLiteral("A"), {setting("Enable Animation", toggle(false))}), makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))},
                      Appearance::os12);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    QImage picture(120, 120, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::green);
    // The record is changed behind the table's back, so the row shows the picture once
    // reloadData() has run, and the cell must be fetched after that.
    screen->list.rows().front()->attachment = ui::Image(picture);
    screen->list.rows().front()->attachmentSize = 80;
    screen->tableView->reloadData();
    stage.render();
    const auto cell = std::dynamic_pointer_cast<Cell>(screen->tableView->cellForRow(ui::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell);
    const auto& attachment = cell->attachmentImageView;
    // Both rectangles are in the cell's coordinates, so their edges compare directly: a platter
    // ending at 200 needs an attachment ending at 172.
    const ui::Rect shown = attachment->convertRect(attachment->bounds(), cell.get());
    const ui::Rect platter = cell->platterView->convertRect(cell->platterView->bounds(), cell.get());
    EXPECT_DOUBLE_EQ(shown.height(), 80);
    EXPECT_NEAR(platter.maxY() - shown.maxY(), 28, 0.01);
}

// "Enable Animation" off: the record is there at once and never pops in.
TEST_F(NotificationScreenTest, WithoutAnimationTheRowIsThereAtOnce) {
    ScreenStage stage({special(QStringLiteral("A"), {setting("Enable Animation", toggle(false))}), makeCue(QStringLiteral("Instructions"), QStringLiteral("end"))},
                      Appearance::os10);
    stage.scene().start();
    bool popped = false;
    // Walks 0.8 seconds in steps of 0.01, looking at the row after each, so a short animation
    // would be caught while it runs. In the first steps the screen or its row may not be there
    // yet.
    for (int step = 0; step < 80; ++step) {
        stage.pump(0.01);
        stage.render();
        const auto screen = stage.shown<Screen>();
        const auto cell = screen && !screen->list.rows().empty() ? screen->tableView->cellForRow(ui::IndexPath::forRow(0, 0)) : nullptr;
        if (cell && !cell->contentView()->layer()->animationKeys().isEmpty()) popped = true;
    }
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // Without this check the test would pass on an empty list, where nothing could have popped in.
    ASSERT_EQ(screen->list.rows().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<NotificationScreenSceneOS10Cell>(screen->tableView->cellForRow(ui::IndexPath::forRow(0, 0))));
    EXPECT_FALSE(popped);
}

}  // namespace
}  // namespace velkaro
