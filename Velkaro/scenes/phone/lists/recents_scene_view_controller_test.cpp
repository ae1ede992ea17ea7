#include "Velkaro/scenes/phone/lists/recents_scene_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/phone/lists/recents_scene_cell.h"
#include "platform/ui/bars/tab_bar_button.h"
#include "platform/ui/bars/tab_bar_item.h"

#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = RecentsSceneViewController;

class RecentsSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }

    void SetUp() override {
        QFile data(folder.filePath("calls.tsv"));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write("Anna Zeller\tmobile\toutgoing\tYesterday\n"
                   "Ben Adams\thome\tmissed\tMonday\n"
                   "Carla\tiPhone\tincoming\t9:41\n");
    }

    std::shared_ptr<Cue> recents(const QString& label, QStringList settings = {}) const {
        settings << setting("Data", R"({"TypeID": "TextFileSetting", "FileName": "calls.tsv"})")
                 << setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "."})");
        auto cue = makeCue("Recents", label, settings);
        for (const auto& entry : cue->settings)
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = QDir(folder.path()).filePath(file->fileName);
        return cue;
    }

    testsupport::TempFolder folder;
};

TEST_F(RecentsSceneTest, TypeChoosesThePageWhichAloneGetsTheRecordsAndTabsChangeNothing) {
    const std::pair<const char*, PhoneTab> cases[] = {{"Favorites", PhoneTab::favorites}, {"Recents", PhoneTab::recents},
                                                      {"Contacts", PhoneTab::contacts},   {"contacts", PhoneTab::contacts},
                                                      {"Voicemail", PhoneTab::contacts}};
    for (const auto& [type, tab] : cases) {
        SCOPED_TRACE(type);
        ScreenStage stage({recents("a", {setting("Type", choice(type))})}, Appearance::os18);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->fakeTabBarController->selectedIndex(), static_cast<int>(tab));
        const auto list = screen->visibleList();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->dataList().size(), 3u);
        for (const auto& other : {std::static_pointer_cast<RecentsRootSceneViewController>(screen->favoriteList()),
                                  std::static_pointer_cast<RecentsRootSceneViewController>(screen->recentsList()),
                                  std::static_pointer_cast<RecentsRootSceneViewController>(screen->contactsList())})
            if (other != list) EXPECT_TRUE(other->dataList().empty());
        stage.tap(static_cast<const ui::View&>(*screen->fakeTabBarController->tabBar()->buttons()[4]));
        EXPECT_EQ(screen->fakeTabBarController->selectedIndex(), static_cast<int>(tab));
        EXPECT_EQ(screen->fakeTabBarController->tabBar()->selectedItem(), screen->fakeTabBarController->item(tab));
    }
}

TEST_F(RecentsSceneTest, ATappedRowEndsTheStep) {
    for (const char* type : {"Recents", "Favorites", "Contacts"}) {
        SCOPED_TRACE(type);
        ScreenStage stage({recents("a", {setting("Type", choice(type))}), makeCue("Instructions", "after")}, Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        const auto cells = screen->visibleList()->tableView->visibleCells();
        ASSERT_FALSE(cells.empty());
        // The last row: the first lies under the bars.
        stage.tap(*cells.back());
        stage.pump(1);
        EXPECT_EQ(stage.current(), "after");
    }
}

TEST_F(RecentsSceneTest, TheBadgeStaysUntilACueClearsIt) {
    ScreenStage stage({recents("a", {setting("Voicemail Badge", text("3"))}), recents("b"), recents("c", {setting("Voicemail Badge", text(""))})},
                      Appearance::os17);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto badge = [&] { return screen->fakeTabBarController->item(PhoneTab::voicemail)->badgeValue(); };
    EXPECT_EQ(badge(), std::optional<QString>("3"));
    stage.next();
    EXPECT_EQ(badge(), std::optional<QString>("3"));
    stage.next();
    EXPECT_EQ(badge(), std::nullopt);
}

TEST_F(RecentsSceneTest, CallRowsShowTheirDirectionByLookAndMissedCallsInRed) {
    const struct {
        Appearance look;
        bool incomingIcon;
    } cases[] = {{Appearance::os15, false}, {Appearance::os18, false}, {Appearance::os26, true}, {Appearance::os27, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        ScreenStage stage({recents("a", {setting("Type", choice("Recents"))})}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        const auto& table = *screen->recentsList()->tableView;
        const auto row = [&](int index) { return std::dynamic_pointer_cast<RecentsSceneRecentsCell>(table.cellForRow({0, index})); };
        ASSERT_TRUE(row(0) && row(1) && row(2));
        EXPECT_EQ(row(0)->nameLabel->text(), "Anna Zeller");
        EXPECT_EQ(row(0)->dateLabel->text(), "Yesterday");
        EXPECT_FALSE(row(0)->iconView->image().isNull());
        EXPECT_EQ(row(2)->iconView->image().isNull(), !c.incomingIcon);
        const ui::Color missed = row(1)->nameLabel->textColor();
        EXPECT_GT(missed.red(), 0.9);
        EXPECT_LT(missed.green(), 0.3);
        EXPECT_EQ(table.rectForRow({0, 0}).size.height, RecentsListStyle::forLook(c.look, false).rowHeight);
    }
}

TEST_F(RecentsSceneTest, ContactsShowMyCardFromOs16OnWithTheUserName) {
    const struct {
        Appearance look;
        bool named, header;
    } cases[] = {{Appearance::os15, true, false}, {Appearance::os16, true, true}, {Appearance::os26, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look) * 10 + c.named);
        QStringList settings{setting("Type", choice("Contacts")), setting("Sort by First Name", toggle(true))};
        if (c.named) settings << setting("User Name", text("Dana Fox"));
        ScreenStage stage({recents("a", settings)}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto contacts = screen->contactsList();
        screen->view()->layoutIfNeeded();
        ASSERT_EQ(contacts->sections().size(), 3u);
        EXPECT_EQ(contacts->sections()[0].title, "A");
        EXPECT_EQ(contacts->sections()[0].data.front().name, "Anna Zeller");
        EXPECT_EQ(contacts->tableView->numberOfSections(), 3);
        EXPECT_EQ(contacts->tableView->tableHeaderView() != nullptr, c.header);
        if (c.header) EXPECT_EQ(contacts->headerTitleLabel->text(), "Dana Fox");
        EXPECT_EQ(contacts->sectionIndexTitles(*contacts->tableView).size(), 27);
    }
}

}  // namespace
}  // namespace velkaro
