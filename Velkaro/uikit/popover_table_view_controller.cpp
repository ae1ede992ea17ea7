/*
 * Shows popover items as a fixed, non-scrolling table whose preferred size is worked out from the
 * items. Loading the view registers a cell class for each item, connects the table to this
 * controller and publishes the size; the table then asks for rows, which are dequeued by the
 * item's identifier and filled by the item.
 */
#include "Velkaro/uikit/popover_table_view_controller.h"

#include "platform/ui/layers/make.h"
#include "platform/foundation/weak_pointer.h"

#include <algorithm>

namespace velkaro {

PopoverTableViewController::PopoverTableViewController(std::vector<std::shared_ptr<const PopoverCellConfiguration>> items)
    : items(std::move(items)) {}

ui::Size PopoverTableViewController::preferredContentSizeForItems() const {
    double widest = 0;
    // Each width() call builds and fills a temporary cell, so the cost grows with the item count.
    for (const auto& item : items) widest = std::max(widest, item->width());
    return {widest + contentInset.left + contentInset.right,
            static_cast<double>(items.size()) * defaultRowHeight - 1 + contentInset.top + contentInset.bottom};
}

void PopoverTableViewController::loadView() { setView(ui::make<ui::TableView>()); }

void PopoverTableViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    auto table = tableView();
    // Items sharing a class register the same identifier again with the same factory.
    for (const auto& item : items) {
        const PopoverCellResuable& cellClass = item->resuable();
        if (cellClass.nib) table->registerCell(cellClass.reuseIdentifier, [make = cellClass.nib](const QString&) { return make(); });
        else table->registerCell(cellClass.reuseIdentifier);
    }
    table->setBackgroundColor(ui::Color::clear());
    table->setRowHeight(defaultRowHeight);
    table->setScrollEnabled(false);
    // shared_from_this() needs the controller to be owned by a shared pointer before its view
    // loads.
    table->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
    table->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
    // Measured once at load; items changed later need the size set again.
    setPreferredContentSize(preferredContentSizeForItems());
}

int PopoverTableViewController::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(items.size()); }

std::shared_ptr<ui::TableViewCell> PopoverTableViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const auto& item = items.at(static_cast<std::size_t>(indexPath.row()));
    auto cell = table.dequeueReusableCell(item->resuable().reuseIdentifier, indexPath);
    // A dequeued cell may still show another item, so it is filled on each request.
    item->config(*cell);
    return cell;
}

void PopoverTableViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath& indexPath) {
    // With no selected index this clears the flag, which also resets a reused cell.
    cell.setSelected(selectedItemIndex && *selectedItemIndex == indexPath.row());
}

void PopoverTableViewController::didSelectRow(ui::TableView&, const ui::IndexPath& indexPath) {
    foundation::ifLive(delegate, [&](auto& receiver) { receiver.popoverTableViewDidSelectItem(*this, indexPath.row()); });
}

}  // namespace velkaro
