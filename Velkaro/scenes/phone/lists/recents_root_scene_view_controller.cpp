/*
 * Runs the table that the phone lists share: it builds the table, makes itself the data source and
 * delegate, places the list at its start and styles rows as they appear. Records come in through
 * setDataList, and the table then asks for them through the data source methods, which a derived
 * list can override. Colours and texts come from the look source, which has to be set before the
 * view loads because loading already reads it. Scrolling that depends on finished row counts or
 * sizes is queued on the main queue.
 */
#include "Velkaro/scenes/phone/lists/recents_root_scene_view_controller.h"

#include "Velkaro/model/language.h"
#include "Velkaro/scenes/phone/lists/recents_scene_cell.h"
#include "Velkaro/uikit/table_row_taps.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

// The button's handler keeps a weak pointer, so a button that outlives the list does not keep it
// alive. shared_from_this needs the controller to be owned by a shared_ptr already, which rules
// out calling this from a constructor.
std::shared_ptr<ui::BarButtonItem> RecentsRootSceneViewController::editButton() {
    const std::weak_ptr<RecentsRootSceneViewController> weak = std::static_pointer_cast<RecentsRootSceneViewController>(shared_from_this());
    return ui::BarButtonItem::withTitle(look().language().edit(), ui::BarButtonItemStyle::Plain,
                                        foundation::guard(weak, [](RecentsRootSceneViewController& list, ui::BarButtonItem&) { list.editPressed(); }));
}

// Creates the table, so derived lists must call this before they register cells or set a table
// header.
void RecentsRootSceneViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    tableView = ui::make<ui::TableView>();
    view()->addSubview(tableView);
    pinEdgesToSuperview(tableView);
    // Replaces a separator colour set before loading, so a derived list has to set its own
    // afterwards.
    separatorColor = (calibrated(ui::Color::white(0.0, 0.1)));
    const auto self = std::static_pointer_cast<RecentsRootSceneViewController>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    selectRowsOnTap(tableView);
    ui::navigationItem(*this)->setRightBarButtonItem(editButton());
}

// Before the view loads the records are just stored, and the table reads them when it first asks
// for rows. Later calls reload at once.
void RecentsRootSceneViewController::setDataList(std::vector<RecentsCue::RecentsData> records) {
    dataList_ = std::move(records);
    if (tableView) tableView->reloadData();
}

void RecentsRootSceneViewController::viewWillAppear(bool animated) {
    // Each appearance places the list at its start again, here and once more in viewDidAppear, so
    // a scroll position left by the user is not kept.
    ui::ViewController::viewWillAppear(animated);
    scrollToStart();
}

void RecentsRootSceneViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    scrollToStart();
}

void RecentsRootSceneViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    // Layout can run before the table exists, hence the test. The base layout comes first, so the
    // table is handed over after it.
    if (tableView) restingTop_.keep(*tableView);
}

// A normal list goes back to its resting top. A minimized one scrolls to its first row and one
// point further, which takes a row to exist.
void RecentsRootSceneViewController::scrollToTop() {
    if (!tableView) return;
    if (!isMinimizedTop) {
        restingTop_.scrollToTop(*tableView);
        return;
    }
    if (numberOfSections(*tableView) < 1 || numberOfRowsInSection(*tableView, 0) < 1) return;
    // The line above asked the data source, this one asks the table for the counts it last loaded.
    // They differ when records came without a reload, and the table then has to catch up before it
    // can scroll to a row.
    if (tableView->numberOfSections() < 1 || tableView->numberOfRowsInSection(0) == 0) tableView->reloadData();
    foundation::DispatchQueue::main().asyncAfter(0, foundation::guard(tableView, [](ui::TableView& table) {
        // Checked again because the records can change between queuing this block and running it.
        if (table.numberOfSections() < 1 || table.numberOfRowsInSection(0) == 0) return;
        table.scrollToRow({0, 0}, ui::TableViewScrollPosition::Top, false);
        const ui::Point offset = table.contentOffset();
        // Moves one point past the row's top: an offset of -100 becomes -99.
        table.setContentOffset({offset.x, offset.y + 1});
    }), lifetime());
}

void RecentsRootSceneViewController::scrollToBottom() {
    foundation::DispatchQueue::main().asyncAfter(0, foundation::guard(tableView, [](ui::TableView& table) {
        // Brings the content size up to date first, since the offset below is worked out from it.
        table.layoutIfNeeded();
        const ui::EdgeInsets inset = table.adjustedContentInset();
        // With 1000 of content, a table 600 high and a bottom inset of 80, the offset is 480. With
        // 300 of content the sum is -220, and a top inset of 100 raises it to -100, so a short
        // list rests at its top and is not pushed down.
        const double y = std::max(table.contentSize().height - table.bounds().size.height + inset.bottom, -inset.top);
        table.setContentOffset({0, y});
    }), lifetime());
}

std::shared_ptr<ui::TableViewCell> RecentsRootSceneViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(defaultCellName, indexPath);
    // Reused cells may carry sizes from an earlier look, so both are handed over at each request.
    // Cells of another type go back unchanged, and the record itself is not filled in here.
    if (const auto row = std::dynamic_pointer_cast<RecentsSceneCell>(cell)) {
        row->titleFontSize = titleFontSize;
        row->subtitleFontSize = subtitleFontSize;
        row->applyFontSizes();
    }
    return cell;
}

void RecentsRootSceneViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    cell.setBackgroundColor(ui::Color::clear());
    cell.setSeparatorColor(separatorColor);
    auto selected = ui::make<ui::View>();
    // The highlight is worked out at each display, so a change of mode reaches a reused cell when
    // it is next shown.
    selected->setBackgroundColor(calibrated(ui::Color::white(look().isDark() ? 0.15 : 0.9)));
    cell.setSelectedBackgroundView(std::move(selected));
}

void RecentsRootSceneViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    // The highlight is cleared before the callback, which gets no row: whoever sets didSelect
    // learns that a row was tapped, not which one.
    table.deselectRow(indexPath, true);
    if (didSelect) didSelect();
}

void RecentsRootSceneViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    if (!didChangeStatusColorCallback) return;
    if (look().isDark()) {
        didChangeStatusColorCallback(ui::Color::black());
        return;
    }
    const auto navigation = navigationController();
    // At rest under a bar the offset is minus the bar's height. With a bar of 44, offsets up to
    // -44 give pure white and -43 already gives the 0.97 grey. Without a navigation controller the
    // border is 0.
    const double threshold = navigation ? -navigation->navigationBar()->frame().size.height : 0;
    didChangeStatusColorCallback(scrollView.contentOffset().y <= threshold ? ui::Color::whiteColor() : ui::Color::white(0.97));
}

}  // namespace velkaro
