#pragma once

#include "platform/ui/values/geometry.h"

#include <QString>

#include <memory>
#include <vector>

namespace ui {

class View;

// The edit menu over a selection: shown at a target rectangle in a view, with the standard actions the
// responder allows. Posts its will-show and will-hide notifications on the default centre.
class MenuController {
public:
    static inline const QString willShowMenuNotification = QStringLiteral("UIMenuControllerWillShowMenuNotification");
    static inline const QString willHideMenuNotification = QStringLiteral("UIMenuControllerWillHideMenuNotification");
    static inline const QString copyAction = QStringLiteral("copy:");
    static inline const QString deleteAction = QStringLiteral("delete:");

    static MenuController& shared();

    bool isMenuVisible() const { return visible_; }
    void setTargetRect(const Rect& rect, const std::shared_ptr<View>& view);
    Rect targetRect() const { return targetRect_; }
    std::shared_ptr<View> targetView() const { return targetView_.lock(); }
    // The actions it offers while shown.
    const std::vector<QString>& actions() const { return actions_; }
    void setActions(std::vector<QString> actions) { actions_ = std::move(actions); }
    void setMenuVisible(bool visible, bool animated = false);

private:
    MenuController() = default;
    bool visible_ = false;
    Rect targetRect_;
    std::weak_ptr<View> targetView_;
    std::vector<QString> actions_;
};

}  // namespace ui
