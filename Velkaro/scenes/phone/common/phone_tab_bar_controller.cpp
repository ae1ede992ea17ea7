/*
 * Holds a set of page controllers under one tab bar and keeps the selected page's view, and no
 * other page's, in the view tree. Installing pages takes the old ones out, builds new tabs and
 * selects the first; later changes go through setSelectedIndex, which moves the bar's selection
 * and swaps the views. Frames are not set during the swap but in the layout pass it asks for.
 */
#include "Velkaro/scenes/phone/common/phone_tab_bar_controller.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/views/view.h"

namespace velkaro {

void PhoneTabBarController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    tabBar_ = ui::make<ui::TabBar>();
    view()->addSubview(tabBar_);
    tabBar_->setDelegate(std::dynamic_pointer_cast<ui::TabBarDelegate>(shared_from_this()));
}

void PhoneTabBarController::setPages(std::vector<std::shared_ptr<ui::ViewController>> pages, const ScreenLook& look,
                                     const PhoneTabBarStyle& style) {
    // Loading the view runs viewDidLoad, which creates tabBar_; without it the setItems call below
    // would have no bar.
    loadViewIfNeeded();
    for (const auto& page : pages_) {
        if (const auto shown = page->viewIfLoaded()) shown->removeFromSuperview();
        page->removeFromParent();
    }
    pages_ = std::move(pages);
    auto items = makePhoneTabItems(look, look.language(), style);
    for (std::size_t position = 0; position < pages_.size() && position < items.size(); ++position) {
        pages_[position]->setTitle(items[position]->title());
        addChild(pages_[position]);
        pages_[position]->didMoveToParent(shared_from_this());
    }
    // The items go on before the selection, because setSelectedIndex looks its tab up in them.
    tabBar_->setItems(std::move(items));
    setSelectedIndex(0);
}

std::shared_ptr<ui::TabBarItem> PhoneTabBarController::item(PhoneTab tab) const {
    const auto position = static_cast<std::size_t>(tab);
    return position < tabBar_->items().size() ? tabBar_->items()[position] : nullptr;
}

void PhoneTabBarController::setSelectedIndex(int index) {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return;
    selected_ = index;
    tabBar_->setSelectedItem(tabBar_->items()[static_cast<std::size_t>(index)]);
    showSelectedPage();
}

// selectPage(keypad, recents) goes through index 1 and then 3, so the page left behind has its
// view loaded and inserted before it is taken out again.
void PhoneTabBarController::selectPage(PhoneTab page, PhoneTab comingFrom) {
    setSelectedIndex(static_cast<int>(comingFrom));
    setSelectedIndex(static_cast<int>(page));
}

void PhoneTabBarController::showSelectedPage() {
    for (std::size_t position = 0; position < pages_.size(); ++position) {
        const auto& page = pages_[position];
        if (static_cast<int>(position) == selected_) {
            // Index 0 puts the page behind the tab bar. Asking for view() loads it if needed,
            // while the other pages are touched only if loaded already.
            view()->insertSubview(page->view(), 0);
        } else if (const auto shown = page->viewIfLoaded()) {
            shown->removeFromSuperview();
        }
    }
    view()->setNeedsLayout();
}

void PhoneTabBarController::tabBarDidSelectItem(ui::TabBar& bar, ui::TabBarItem&) {
    // Every request to change the page is refused.
    bar.setSelectedItem(bar.items()[static_cast<std::size_t>(selected_)]);
}

void PhoneTabBarController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    // A set-up away from the window laid the bar out without the home indicator's inset.
    view()->setNeedsLayout();
}

void PhoneTabBarController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    // The bar grows by the bottom inset: with an inset of 34 the bar is 34 taller and the page 34
    // shorter.
    const double barHeight = ui::TabBar::barHeight + view()->safeAreaInsets().bottom;
    tabBar_->setFrame({0, bounds.size.height - barHeight, bounds.size.width, barHeight});
    if (!pages_.empty())
        if (const auto shown = selectedPage()->viewIfLoaded()) shown->setFrame({0, 0, bounds.size.width, bounds.size.height - barHeight});
}

}  // namespace velkaro
