#pragma once

#include "platform/ui/bars/tab_bar.h"
#include "platform/ui/controllers/view_controller.h"

#include <memory>
#include <vector>

namespace velkaro {

// The tab bar around the library: a bar along the bottom on a phone, a rail down the side where the screen
// is wider than tall on a tablet or a Mac.
class MainTabBarController : public ui::ViewController, public ui::TabBarDelegate {
public:
    static constexpr double barHeight = 64;
    static constexpr double notchedBarHeight = 100;
    static const ui::Color railBackground;  // red 0.12, green 0.25, blue 0.3

    // Each controller with its tab; the first is selected.
    void setViewControllers(std::vector<std::shared_ptr<ui::ViewController>> controllers,
                            std::vector<std::shared_ptr<ui::TabBarItem>> items);
    std::shared_ptr<ui::ViewController> selectedViewController() const { return selected_; }
    void setSelectedViewController(const std::shared_ptr<ui::ViewController>& controller);
    const std::shared_ptr<ui::TabBar>& tabBar() const { return tabBar_; }
    bool isRail() const { return rail_; }

    void loadView() override;
    void viewDidLayoutSubviews() override;
    void tabBarDidSelectItem(ui::TabBar& tabBar, ui::TabBarItem& item) override;

protected:
    std::vector<std::shared_ptr<ui::ViewController>> childrenForAppearance() const override;

private:
    std::vector<std::shared_ptr<ui::ViewController>> controllers_;
    std::vector<std::shared_ptr<ui::TabBarItem>> items_;
    std::shared_ptr<ui::ViewController> selected_;
    std::shared_ptr<ui::TabBar> tabBar_;
    std::shared_ptr<ui::View> content_;
    bool rail_ = false;
};

}  // namespace velkaro
