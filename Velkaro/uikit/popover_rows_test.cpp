/*
 * Checks that row models fill and measure only cells of their own class, and that the list
 * controller turns its items into a size, cells, a selected row and a selection callback. The list
 * test loads the view first, because the preferred size and the table's wiring are set up then,
 * and lays the table out before asking for cells.
 */
#include "Velkaro/uikit/popover_table_view_controller.h"

#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// An item whose cell class has no layout.
struct Unbuilt : PopoverCellConfiguration {
    const PopoverCellResuable& resuable() const override {
        // The null factory makes an empty std::function, which tests false; width() returns 0 on
        // that before it builds anything.
        static const PopoverCellResuable cellClass{"Unbuilt", nullptr};
        return cellClass;
    }
    void config(ui::TableViewCell&) const override {}
};

TEST(PopoverRowsTest, ModelsFillOnlyTheirOwnCellsAndMeasureThem) {
    EXPECT_EQ(PopoverNormalCell::resuable().reuseIdentifier, "PopoverNormalCell");
    EXPECT_EQ(PopoverPureTitleCell::resuable().reuseIdentifier, "PopoverPureTitleCell");

    auto titleCell = ui::make<PopoverPureTitleCell>();
    auto normalCell = ui::make<PopoverNormalCell>();
    const PureTitleModel title("Speaker");
    const NormalModel normal("no_such_icon", "AirPods");
    // Each model is handed the other's cell first, while both cells are still blank, so any text
    // found afterwards would have come from the wrong model.
    title.config(*normalCell);
    normal.config(*titleCell);
    EXPECT_TRUE(titleCell->titleLabel.lock()->text().isEmpty());
    EXPECT_TRUE(normalCell->descriptionLabel.lock()->text().isEmpty());

    normal.config(*normalCell);
    EXPECT_EQ(normalCell->descriptionLabel.lock()->text(), "AirPods");
    EXPECT_EQ(normalCell->descriptionLabel.lock()->textColor(), PopoverCellConfiguration::defaultTintColor());
    EXPECT_TRUE(normalCell->iconImageView.lock()->image().isNull());

    // Compared with each other and not with fixed numbers, since the text widths depend on the
    // font.
    EXPECT_GT(PureTitleModel("A much longer title").width(), title.width());
    EXPECT_GT(title.width(), 0);
    EXPECT_EQ(Unbuilt().width(), 0);
}

class Chooser : public PopoverTableViewControllerDelegate {
public:
    std::vector<int> chosen;
    void popoverTableViewDidSelectItem(PopoverTableViewController&, int index) override { chosen.push_back(index); }
};

TEST(PopoverTableViewControllerTest, SizedByItsItemsAndReportsSelection) {
    auto list = ui::make<PopoverTableViewController>(std::vector<std::shared_ptr<const PopoverCellConfiguration>>{
        std::make_shared<PureTitleModel>("iPhone"), std::make_shared<NormalModel>("x", "Speaker"),
        std::make_shared<PureTitleModel>("A very long audio route")});
    list->selectedItemIndex = 1;
    auto chooser = std::make_shared<Chooser>();
    // The list holds its delegate weakly; the local pointer keeps the chooser alive until the
    // callback.
    list->delegate = chooser;
    list->loadViewIfNeeded();
    const double widest = list->items[2]->width();
    // The side insets add 8 + 8 = 16, and three rows of 40 less one point make 119.
    EXPECT_EQ(list->preferredContentSize(), ui::Size(widest + 16, 3 * 40 - 1));
    auto table = list->tableView();
    table->setFrame({0, 0, list->preferredContentSize().width, list->preferredContentSize().height});
    table->layoutIfNeeded();
    ASSERT_EQ(table->numberOfRowsInSection(0), 3);
    EXPECT_NE(std::dynamic_pointer_cast<PopoverNormalCell>(table->cellForRow(ui::IndexPath::forRow(1, 0))), nullptr);
    EXPECT_TRUE(table->cellForRow(ui::IndexPath::forRow(1, 0))->isSelected());
    EXPECT_FALSE(table->cellForRow(ui::IndexPath::forRow(0, 0))->isSelected());
    // Called directly, so this covers the forwarding to the delegate and not the table's touch
    // handling.
    list->didSelectRow(*table, ui::IndexPath::forRow(2, 0));
    EXPECT_EQ(chooser->chosen, std::vector<int>{2});
    EXPECT_FALSE(table->isScrollEnabled());
}

}  // namespace
}  // namespace velkaro
