/*
 * Checks the popover by calling its data source and delegate methods directly, with no window or
 * real taps. One test follows items into cells and a tap back out to the callback; the other
 * covers the empty list and the size taken from the device's screen.
 */
#include "Velkaro/library/popover_selection_table_view_controller.h"

#include "Velkaro/library/picture_row_cell.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using Popover = PopoverSelectionTableViewController;

// The extra "URL" entry is one the popover never reads; it shows that the callback gets the whole
// map and not just the displayed values. A null picture leaves the image key out altogether.
Popover::Item item(const QString& title, const ui::Image& picture = {}) {
    Popover::Item made{{Popover::titleKey, title}, {QStringLiteral("URL"), QStringLiteral("file:///") + title}};
    if (!picture.isNull()) made[Popover::imageKey] = QVariant::fromValue(picture);
    return made;
}

// Gives null when the cell is of another kind, and needs buildTableView first, since it
// dereferences the table.
std::shared_ptr<PictureRowCell> rowAt(Popover& popover, int row) {
    return std::dynamic_pointer_cast<PictureRowCell>(popover.cellForRow(*popover.tableView(), ui::IndexPath::forRow(row, 0)));
}

TEST(PopoverSelectionTest, RowsShowTitlesAndPicturesAndATapReportsTheWholeItem) {
    auto popover = ui::make<Popover>();
    const ui::Image picture = ui::Image::drawn({4, 4}, 1, true, [](QPainter&) {});
    // The third item holds a number as title and a string as image, the wrong type for both keys.
    popover->items = {item("poster.png", picture), item("notes.txt"), {{Popover::titleKey, 7}, {Popover::imageKey, "x"}}};
    popover->buildTableView();
    ASSERT_TRUE(popover->tableView());
    EXPECT_EQ(popover->numberOfRowsInSection(*popover->tableView(), 0), 3);

    const auto first = rowAt(*popover, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLabel()->text(), "poster.png");
    EXPECT_FALSE(first->pictureView()->isHidden());
    // A reused row that showed a picture shows none for an item without one; values of other kinds are ignored.
    first->prepareForReuse();
    const auto second = rowAt(*popover, 1);
    EXPECT_EQ(second->titleLabel()->text(), "notes.txt");
    EXPECT_TRUE(second->pictureView()->isHidden());
    const auto third = rowAt(*popover, 2);
    EXPECT_TRUE(third->titleLabel()->text().isEmpty());
    EXPECT_TRUE(third->pictureView()->isHidden());

    // Without an action a tap only deselects.
    popover->didSelectRow(*popover->tableView(), ui::IndexPath::forRow(1, 0));
    std::vector<QString> chosen;
    // Joins the row number and the URL, so one comparison covers both callback arguments.
    popover->didSelect = [&](const ui::IndexPath& path, const Popover::Item& picked) {
        chosen.push_back(QString::number(path.row()) + picked.value(QStringLiteral("URL")).toString());
    };
    popover->didSelectRow(*popover->tableView(), ui::IndexPath::forRow(1, 0));
    EXPECT_EQ(chosen, std::vector<QString>{"1file:///notes.txt"});
    // The tapped row must not stay selected once the callback has run.
    EXPECT_FALSE(popover->tableView()->indexPathForSelectedRow());
}

TEST(PopoverSelectionTest, AnEmptyListIsAnEmptyTableAndTheSizeIsTwoThirdsOfTheScreen) {
    ui::ScopedDevice tablet(ui::Device::profileFor(QStringLiteral("iPad13,8")));
    ui::DeviceProfile profile = ui::Device::current().profile();
    profile.nativeSize = {2048, 2732};
    profile.scale = 2;
    // The profile has to be in place before buildTableView, because viewDidLoad reads the screen
    // size just once.
    ui::Device::current().setProfile(profile);
    auto popover = ui::make<Popover>();
    popover->buildTableView();
    EXPECT_EQ(popover->numberOfRowsInSection(*popover->tableView(), 0), 0);
    EXPECT_EQ(popover->modalPresentationStyle(), ui::ModalPresentationStyle::Custom);
    // 2048 / 2 = 1024 points wide, times 0.66 is 675.84; 2732 / 2 = 1366 high gives 901.56.
    EXPECT_NEAR(popover->preferredContentSize().width, 675.84, 1e-9);
    EXPECT_NEAR(popover->preferredContentSize().height, 901.56, 1e-9);
}

}  // namespace
}  // namespace velkaro
