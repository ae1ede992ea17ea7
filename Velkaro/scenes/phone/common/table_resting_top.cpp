#include "Velkaro/scenes/phone/common/table_resting_top.h"

namespace velkaro {

void TableRestingTop::scrollToTop(ui::TableView& table) {
    top_ = -table.adjustedContentInset().top;
    table.setContentOffset({0, *top_});
    // The safe area is worked out through the offset, so at the new offset the inset may come out a
    // rounding error apart; the list rests where the inset it then has puts it.
    if (const double settled = -table.adjustedContentInset().top; settled != *top_) {
        top_ = settled;
        table.setContentOffset({0, *top_});
    }
}

void TableRestingTop::keep(ui::TableView& table) {
    if (top_ && table.contentOffset().y == *top_ && -table.adjustedContentInset().top != *top_) scrollToTop(table);
}

}  // namespace velkaro
