#pragma once

#include <memory>

namespace ui {
class TableView;
}

namespace velkaro {

// Lets a tap on a row select it, as the table's own tap recogniser would on the phone.
void selectRowsOnTap(const std::shared_ptr<ui::TableView>& table);

}  // namespace velkaro
