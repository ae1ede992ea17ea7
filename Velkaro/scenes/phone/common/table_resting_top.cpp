#include "Velkaro/scenes/phone/common/table_resting_top.h"

namespace velkaro {

void TableRestingTop::scrollToTop(ui::TableView& table) {
    top_ = -table.adjustedContentInset().top;
    table.setContentOffset({0, *top_});
}

void TableRestingTop::keep(ui::TableView& table) {
    if (top_ && table.contentOffset().y == *top_ && -table.adjustedContentInset().top != *top_) scrollToTop(table);
}

}  // namespace velkaro
