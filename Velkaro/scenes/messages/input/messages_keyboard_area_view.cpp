/*
 * Lets touches on its own empty ground fall through while its subviews keep theirs.
 */
#include "Velkaro/scenes/messages/input/messages_keyboard_area_view.h"

namespace velkaro {

std::shared_ptr<ui::View> MessagesKeyboardAreaView::hitTest(ui::Point point, const ui::Event* event) {
    auto hit = ui::View::hitTest(point, event);
    return hit.get() == this ? nullptr : hit;
}

}  // namespace velkaro
