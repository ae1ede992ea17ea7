#pragma once

#include "Velkaro/scenes/phone/common/phone_tab_bar.h"
#include "platform/ui/controllers/view_controller.h"

#include <memory>
#include <vector>

namespace velkaro {

// The phone app's five pages under its tab bar, of which one shows. The bar is scenery: a finger on a
// tab selects nothing; the scene chooses the page.
class PhoneTabBarController : public ui::ViewController, public ui::TabBarDelegate {
public:
    static constexpr int pageCount = 5;

    // The five pages in tab order, their tabs titled in the look's language.
    void setPages(std::vector<std::shared_ptr<ui::ViewController>> pages, const ScreenLook& look, const PhoneTabBarStyle& style);
    const std::vector<std::shared_ptr<ui::ViewController>>& pages() const { return pages_; }
    const std::shared_ptr<ui::TabBar>& tabBar() const { return tabBar_; }

    int selectedIndex() const { return selected_; }
    const std::shared_ptr<ui::ViewController>& selectedPage() const { return pages_.at(static_cast<std::size_t>(selected_)); }
    void setSelectedIndex(int index);
    // The app comes to a page from another one: that one is selected first, then the page.
    void selectPage(PhoneTab page, PhoneTab comingFrom);
    std::shared_ptr<ui::TabBarItem> item(PhoneTab tab) const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void tabBarDidSelectItem(ui::TabBar& tabBar, ui::TabBarItem& item) override;

private:
    void showSelectedPage();

    std::shared_ptr<ui::TabBar> tabBar_;
    std::vector<std::shared_ptr<ui::ViewController>> pages_;
    int selected_ = 0;
};

}  // namespace velkaro
