/*
 * Shows one of several controllers at a time next to a tab bar. A tapped item is turned into its
 * index, the controller at that index becomes the selected one, and the selection swaps the child
 * and its view and marks the item in the bar. Controllers and items belong together by position
 * alone, so both lists need the same order. Layout places the bar at the bottom or as a rail on
 * the left and gives the content the rest.
 */
#include "Velkaro/library/main_tab_bar_controller.h"

#include "Velkaro/cues/device_family.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/values/device.h"

#include <algorithm>

namespace velkaro {

const ui::Color MainTabBarController::railBackground = ui::Color(0.12, 0.25, 0.3, 1);

void MainTabBarController::loadView() {
    auto root = makeControllerView(ui::Rect({}, ui::Device::current().screenSize()));
    setView(root);
    content_ = ui::make<ui::View>(root->bounds());
    content_->setClipsToBounds(true);
    root->addSubview(content_);
    tabBar_ = ui::make<ui::TabBar>();
    tabBar_->setClipsToBounds(true);
    tabBar_->setBarStyle(ui::BarStyle::Black);
    // shared_from_this() needs a controller that a shared_ptr already owns when its view loads.
    tabBar_->setDelegate(std::static_pointer_cast<MainTabBarController>(shared_from_this()));
    root->addSubview(tabBar_);
}

void MainTabBarController::setViewControllers(std::vector<std::shared_ptr<ui::ViewController>> controllers,
                                              std::vector<std::shared_ptr<ui::TabBarItem>> items) {
    controllers_ = std::move(controllers);
    items_ = std::move(items);
    // Makes sure that loadView() has run, since the tab bar doesn't exist before it.
    view();
    tabBar_->setItems(items_);
    setSelectedViewController(controllers_.empty() ? nullptr : controllers_.front());
}

void MainTabBarController::setSelectedViewController(const std::shared_ptr<ui::ViewController>& controller) {
    const auto position = std::find(controllers_.begin(), controllers_.end(), controller);
    // A controller outside the list, or the one already shown, changes nothing, so a second tap on
    // the current tab leaves its view in place.
    if (position == controllers_.end() || controller == selected_) return;
    view();
    if (selected_) {
        // The old child is told first, then loses its view, then its parent. The new one goes the
        // other way: parent, view, and the notice last.
        selected_->willMoveToParent(nullptr);
        selected_->view()->removeFromSuperview();
        selected_->removeFromParent();
    }
    selected_ = controller;
    addChild(controller);
    controller->view()->setFrame(content_->bounds());
    content_->addSubview(controller->view());
    controller->didMoveToParent(shared_from_this());
    const auto index = std::size_t(position - controllers_.begin());
    // A controller without an item at its index is still shown; the bar's mark just doesn't move.
    if (index < items_.size()) tabBar_->setSelectedItem(items_[index]);
    view()->setNeedsLayout();
}

std::vector<std::shared_ptr<ui::ViewController>> MainTabBarController::childrenForAppearance() const {
    if (!selected_) return {};
    return {selected_};
}

void MainTabBarController::tabBarDidSelectItem(ui::TabBar&, ui::TabBarItem& item) {
    const auto match = std::find_if(items_.begin(), items_.end(), [&](const auto& candidate) { return candidate.get() == &item; });
    // An unknown item gives the number of items as its index: with three items and three
    // controllers that is 3, which the bound below rejects.
    const auto index = std::size_t(match - items_.begin());
    if (index < controllers_.size()) setSelectedViewController(controllers_[index]);
}

void MainTabBarController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    const auto root = view();
    const ui::Rect bounds = root->bounds();
    // The rail needs a device other than a phone and a view wider than tall: 1024 by 768 gets it,
    // while 768 by 1024 or a square keeps the bottom bar.
    rail_ = ui::Device::current().idiom() != ui::UserInterfaceIdiom::Phone && bounds.width() > bounds.height();
    if (rail_) {
        root->setBackgroundColor(railBackground);
        tabBar_->setBarTintColor(std::nullopt);
        tabBar_->setAxis(ui::TabBar::Axis::Vertical);
        tabBar_->setFrame({0, 0, ui::TabBar::railWidth, bounds.height()});
        content_->setFrame({ui::TabBar::railWidth, 0, bounds.width() - ui::TabBar::railWidth - root->safeAreaInsets().right,
                            bounds.height()});
    } else {
        root->setBackgroundColor(std::nullopt);
        tabBar_->setAxis(ui::TabBar::Axis::Horizontal);
        // The bar's height is taken off the content below, so the two never overlap.
        const double height = DeviceFamily().isIphoneX() ? notchedBarHeight : barHeight;
        tabBar_->setFrame({0, bounds.height() - height, bounds.width(), height});
        content_->setFrame({0, 0, bounds.width(), bounds.height() - height});
    }
    // Follows the content's new frame, because the child's view is sized from it by hand.
    if (selected_) selected_->view()->setFrame(content_->bounds());
}

}  // namespace velkaro
