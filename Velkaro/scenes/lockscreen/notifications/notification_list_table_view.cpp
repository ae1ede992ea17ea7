/*
 * Adds a hook after layout and a touch-free bottom strip to a table.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_list_table_view.h"

namespace velkaro {

void NotificationListTableView::layoutSubviews() {
    ui::TableView::layoutSubviews();
    // Called after the base class has laid out, so the hook sees the cells in their new places.
    if (didLayOutCells) didLayOutCells();
}

bool NotificationListTableView::pointInside(ui::Point point, const ui::Event* event) const {
    if (!ui::TableView::pointInside(point, event)) return false;
    const auto holder = superview();
    if (!holder) return true;
    const ui::Point inHolder = convertPoint(point, holder.get());
    // Measured in the superview, since the table's own coordinates scroll. With a frame bottom of
    // 800 and 100 untouched points, y 699 is taken and 700 passes through.
    return frame().maxY() - untouchedBottom > inHolder.y;
}

}  // namespace velkaro
