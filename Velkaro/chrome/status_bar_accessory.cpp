#include "Velkaro/chrome/status_bar_accessory.h"

#include "Velkaro/chrome/scene_player_status_bar_view.h"

namespace velkaro {

std::shared_ptr<ScenePlayerStatusBarView> StatusBarAccessory::holder(const ui::View& accessory) {
    return std::dynamic_pointer_cast<ScenePlayerStatusBarView>(accessory.superview());
}

std::shared_ptr<ui::View> StatusBarAccessory::signalOf(const ScenePlayerStatusBarView& bar) { return bar.signalLevelView(); }

std::shared_ptr<ui::View> StatusBarAccessory::batteryOf(const ScenePlayerStatusBarView& bar) { return bar.batteryView; }

}  // namespace velkaro
