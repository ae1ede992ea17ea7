#include "platform/ui/controls/menu_controller.h"

#include "platform/foundation/notification_center.h"

namespace ui {

MenuController& MenuController::shared() {
    static MenuController menu;
    return menu;
}

void MenuController::setTargetRect(const Rect& rect, const std::shared_ptr<View>& view) {
    targetRect_ = rect;
    targetView_ = view;
}

void MenuController::setMenuVisible(bool visible, bool) {
    if (visible == visible_) return;
    // Told before the change, so an observer can still move the menu or read the selection.
    foundation::NotificationCenter::defaultCenter().post(visible ? willShowMenuNotification : willHideMenuNotification, this);
    visible_ = visible;
}

}  // namespace ui
