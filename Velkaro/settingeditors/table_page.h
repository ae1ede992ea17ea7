#pragma once

#include "platform/ui/values/color.h"

#include <memory>

namespace ui {
class TableView;
class ViewController;
}  // namespace ui

namespace velkaro {

// The pages that are one table: the view with the table filling it, the page serving the table.
struct TablePage {
    // The grouped lists' background, also behind every editor page.
    static ui::Color groupedBackground();
    static std::shared_ptr<ui::TableView> load(ui::ViewController& page);
    // The page must be the table's data source and delegate.
    static void serve(ui::ViewController& page, ui::TableView& table);
    // The table within the page's safe area: below the navigation bar, above the home indicator.
    static void layout(ui::ViewController& page, ui::TableView& table);
};

}  // namespace velkaro
