/*
 * Plays email list cues on a stage and reads the outcome from the screen's views, frames and
 * rendered pixels. The fixture writes three messages to a temporary folder, inbox builds a cue
 * that reads them, and row fetches a cell from the list. Tests that look at frames or pixels
 * render first, since these rest on a finished layout; settling after a drag also needs the stage
 * pumped.
 */
#include "Velkaro/scenes/media/mail/email_list_scene_view_controller.h"

#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/mail/email_list_table_view_cell.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/bars/search_bar.h"
#include "platform/ui/bars/toolbar.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controls/label.h"
#include "testsupport/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = EmailListSceneViewController;

class EmailListSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }

    void SetUp() override {
        QFile file(folder.filePath("emails.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The columns are sender, title, body, date, unread marker, attachment and selectable. Ann
        // has the marker and can be tapped; Bob has the attachment, and his True with a capital
        // does not count as true.
        file.write("Ann\tLunch\tSee you at noon\tMonday\ttrue\tfalse\ttrue\n"
                   "Bob\tReport\tAttached\t9:41\tfalse\ttrue\tTrue\n"
                   "Cy\tHi\tHello\tYesterday\tfalse\tfalse\tfalse\n");
    }

    std::shared_ptr<Cue> inbox(const QString& label, QStringList settings = {}, const QString& file = "emails.txt") const {
        settings << setting("Emails", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "%1"})").arg(file));
        auto cue = makeCue("EmailList", label, settings);
        // The setting carries a bare file name; the path is filled in here because play reads the
        // messages from path.
        for (const auto& entry : cue->settings)
            if (const auto setting = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) setting->path = folder.filePath(setting->fileName);
        return cue;
    }
    // Asks the list as data source rather than the table for its visible cells, so a row far off
    // screen, such as the last of a looping inbox, can be checked too.
    static std::shared_ptr<EmailListTableViewCell> row(Screen& screen, int index) {
        auto& list = *screen.mainViewController;
        return std::dynamic_pointer_cast<EmailListTableViewCell>(list.cellForRow(*list.tableView, ui::IndexPath::forRow(index, 0)));
    }

    testsupport::TempFolder folder;
};

// Row n shows message n modulo 3: row 3 is Ann again, and so is the last, since 1048575 is 3 times
// 349525.
TEST_F(EmailListSceneTest, ALoopingInboxRepeatsItsMessagesOverTwoToTheTwentiethRows) {
    forEachArrival([&](const QString& label) { return inbox(label, {setting("Loop", toggle(true))}); },
                   [](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       stage.render();
                       EXPECT_EQ(screen->mainViewController->tableView->numberOfRowsInSection(0), 1 << 20);
                       EXPECT_EQ(row(*screen, 3)->senderLabel->text(), "Ann");
                       EXPECT_EQ(row(*screen, (1 << 20) - 1)->senderLabel->text(), "Ann");
                   });
    ScreenStage once({inbox("A", {setting("Loop", toggle(false))})});
    once.start();
    once.render();
    EXPECT_EQ(once.shown<Screen>()->mainViewController->tableView->numberOfRowsInSection(0), 3);
}

TEST_F(EmailListSceneTest, TheMarkersFollowTheTrueCells) {
    ScreenStage stage({inbox("A")}, Appearance::os18);
    stage.start();
    const auto first = row(*stage.shown<Screen>(), 0), second = row(*stage.shown<Screen>(), 1);
    EXPECT_FALSE(first->readView->isHidden());
    EXPECT_TRUE(first->attachmentView->isHidden());
    EXPECT_TRUE(second->readView->isHidden());
    EXPECT_FALSE(second->attachmentView->isHidden());
    EXPECT_EQ(first->dateLabel->text(), "Monday");
}

// Bob's row is tapped first, as a tap on Ann's moves on to the next cue. With three messages, 4
// modulo 3 is 1, Bob, and 3 modulo 3 is 0, Ann.
TEST_F(EmailListSceneTest, OnlyASelectableMessageEndsTheStepWhenTapped) {
    ScreenStage stage({inbox("A", {setting("Loop", toggle(true))}), makeCue("Instructions", "after")}, Appearance::os26);
    stage.start();
    const auto screen = stage.shown<Screen>();
    stage.render();
    const auto& table = screen->mainViewController->tableView;
    const auto tapRow = [&](int index) {
        // rectForRow is in the table's coordinates, which move with its scrolling, while the tap
        // is given in the window's.
        const ui::Rect frame = table->rectForRow(ui::IndexPath::forRow(index, 0));
        stage.tap(table->convertPoint({frame.midX(), frame.midY()}, stage.window().get()));
    };
    // Rows 4 and 3 below the bar: Bob's again, then Ann's.
    tapRow(4);
    EXPECT_EQ(stage.current(), "A") << "\"True\" is not \"true\"";
    tapRow(3);
    stage.pump(1);
    EXPECT_EQ(stage.current(), "after");
}

// A loop needs at least one message to repeat; with none, the row count must be 0 and not 1048576.
TEST_F(EmailListSceneTest, AnEmptyFileHasNoRowsEvenWhenLooping) {
    // Opening for writing creates the empty file, and the temporary closes it at the end of the
    // statement.
    QFile(folder.filePath("empty.txt")).open(QIODevice::WriteOnly);
    ScreenStage stage({inbox("A", {setting("Loop", toggle(true))}, "empty.txt")});
    stage.start();
    stage.render();
    EXPECT_EQ(stage.shown<Screen>()->mainViewController->tableView->numberOfRowsInSection(0), 0);
}

// Cue A sets no back title, B and C set one, and C also renames the inbox; one screen is followed
// through the three steps.
TEST_F(EmailListSceneTest, TheBackTitleIsICloudWithoutTheSettingAndFollowsEachCue) {
    ScreenStage stage({inbox("A"), inbox("B", {setting("Back button title", text("Mailboxes"))}),
                       inbox("C", {setting("Back button title", text("All Inboxes")), setting("Title of the inbox", text("VIP"))})},
                      Appearance::os17);
    stage.start();
    const auto screen = stage.shown<Screen>();
    // Bound to the member, not to a copy, so that it follows the list should a step put another
    // button there.
    const auto& back = screen->mainViewController->leftButton;
    EXPECT_EQ(back->title(ui::ControlStateNormal), "iCloud");
    stage.next();
    EXPECT_EQ(back->title(ui::ControlStateNormal), "Mailboxes");
    stage.next();
    EXPECT_EQ(back->title(ui::ControlStateNormal), "All Inboxes");
    EXPECT_EQ(screen->mainViewController->title(), "VIP");
}

// The back button's chevron stands clear of its title: across the button's middle, the blue of the
// chevron ends and a gap of a few points follows before the title's first letter.
TEST_F(EmailListSceneTest, TheBackChevronStandsClearOfItsTitle) {
    const struct {
        Appearance look;
        const char* model;
    } cases[] = {{Appearance::os13, "iPhone16,1"}, {Appearance::os17, "iPhone16,1"}, {Appearance::os18, "iPhone16,1"},
                 {Appearance::os18, "iPhone14,2"}, {Appearance::os18, "iPhone12,8"}};
    constexpr double chevronWidest = 12, leastGap = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(appearanceRawValue(c.look)) + " " + c.model);
        const ui::ScopedDevice device(*ui::Device::preset(c.model));
        ScreenStage stage({inbox("A", {setting("Back button title", text("Mailboxes"))})}, c.look);
        stage.start();
        const QImage shown = stage.render();
        const auto& back = *stage.shown<Screen>()->mainViewController->leftButton;
        const double scale = ui::Device::current().scale();
        const ui::Rect frame = back.convertRect(back.bounds(), nullptr);
        // A band of 4 points above and below the button's middle, in pixels: at scale 3 that is 12
        // each way, 25 pixel rows in all. A column counts as inked if one pixel in the band is, so
        // strokes that miss the exact middle are still met.
        const int top = int(frame.midY() * scale) - int(4 * scale), bottom = int(frame.midY() * scale) + int(4 * scale);
        const auto inked = [&](int x) {
            for (int y = top; y <= bottom; ++y) {
                const QColor pixel = shown.pixelColor(x, y);
                // Blue ink stands out by its excess of blue over red: a blue of 0, 122, 255 gives
                // 255, while white, grey and black give 0 and are passed over.
                if (pixel.blue() - pixel.red() > 80) return true;
            }
            return false;
        };
        // The scan goes from left to right: up to the first inked column, through the chevron,
        // then over the gap to the title. Each loop also stops at end, so a missing glyph cannot
        // run it past the image.
        int x = std::max(0, int(frame.minX() * scale));
        const int end = std::min(shown.width(), int(frame.maxX() * scale));
        while (x < end && !inked(x)) ++x;
        const int chevronStart = x;
        while (x < end && inked(x)) ++x;
        const int chevronEnd = x;
        while (x < end && !inked(x)) ++x;
        ASSERT_LT(x, end) << "no title after the chevron";
        EXPECT_LE((chevronEnd - chevronStart) / scale, chevronWidest);
        EXPECT_GE((x - chevronEnd) / scale, leastGap);
    }
}

// The look and the system version are set apart, so the cases show what each decides: with the
// os26 look, system 26 puts the updated text under the title and the search field in the toolbar,
// and system 18 does neither.
TEST_F(EmailListSceneTest, UpdatedJustNowTheSearchFieldAndTheLinesStandWhereTheLookAndSystemPutThem) {
    const struct {
        Appearance look;
        int system;
        bool bottomBar, subtitle, searchInToolbar;
        double separatorLeft, separatorRight;
    } cases[] = {{Appearance::os18, 26, true, false, false, 26, 0},
                 {Appearance::os26, 26, false, true, true, 34, 20},
                 {Appearance::os26, 18, false, false, false, 34, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look) * 100 + c.system);
        const ui::ScopedDevice device(*ui::Device::preset("iPhone16,1"));
        ui::Device::current().setSystemVersion(QVersionNumber(c.system));
        ScreenStage stage({inbox("A")}, c.look);
        stage.start();
        stage.render();
        const auto screen = stage.shown<Screen>();
        const auto list = screen->mainViewController;
        const auto navigation = screen->mainNavigationController;
        bool inBar = false;
        for (const auto& item : list->bottomToolBar->items()) {
            const auto label = std::dynamic_pointer_cast<ui::Label>(item->customView());
            inBar = inBar || (label && label->text() == EmailListLook::updatedText);
        }
        // Holding the text is not enough: the bar must also be in a view and not hidden.
        EXPECT_EQ(inBar && list->bottomToolBar->superview() && !list->bottomToolBar->isHidden(), c.bottomBar);

        // The subtitle's view lines up under the large title, inside the navigation bar.
        const auto bar = navigation->navigationBar();
        const auto holder = ui::navigationItem(*list)->largeSubtitleView();
        bool underTitle = false;
        if (holder && holder->superview() == bar) {
            for (const auto& view : holder->subviews()) {
                const auto label = std::dynamic_pointer_cast<ui::Label>(view);
                underTitle = underTitle || (label && label->text() == EmailListLook::updatedText && !label->isHidden());
            }
            EXPECT_EQ(holder->frame().minY(), bar->largeTitleLabel()->frame().maxY());
        }
        EXPECT_EQ(underTitle, c.subtitle);

        const auto field = list->searchController->searchBar();
        const auto fieldHolder = c.searchInToolbar ? std::static_pointer_cast<ui::View>(navigation->toolbar()) : std::static_pointer_cast<ui::View>(bar);
        EXPECT_TRUE(field->isDescendant(*fieldHolder));
        EXPECT_FALSE(field->bounds().isEmpty());
        if (c.searchInToolbar) {
            EXPECT_FALSE(navigation->toolbar()->isHidden());
        }

        const auto rows = list->tableView->visibleCells();
        ASSERT_FALSE(rows.empty());
        // The list rests under the bars and, in the newest look, the line heading it.
        const auto first = list->tableView->cellForRow({0, 0});
        ASSERT_TRUE(first);
        // Both edges are taken to window coordinates before they are compared. The extra point is
        // the heading line, which in these cases comes together with the subtitle.
        EXPECT_NEAR(first->convertRect(first->bounds(), nullptr).minY(), bar->convertRect(bar->bounds(), nullptr).maxY() + (c.subtitle ? 1 : 0), 0.5);
        // The left inset of 26 in the first case equals the cell's default left spacing, so the
        // line starts under the text.
        EXPECT_EQ(rows.front()->separatorInset(), ui::EdgeInsets(0, c.separatorLeft, 0, c.separatorRight));
    }
}

TEST_F(EmailListSceneTest, TheSearchRowGoesUpWithTheListAndComesBackWhenPulledDown) {
    const ui::ScopedDevice device(*ui::Device::preset("iPhone16,1"));
    ScreenStage stage({inbox("A", {setting("Loop", toggle(true))})}, Appearance::os18);
    stage.start();
    stage.render();
    const auto screen = stage.shown<Screen>();
    const auto table = screen->mainViewController->tableView;
    const auto bar = screen->mainNavigationController->navigationBar();
    const auto field = screen->mainViewController->searchController->searchBar();
    // The height with the search row fully shown, against which the later heights are measured.
    const double full = bar->frame().height();
    const auto firstRowTop = [&] {
        stage.render();
        return table->cellForRow({0, 0})->convertRect(table->cellForRow({0, 0})->bounds(), nullptr).minY();
    };
    const auto barBottom = [&] { return bar->convertRect(bar->bounds(), nullptr).maxY(); };
    ASSERT_EQ(field->alpha(), 1);
    // Pushed up 20 points the row is partly gone and the list stays right under the shorter bar.
    table->beginDragging();
    table->dragTo({0, -20});
    stage.render();
    EXPECT_DOUBLE_EQ(bar->frame().height(), full - 20);
    EXPECT_NEAR(firstRowTop(), barBottom(), 0.5);
    EXPECT_LT(field->alpha(), 1);
    // Let go short of half the row, it comes back whole.
    table->endDragging({0, 0});
    stage.pump(1);
    stage.render();
    EXPECT_DOUBLE_EQ(bar->frame().height(), full);
    EXPECT_EQ(field->alpha(), 1);
    // Pushed past half, it goes whole, and the bar keeps that height while the list scrolls on.
    table->beginDragging();
    table->dragTo({0, -40});
    table->endDragging({0, 0});
    stage.pump(1);
    stage.render();
    // The bar is shorter by the whole search row, whatever part of it the drag covered.
    EXPECT_DOUBLE_EQ(bar->frame().height(), full - ui::NavigationBar::searchRowHeight);
    EXPECT_EQ(field->alpha(), 0);
    EXPECT_NEAR(firstRowTop(), barBottom(), 0.5);
    // Pulled down, the row returns.
    table->beginDragging();
    table->dragTo({0, 80});
    table->endDragging({0, 0});
    stage.pump(1);
    stage.render();
    EXPECT_DOUBLE_EQ(bar->frame().height(), full);
    EXPECT_EQ(field->alpha(), 1);
    EXPECT_NEAR(firstRowTop(), barBottom(), 0.5);
}

// Weak pointers watch the screen and its list while the stage is torn down. If a callback kept a
// strong hold back to the screen, the two would outlive the scene and the last checks would fail.
TEST_F(EmailListSceneTest, TheInboxGoesWithItsScene) {
    std::weak_ptr<Screen> gone;
    std::weak_ptr<EmailListSceneMainViewController> list;
    {
        ScreenStage stage({inbox("A")});
        stage.start();
        gone = stage.shown<Screen>();
        list = stage.shown<Screen>()->mainViewController;
        ASSERT_FALSE(gone.expired());
    }
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(list.expired());
}

}  // namespace
}  // namespace velkaro
