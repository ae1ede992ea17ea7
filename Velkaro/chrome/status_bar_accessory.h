#pragma once

#include <memory>

namespace ui {
class View;
}  // namespace ui

namespace velkaro {

class ScenePlayerStatusBarView;

// A screen's view that its host laid into the imitated status bar, lined up with the bar's own parts.
struct StatusBarAccessory {
    // The bar that holds the view; none while it sits elsewhere or nowhere.
    static std::shared_ptr<ScenePlayerStatusBarView> holder(const ui::View& accessory);
    // The bar's signal bars and battery, which an accessory lines up under.
    static std::shared_ptr<ui::View> signalOf(const ScenePlayerStatusBarView& bar);
    static std::shared_ptr<ui::View> batteryOf(const ScenePlayerStatusBarView& bar);
};

}  // namespace velkaro
