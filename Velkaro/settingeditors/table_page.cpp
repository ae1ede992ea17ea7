#include "Velkaro/settingeditors/table_page.h"

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/table_view.h"

namespace velkaro {

std::shared_ptr<ui::TableView> TablePage::load(ui::ViewController& page) {
    page.ui::ViewController::loadView();
    const auto& view = page.view();
    auto table = ui::make<ui::TableView>(view->bounds(), ui::TableViewStyle::InsetGrouped);
    table->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    view->addSubview(table);
    return table;
}

void TablePage::serve(ui::ViewController& page, ui::TableView& table) {
    const auto self = page.shared_from_this();
    table.setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(self));
    table.setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(self));
}

}  // namespace velkaro
