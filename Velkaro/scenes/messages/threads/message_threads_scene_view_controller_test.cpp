/*
 * Plays conversation-list cues on a test stage and checks the rows, pictures, taps, deletes, bars
 * and colours that result. The fixture writes one small data file into a temporary folder, and
 * threads() builds cues that read it, so the tests share the same three conversations. The tests
 * start a stage, fetch the shown screen and read its visible rows through rowsOf or namesOf. Calls
 * to pump let time pass for animations, and render draws a frame before positions or pixels are
 * read.
 */
#include "Velkaro/scenes/messages/threads/message_threads_scene_view_controller.h"

#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/messages/threads/message_threads_scene_table_view_cell.h"
#include "Velkaro/uikit/contact_initials_image.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/bars/search_bar.h"
#include "platform/ui/bars/toolbar.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QVersionNumber>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = MessageThreadsSceneViewController;

// Images are brought to one pixel format, so that comparing two of them compares their pixels and
// not how they happen to be stored.
QImage pixelsOf(const ui::Image& image) { return image.pixels().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

class MessageThreadsSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }

    // The tab-separated columns are name, message, date, one left empty here, and the unread mark.
    // The second and third lines stop after the date, which leaves those rows read, and the third
    // name is three blanks, to test a name without any letters.
    void SetUp() override {
        installContactPictureDrawer();
        QFile data(folder.filePath("threads.tsv"));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write("Anna Lopez\tSee you at 7:30\t9:41 AM\t\ttrue\n"
                   "Anna Maria Lopez\tThanks!\tYesterday\n"
                   "   \tWho is this?\tMonday\n");
    }
    // The drawer is installed globally, so it is taken out again before another suite runs.
    void TearDown() override { ContactPictureDrawer::install(nullptr); }

    // The caller's settings come first and the two that locate the data are appended to them. A
    // test therefore names only what it is about.
    std::shared_ptr<Cue> threads(const QString& label, QStringList settings = {}) const {
        settings << setting("Thread Data", R"({"TypeID": "TextFileSetting", "FileName": "threads.tsv"})")
                 << setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "."})");
        auto cue = makeCue("MessageThreads", label, settings);
        // The settings hold bare file names. Each file setting gets its full path inside the
        // temporary folder here, before the cue reaches a stage; settings of other types fail the
        // cast and are left alone.
        for (const auto& entry : cue->settings)
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = QDir(folder.path()).filePath(file->fileName);
        return cue;
    }

    // Returns the rows now on screen from top to bottom. The layout pass comes first because a
    // table makes its cells during layout, and without it the list could be empty or hold the
    // cells of the previous filling.
    static std::vector<std::shared_ptr<MessageThreadsSceneTableViewCell>> rowsOf(Screen& screen) {
        screen.view()->layoutIfNeeded();
        std::vector<std::shared_ptr<MessageThreadsSceneTableViewCell>> rows;
        for (const auto& cell : screen.mainViewController->tableView->visibleCells())
            if (auto row = std::dynamic_pointer_cast<MessageThreadsSceneTableViewCell>(cell)) rows.push_back(row);
        return rows;
    }
    static QStringList namesOf(Screen& screen) {
        QStringList names;
        for (const auto& row : rowsOf(screen)) names << row->nameField->text();
        return names;
    }

    testsupport::TempFolder folder;
};

TEST_F(MessageThreadsSceneTest, RowsShowTheirTextsAsWrittenUnderTheMessagesTitleEveryTimeTheScreenComes) {
    for (const Appearance look : {Appearance::os9, Appearance::os18, Appearance::os26, Appearance::quillon1}) {
        SCOPED_TRACE(appearanceRawValue(look));
        // The cue is built afresh for each arrival from the label handed in, and the same checks
        // run however the screen came up.
        forEachArrival([&](const QString& label) { return threads(label); },
                       [](ScreenStage& stage, Arrival) {
                           const auto screen = stage.shown<Screen>();
                           ASSERT_TRUE(screen);
                           EXPECT_EQ(screen->subNavigationController->navigationBar()->largeTitleLabel()->text(), "Messages");
                           const auto rows = rowsOf(*screen);
                           // An assertion and not an expectation: the lines below index into the
                           // rows and would read past the end of a shorter list.
                           ASSERT_EQ(rows.size(), 3u);
                           EXPECT_EQ(rows[0]->nameField->text(), "Anna Lopez");
                           EXPECT_EQ(rows[0]->messageField->text(), "See you at 7:30");
                           EXPECT_EQ(rows[0]->dateField->text(), "9:41 AM");
                           EXPECT_EQ(rows[1]->dateField->text(), "Yesterday");
                           EXPECT_FALSE(rows[0]->unreadView->isHidden());
                           EXPECT_TRUE(rows[1]->unreadView->isHidden());
                           EXPECT_EQ(rows[0]->nameField->font().pointSize(), 17);
                           EXPECT_EQ(rows[0]->messageField->font().pointSize(), 14);
                       },
                       QStringLiteral("Instructions"), look);
    }
}

// The expected pictures are drawn directly from initials: "AL" for Anna Lopez, and three letters,
// "AML", for the unknown person. Anna Maria Lopez also has three initials, and the blank name has
// none, so both rows must match the second picture.
TEST_F(MessageThreadsSceneTest, TwoWordNamesGetTheirInitialsAndLongerOrBlankNamesTheUnknownPicture) {
    for (const Appearance look : {Appearance::os15, Appearance::os26}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({threads("a")}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto rows = rowsOf(*screen);
        ASSERT_EQ(rows.size(), 3u);
        const KitLook pictureLook{look, false, false, {}};
        const QImage initials = pixelsOf(makeContactInitialsImage(std::nullopt, std::nullopt, "AL", 1, pictureLook));
        const QImage unknown = pixelsOf(makeContactInitialsImage(std::nullopt, std::nullopt, "AML", 1, pictureLook));
        // If the two reference pictures were equal, the comparisons below could not tell a right
        // row from a wrong one.
        ASSERT_NE(initials, unknown);
        EXPECT_EQ(pixelsOf(rows[0]->iconView->image()), initials);
        EXPECT_EQ(pixelsOf(rows[1]->iconView->image()), unknown);
        EXPECT_EQ(pixelsOf(rows[2]->iconView->image()), unknown);
    }
}

// Traces the flag through four list cues. The first tap goes from "ends" to "stays", where the
// flag turns on and the second tap does nothing. "still stays" doesn't name the setting and so
// keeps it on; "ends again" turns it off, and its tap reaches "after". Where a tap is refused, the
// test moves on with next().
TEST_F(MessageThreadsSceneTest, ATappedRowEndsTheStepUnlessStayInCueWhichLastsUntilACueSetsIt) {
    ScreenStage stage({threads("ends"), threads("stays", {setting("Stay in Cue", toggle(true))}), threads("still stays"),
                       threads("ends again", {setting("Stay in Cue", toggle(false))}), makeCue("Instructions", "after")},
                      Appearance::os18);
    stage.start();
    // The screen and its rows are fetched anew on each call, since the step before may have
    // replaced or refilled them.
    const auto tapFirstRow = [&] {
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto rows = rowsOf(*screen);
        ASSERT_FALSE(rows.empty());
        stage.tap(*rows.front());
        stage.pump(1);
    };
    tapFirstRow();
    EXPECT_EQ(stage.current(), "stays");
    tapFirstRow();
    EXPECT_EQ(stage.current(), "stays");
    // The row only flashed.
    EXPECT_FALSE(stage.shown<Screen>()->mainViewController->tableView->indexPathForSelectedRow());
    stage.next();
    tapFirstRow();
    EXPECT_EQ(stage.current(), "still stays");
    stage.next();
    tapFirstRow();
    EXPECT_EQ(stage.current(), "after");
}

// Deletes one row by finger and the other two by calling their actions, then moves to a second cue
// with the same data. The deletions must touch only the rows of the current showing, so all three
// names are back afterwards.
TEST_F(MessageThreadsSceneTest, ASwipedRowsDeleteTakesThatRowOffAndTheNextShowingBringsEveryRowBack) {
    ScreenStage stage({threads("a"), threads("b")}, Appearance::os26);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    auto rows = rowsOf(*screen);
    ASSERT_EQ(rows.size(), 3u);
    const auto middle = rows[1];
    const ui::Rect bounds = middle->bounds();
    // The finger starts 20 points inside the row's right edge at half its height, given in window
    // coordinates, and moves 200 points to the left in 0.2 seconds.
    const ui::Point start = middle->convertPoint({bounds.size.width - 20, bounds.midY()}, stage.window().get());
    stage.fingers().pan(start, {start.x - 200, start.y}, 0.2);
    stage.pump(0.1);
    ASSERT_TRUE(middle->showsDelete());
    EXPECT_EQ(middle->deleteButton->title(ui::ControlStateNormal), "Delete");
    stage.tap(*middle->deleteButton);
    stage.pump(1);
    // The name of blanks is kept as written, so the last row still answers with three spaces.
    EXPECT_EQ(namesOf(*screen), (QStringList{"Anna Lopez", "   "}));
    // Each delete names its own row, however quickly they come.
    rows = rowsOf(*screen);
    ASSERT_EQ(rows.size(), 2u);
    // Both actions run with no time pumped between them, so the second one is called while the
    // first removal may still be animating. A delete that went by a row number fixed beforehand
    // would miss: once row 0 is gone, the old row 1 is row 0.
    rows[0]->deleteAction();
    rows[1]->deleteAction();
    stage.pump(1);
    EXPECT_TRUE(namesOf(*screen).isEmpty());
    // The model is checked besides the cells, because a table can look empty while its data still
    // holds rows.
    EXPECT_TRUE(screen->mainViewController->dataList().empty());
    stage.next();
    EXPECT_EQ(namesOf(*screen), (QStringList{"Anna Lopez", "Anna Maria Lopez", "   "}));
}

// Keeps a row's delete action from the first cue and calls it after the second cue has filled the
// list again. The action belongs to a filling that is over, so all three new rows must stay.
TEST_F(MessageThreadsSceneTest, ADeleteOfAnEarlierFillingLeavesTheRefilledRowsAlone) {
    ScreenStage stage({threads("a"), threads("b")}, Appearance::os17);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto rows = rowsOf(*screen);
    ASSERT_EQ(rows.size(), 3u);
    // Copied, so that the action is still the old one when the row gets a new one.
    const auto staleDelete = rows[0]->deleteAction;
    stage.next();
    staleDelete();
    stage.pump(1);
    EXPECT_EQ(namesOf(*screen).size(), 3);
}

// Only the first cue names sizes. The second pass of the loop looks at cue "b", which names none
// and must still show 20 and 12.
TEST_F(MessageThreadsSceneTest, FontSizesComeFromTheCueAndLastUntilOneChangesThem) {
    ScreenStage stage({threads("a", {setting("Name Font Size", number(20)), setting("Message Font Size", number(12))}), threads("b")},
                      Appearance::os16);
    stage.start();
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto rows = rowsOf(*screen);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0]->nameField->font().pointSize(), 20);
        EXPECT_EQ(rows[0]->messageField->font().pointSize(), 12);
        stage.next();
    }
}

// Pairs system versions with looks, because some bar items depend on the look and others on the
// system that runs. An empty editWidth means that no left item is expected, and an empty
// rightPicture that the right one is not checked. The toolbar column is true just for the cases on
// system 26.
TEST_F(MessageThreadsSceneTest, BarItemsFollowTheLookAndTheRunningSystem) {
    const struct {
        int system;
        Appearance look;
        std::optional<double> editWidth;
        bool groupOnBar, firstButton, toolbar;
        QString rightPicture;
    } cases[] = {
        {26, Appearance::os13, std::nullopt, true, true, true, {}},
        {25, Appearance::os14, 48, true, false, false, {}},
        {25, Appearance::os26, 48, false, false, false, "line.3.horizontal.decrease"},
        {26, Appearance::os27, 163.0 / 3, false, false, true, "message_threads_popup_os27"},
    };
    for (const auto& c : cases) {
        // Joins both numbers in one trace value: system 26 gives 26000 plus the look's raw value.
        SCOPED_TRACE(c.system * 1000 + appearanceRawValue(c.look));
        ui::ScopedDevice device(ui::Device::current().profile());
        ui::Device::current().setSystemVersion(QVersionNumber(c.system));
        ScreenStage stage({threads("a")}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto list = screen->mainViewController;
        const auto item = ui::navigationItem(*list);
        ASSERT_EQ(item->leftBarButtonItem() != nullptr, c.editWidth.has_value());
        if (c.editWidth) {
            EXPECT_DOUBLE_EQ(item->leftBarButtonItem()->width(), *c.editWidth);
            EXPECT_FALSE(item->leftBarButtonItem()->image().isNull());
        }
        // The group view is looked for by its parent: in the cases that expect it on the bar it
        // must be a direct child of the navigation bar.
        EXPECT_EQ(list->barButtonView1->superview() == screen->subNavigationController->navigationBar(), c.groupOnBar);
        EXPECT_EQ(!list->btnEdit->isHidden(), c.firstButton);
        const auto navigation = screen->subNavigationController;
        EXPECT_EQ(!navigation->toolbar()->isHidden(), c.toolbar);
        // The search field stands in the toolbar where it shows, else under the large title.
        stage.render();
        // The field's place is tested by ancestry, and its bounds as well, since a field of no
        // size could be in the right holder and still not be seen.
        const auto field = list->search->searchBar();
        const auto holder = c.toolbar ? std::static_pointer_cast<ui::View>(navigation->toolbar())
                                      : std::static_pointer_cast<ui::View>(navigation->navigationBar());
        EXPECT_TRUE(field->isDescendant(*holder));
        EXPECT_FALSE(field->bounds().isEmpty());
        // The first row rests right under the bars, whichever holds the field.
        const auto bar = navigation->navigationBar();
        const auto first = list->tableView->cellForRow({0, 0});
        ASSERT_TRUE(first);
        // Both edges are converted to window coordinates, as the cell and the bar lie in different
        // parents. Half a point is allowed for rounding to pixels.
        EXPECT_NEAR(first->convertRect(first->bounds(), nullptr).minY(), bar->convertRect(bar->bounds(), nullptr).maxY(), 0.5);
        if (!c.rightPicture.isEmpty()) {
            ASSERT_TRUE(item->rightBarButtonItem());
            EXPECT_EQ(item->rightBarButtonItem()->image().assetName(), c.rightPicture);
        }
    }
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// The bar's items start below the status bar on island, notch and home-button phones, in the older and
// the newest looks, also when the list comes after another screen.
TEST_F(MessageThreadsSceneTest, TheBarsItemsStartBelowTheStatusBar) {
    for (const char* phone : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        for (const Appearance look : {Appearance::os18, Appearance::os26, Appearance::os27}) {
            SCOPED_TRACE(std::string(phone) + " " + std::to_string(appearanceRawValue(look)));
            const ui::ScopedDevice device(*ui::Device::preset(phone));
            // The list is the second cue, so it is checked after it has replaced another screen
            // and not as the first thing shown.
            ScreenStage stage({makeCue("Instructions", "before"), threads("a")}, look);
            stage.start();
            stage.next();
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            stage.render();
            const auto bar = screen->subNavigationController->navigationBar();
            // The safe area's top inset serves as the lower edge of the status bar.
            const double statusBarBottom = ui::Device::current().profile().safeAreaInsets.top;
            const auto item = ui::navigationItem(*screen->mainViewController);
            for (const auto& side : {item->leftBarButtonItem(), item->rightBarButtonItem()}) {
                const auto view = side ? side->customView() : nullptr;
                // A side without an item, or an item without a view of its own, has nothing to
                // measure. The bar itself is measured below in every case.
                if (!view) continue;
                EXPECT_GE(view->convertRect(view->bounds(), nullptr).minY(), statusBarBottom - 0.5);
            }
            EXPECT_GE(bar->convertRect(bar->bounds(), nullptr).minY(), statusBarBottom - 0.5);
        }
    }
}

// In a dark look the large title is white, and the bar under it dark.
TEST_F(MessageThreadsSceneTest, ADarkLooksTitleStandsOnADarkBar) {
    for (const Appearance look : {Appearance::os18, Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({threads("a")}, look);
        // Dark mode is set before the start, so that the first showing is already dark.
        stage.scene().player->setDarkMode(true);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const QImage frame = stage.render();
        // Pixels per point: a frame 1170 pixels wide for a window of 390 points gives 3. The
        // sample point below is reckoned in points and multiplied by this.
        const double scale = frame.width() / stage.window()->bounds().width();
        const auto bar = screen->subNavigationController->navigationBar();
        // Beside the title, where only the bar's ground shows.
        const ui::Rect area = bar->convertRect(bar->bounds(), nullptr);
        // Samples one pixel 12 points in from the bar's lower right corner. Lightness runs from 0
        // to 255, so a value below 60 is a clearly dark ground.
        const QColor ground = frame.pixelColor(int((area.maxX() - 12) * scale), int((area.maxY() - 12) * scale));
        EXPECT_LT(ground.lightness(), 60) << ground.name().toStdString();
    }
}

}  // namespace
}  // namespace velkaro
