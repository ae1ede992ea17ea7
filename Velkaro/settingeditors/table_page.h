#pragma once

#include <memory>

namespace ui {
class TableView;
class ViewController;
}  // namespace ui

namespace velkaro {

// The pages that are one table: the view with the table filling it, the page serving the table.
struct TablePage {
    static std::shared_ptr<ui::TableView> load(ui::ViewController& page);
    // The page must be the table's data source and delegate.
    static void serve(ui::ViewController& page, ui::TableView& table);
};

}  // namespace velkaro
