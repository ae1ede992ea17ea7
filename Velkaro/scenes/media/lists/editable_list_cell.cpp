/*
 * Sets the swipe titles' colour at each layout, after the base class's own layout.
 */
#include "Velkaro/scenes/media/lists/editable_list_cell.h"

namespace velkaro {

void EditableListCell::layoutSubviews() {
    SeriesImageCell::layoutSubviews();
    if (!actionsView()) return;
    for (const auto& title : actionsView()->titleLabels()) title->setTextColor(swipeTitleColor);
}

}  // namespace velkaro
