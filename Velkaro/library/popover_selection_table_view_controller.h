#pragma once

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/table_view.h"

#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// A small popover listing items (a "Title" text and an optional "Image" picture each) that reports the
// one tapped. The caller fills the items, decides what a choice does and dismisses the popover.
class PopoverSelectionTableViewController : public ui::ViewController,
                                            public ui::TableViewDataSource,
                                            public ui::TableViewDelegate {
public:
    static const QString titleKey;        // "Title"
    static const QString imageKey;        // "Image", a ui::Image
    static const QString cellIdentifier;  // "MainCell"
    static constexpr double screenFraction = 0.66;
    static constexpr double cornerRadius = 13;

    using Item = QVariantMap;

    std::vector<Item> items;
    std::function<void(const ui::IndexPath&, const Item&)> didSelect;

    // The table, made by buildTableView.
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    // Loads the view and puts the table in it, pinned to its edges.
    void buildTableView();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;

private:
    std::shared_ptr<ui::TableView> tableView_;
};

}  // namespace velkaro
