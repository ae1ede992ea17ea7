#include "Velkaro/settingeditors/table_page.h"

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/table_view.h"

namespace velkaro {

ui::Color TablePage::groupedBackground() { return {242 / 255.0, 242 / 255.0, 247 / 255.0, 1}; }

std::shared_ptr<ui::TableView> TablePage::load(ui::ViewController& page) {
    page.ui::ViewController::loadView();
    const auto& view = page.view();
    view->setBackgroundColor(groupedBackground());
    auto table = ui::make<ui::TableView>(view->bounds(), ui::TableViewStyle::InsetGrouped);
    table->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    view->addSubview(table);
    return table;
}

void TablePage::serve(ui::ViewController& page, ui::TableView& table) {
    const auto self = page.shared_from_this();
    table.setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(self));
    table.setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(self));
}

void TablePage::layout(ui::ViewController& page, ui::TableView& table) { table.setFrame(page.view()->safeAreaLayoutFrame()); }

}  // namespace velkaro
