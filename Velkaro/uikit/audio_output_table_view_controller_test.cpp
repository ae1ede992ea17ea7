#include "Velkaro/uikit/audio_output_table_view_controller.h"

#include "Velkaro/cues/cue_test_support.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using Controller = AudioOutputTableViewController;

std::vector<AudioOutputItem> routes(int count, std::optional<int> active) {
    std::vector<AudioOutputItem> items;
    for (int i = 0; i < count; ++i) items.push_back({QStringLiteral("Route %1").arg(i), std::nullopt, active == i, {}});
    return items;
}

std::optional<int> markedIndex(const Controller& list) {
    std::optional<int> found;
    for (int i = 0; i < static_cast<int>(list.items.size()); ++i)
        if (list.items[static_cast<std::size_t>(i)].selected.value_or(false)) {
            EXPECT_FALSE(found) << "two routes marked";
            found = i;
        }
    return found;
}

class AudioOutputTableViewControllerTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> host = ui::make<ui::View>(ui::Rect(0, 0, 400, 800));
    std::shared_ptr<ui::ViewController> presenter = ui::make<ui::ViewController>();
    std::shared_ptr<Controller> list = ui::make<Controller>();
    std::vector<int> chosen;
    int disappearances = 0;

    void SetUp() override {
        presenter->showAsRoot(host);
        list->didSelect = [this](const ui::IndexPath& path, const AudioOutputItem& item) {
            EXPECT_EQ(path.section, 0);
            EXPECT_TRUE(item.selected.value_or(false));
            chosen.push_back(path.row());
        };
        list->willDisappear = [this] { ++disappearances; };
        list->setUpTableView({});
    }

    // The rows as laid out at the presented size.
    std::vector<std::shared_ptr<Controller::Cell>> shownCells() {
        list->view()->setFrame({{0, 0}, list->presentedContentSize()});
        list->tableView->reloadData();
        list->view()->layoutIfNeeded();
        std::vector<std::shared_ptr<Controller::Cell>> cells;
        for (int row = 0; row < list->tableView->numberOfRowsInSection(0); ++row) {
            auto cell = std::dynamic_pointer_cast<Controller::Cell>(list->tableView->cellForRow(ui::IndexPath::forRow(row, 0)));
            cell->layoutIfNeeded();
            cells.push_back(cell);
        }
        return cells;
    }
};

TEST_F(AudioOutputTableViewControllerTest, KeysStepTheChoiceAndWrapAtBothEnds) {
    struct Case {
        const char* name;
        std::optional<int> active;
        int asked;
        int expected;
    };
    const Case cases[] = {
        {"down from the second", 1, 2, 2},
        {"down from the last wraps to the first", 2, 3, 0},
        {"up from the first wraps to the last", 0, -1, 2},
        {"none active: down asks for the first", std::nullopt, 0, 0},
        {"none active: up asks for minus two, the last", std::nullopt, -2, 2},
    };
    for (const auto& c : cases) {
        list->items = routes(3, c.active);
        chosen.clear();
        list->selectItem(c.asked);
        EXPECT_EQ(chosen, std::vector<int>{c.expected}) << c.name;
        EXPECT_EQ(markedIndex(*list), c.expected) << c.name;
        EXPECT_FALSE(list->selected) << c.name;
    }
}

TEST_F(AudioOutputTableViewControllerTest, AnEmptyListIgnoresKeysAndRows) {
    list->items.clear();
    for (int index : {-2, -1, 0, 1}) {
        list->selectItem(index);
        list->selectRow(index);
    }
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(list->selected);
    EXPECT_TRUE(shownCells().empty());
}

TEST_F(AudioOutputTableViewControllerTest, WithoutAListenerAChoiceOnlyClearsTheMarks) {
    list->items = routes(3, 1);
    list->didSelect = nullptr;
    list->selectItem(2);
    EXPECT_EQ(markedIndex(*list), std::nullopt);
    list->items = routes(3, 1);
    list->selectRow(0);
    EXPECT_EQ(markedIndex(*list), std::nullopt);
    EXPECT_TRUE(list->selected);
}

TEST_F(AudioOutputTableViewControllerTest, ARowChoiceMarksItReloadsAndRepeatsOnTheActiveRow) {
    list->items = routes(3, 0);
    auto cells = shownCells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(cells[0]->checkedMarkView->isHidden());

    list->selectRow(3);
    list->selectRow(-1);
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(list->selected);

    list->didSelectRow(*list->tableView, ui::IndexPath::forRow(2, 0));
    list->selectRow(2);
    EXPECT_EQ(chosen, (std::vector<int>{2, 2}));
    EXPECT_TRUE(list->selected);
    list->view()->layoutIfNeeded();
    cells = shownCells();
    EXPECT_TRUE(cells[0]->checkedMarkView->isHidden());
    EXPECT_FALSE(cells[2]->checkedMarkView->isHidden());
    EXPECT_EQ(cells[2]->label->text(), QStringLiteral("Route 2"));
}

TEST_F(AudioOutputTableViewControllerTest, RowsHoldTheMarkTheNameAndTheIconSideBySide) {
    list->items = routes(2, 0);
    const auto cells = shownCells();
    ASSERT_EQ(cells.size(), 2u);
    const auto& cell = *cells[1];
    const ui::Rect box = cell.contentView()->bounds();
    ASSERT_EQ(box.width(), Controller::presentedWidth);
    EXPECT_EQ(cell.checkedMarkView->frame(), ui::Rect(4, (box.height() - 24) / 2, 24, 24));
    EXPECT_EQ(cell.iconView->frame(), ui::Rect(box.width() - 34, (box.height() - 24) / 2, 24, 24));
    const ui::Rect name = cell.label->frame();
    EXPECT_EQ(name.x(), 28);
    EXPECT_EQ(name.maxX(), box.width() - 34);
    EXPECT_NEAR(name.y() + name.height() / 2, box.height() / 2, 0.5);
    EXPECT_GT(name.height(), 0);
}

TEST_F(AudioOutputTableViewControllerTest, DismissedWithoutAChoiceTellsOnceAndAfterAChoiceNever) {
    list->items = routes(2, 0);
    presenter->present(list, false);
    presenter->dismiss(false);
    EXPECT_EQ(disappearances, 1);

    presenter->present(list, false);
    list->selectRow(1);
    presenter->dismiss(false);
    EXPECT_EQ(disappearances, 1);

    presenter->present(list, false);  // a new showing forgets the earlier choice
    presenter->dismiss(false);
    EXPECT_EQ(disappearances, 2);
}

TEST_F(AudioOutputTableViewControllerTest, SeparatorsShowOnlyBetweenRows) {
    list->items = routes(1, 0);
    auto cells = shownCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_TRUE(cells[0]->hidesTopSeparator);
    EXPECT_TRUE(cells[0]->isSeparatorHidden());

    list->items = routes(3, 0);
    cells = shownCells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ((std::vector<bool>{cells[0]->hidesTopSeparator, cells[1]->hidesTopSeparator, cells[2]->hidesTopSeparator}),
              (std::vector<bool>{true, false, false}));
    EXPECT_EQ((std::vector<bool>{cells[0]->isSeparatorHidden(), cells[1]->isSeparatorHidden(), cells[2]->isSeparatorHidden()}),
              (std::vector<bool>{false, false, true}));
}

TEST_F(AudioOutputTableViewControllerTest, AReusedRowKeepsWhatItsItemLeavesOut) {
    QImage pixels(8, 8, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::blue);
    const ui::Image speaker = ui::Image(pixels).withAssetName(QStringLiteral("speaker"));
    list->items = {{QStringLiteral("Speaker"), speaker, true, {}}};
    auto first = shownCells();
    ASSERT_EQ(first.size(), 1u);
    list->items = {{QStringLiteral("iPhone"), std::nullopt, std::nullopt, {}}};
    auto second = shownCells();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(second[0]->label->text(), QStringLiteral("iPhone"));
    EXPECT_EQ(second[0]->iconView->image().assetName(), QStringLiteral("speaker"));
    EXPECT_FALSE(second[0]->checkedMarkView->isHidden());
}

TEST(AudioOutputTableViewControllerCellTest, CheckMarkAndTextColourFollowTheLook) {
    struct Case {
        Appearance look;
        const char* check;
        ui::Color text;
    };
    for (const Case& c : {Case{Appearance::os15, "audio_output_list_check", ui::Color::black()},
                          Case{Appearance::os16, "audio_output_list_check_os16", ui::Color::white(1)},
                          Case{Appearance::os27, "audio_output_list_check_os16", ui::Color::white(1)}}) {
        const auto cell = ui::make<Controller::Cell>(KitLook{c.look, false, false, {}});
        EXPECT_EQ(cell->checkedMarkView->image().assetName(), QString::fromLatin1(c.check));
        EXPECT_EQ(cell->label->textColor(), c.text);
        EXPECT_TRUE(cell->checkedMarkView->isHidden());
    }
}

}  // namespace
}  // namespace velkaro
