#pragma once

#include "Velkaro/uikit/popover_rows.h"

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/table_view.h"

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class PopoverTableViewController;

class PopoverTableViewControllerDelegate {
public:
    virtual ~PopoverTableViewControllerDelegate() = default;
    virtual void popoverTableViewDidSelectItem(PopoverTableViewController& controller, int index) = 0;
};

// A list shown in a popover: one row per item, each in the cell class its item picks, sized to
// the widest item and the row count.
class PopoverTableViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    static constexpr double defaultRowHeight = 40;

    explicit PopoverTableViewController(std::vector<std::shared_ptr<const PopoverCellConfiguration>> items = {});

    std::vector<std::shared_ptr<const PopoverCellConfiguration>> items;
    double rowHeight = defaultRowHeight;
    std::optional<int> selectedItemIndex;
    std::weak_ptr<PopoverTableViewControllerDelegate> delegate;
    ui::EdgeInsets contentInset{0, 8, 0, 8};

    std::shared_ptr<ui::TableView> tableView() { return std::dynamic_pointer_cast<ui::TableView>(view()); }
    // Widest item plus the side insets by the rows' height less one point plus the top and bottom insets.
    ui::Size preferredContentSizeForItems() const;

    void loadView() override;
    void viewDidLoad() override;

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    // The row of selectedItemIndex shows selected, whatever the table's own selection.
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath& indexPath) override;
    void didSelectRow(ui::TableView&, const ui::IndexPath& indexPath) override;
};

}  // namespace velkaro
