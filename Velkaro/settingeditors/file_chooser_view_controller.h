#pragma once

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/images/image.h"
#include "platform/ui/scrolling/table_view.h"

#include <functional>
#include <vector>

namespace velkaro {

// The popover list of a file page: one row per file (its name, a thumbnail where there is one) and any
// extra rows the page adds; it reports the chosen row and the page decides what follows.
class FileChooserViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    static const QString cellIdentifier;  // "MainCell"
    static constexpr double screenFraction = 0.66;
    static constexpr double thumbnailSize = 36;

    struct Item {
        QString title;
        QString url;  // empty for rows that are no file
        ui::Image image;
    };

    std::vector<Item> items;
    std::function<void(int row, const Item& item)> didSelect;

    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    // Presents the list as a popover from a 1 x 1 point at location in presenter's view.
    void presentFrom(ui::ViewController& presenter, ui::Point location);

    void loadView() override;
    void viewDidLoad() override;
    int numberOfRowsInSection(ui::TableView&, int section) override { return int(items.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;

private:
    std::shared_ptr<ui::TableView> tableView_;
};

}  // namespace velkaro
