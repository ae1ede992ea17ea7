/*
 * Shows a list of variant maps as a table in a rounded white panel and hands the tapped map to a
 * callback. The caller fills items, may set didSelect and calls buildTableView, which loads the
 * view and makes this controller both data source and delegate. From then on the table asks it for
 * rows, reading items afresh on each request.
 */
#include "Velkaro/library/popover_selection_table_view_controller.h"

#include "Velkaro/library/picture_row_cell.h"
#include "Velkaro/uikit/table_row_taps.h"
#include "platform/ui/values/device.h"

namespace velkaro {

const QString PopoverSelectionTableViewController::titleKey = QStringLiteral("Title");
const QString PopoverSelectionTableViewController::imageKey = QStringLiteral("Image");
const QString PopoverSelectionTableViewController::cellIdentifier = QStringLiteral("MainCell");

void PopoverSelectionTableViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setModalPresentationStyle(ui::ModalPresentationStyle::Custom);
    const ui::Size screen = ui::Device::current().screenSize();
    setPreferredContentSize({screen.width * screenFraction, screen.height * screenFraction});
}

void PopoverSelectionTableViewController::buildTableView() {
    // Asking for the view loads it, so viewDidLoad has set the popover's size before the table is
    // made.
    const auto& root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    root->layer()->setCornerRadius(cornerRadius);
    // Without clipping, the table's square corners would show outside the rounded ones.
    root->setClipsToBounds(true);
    tableView_ = ui::make<ui::TableView>(root->bounds());
    // shared_from_this needs the controller to be owned by a shared_ptr already, so this can't run
    // from a constructor.
    auto self = std::static_pointer_cast<PopoverSelectionTableViewController>(shared_from_this());
    tableView_->setDataSource(self);
    tableView_->setTableDelegate(self);
    tableView_->registerCell(cellIdentifier, [](const QString& identifier) { return ui::make<PictureRowCell>(identifier); });
    tableView_->setBackgroundColor(ui::Color::clear());
    selectRowsOnTap(tableView_);
    root->addSubview(tableView_);
}

void PopoverSelectionTableViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // A layout may come before buildTableView, when there is no table yet.
    if (tableView_) tableView_->setFrame(view()->bounds());
}

int PopoverSelectionTableViewController::numberOfRowsInSection(ui::TableView&, int) { return int(items.size()); }

std::shared_ptr<ui::TableViewCell> PopoverSelectionTableViewController::cellForRow(ui::TableView& table,
                                                                                 const ui::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(cellIdentifier, indexPath);
    const auto row = std::dynamic_pointer_cast<PictureRowCell>(cell);
    // An index outside items gives back the dequeued cell unfilled instead of reading past the
    // end.
    if (!row || indexPath.row() < 0 || std::size_t(indexPath.row()) >= items.size()) return cell;
    const Item& item = items[std::size_t(indexPath.row())];
    const QVariant title = item.value(titleKey);
    const QVariant image = item.value(imageKey);
    // The exact types are checked because QVariant converts freely: a title of 7 would turn into
    // "7" through toString, but here gives an empty text.
    row->show(title.typeId() == QMetaType::QString ? title.toString() : QString(),
              image.metaType() == QMetaType::fromType<ui::Image>() ? image.value<ui::Image>() : ui::Image());
    return cell;
}

void PopoverSelectionTableViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    cell.setBackgroundColor(ui::Color::clear());
}

void PopoverSelectionTableViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    if (didSelect && indexPath.row() >= 0 && std::size_t(indexPath.row()) < items.size()) {
        didSelect(indexPath, items[std::size_t(indexPath.row())]);
    }
    // Runs with or without a callback, so no row stays highlighted after a tap.
    table.deselectRow(indexPath, true);
}

}  // namespace velkaro
