#pragma once

#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/engine/status_bar_host.h"

#include <memory>
#include <optional>

namespace ui {
struct DeviceProfile;
}

namespace velkaro {

// The chrome's status bar in the root screen's slot: it builds the bar for the current device once the
// player is known and writes the root's state and the player's status values into it.
class DeviceCutoutView;

class ChromeStatusBarHost : public StatusBarHost {
public:
    // Registers the maker the root screen asks for its bar.
    static void install();
    // The bar's geometry answers for a device, from the player's device tests.
    static StatusBarDevice deviceFor(const ui::DeviceProfile& profile);

    ChromeStatusBarHost();
    ~ChromeStatusBarHost() override;
    ChromeStatusBarHost(const ChromeStatusBarHost&) = delete;
    ChromeStatusBarHost& operator=(const ChromeStatusBarHost&) = delete;
    std::shared_ptr<ui::View> view() override { return container_; }
    // Into the bar itself, not its container: an accessory fades with the bar.
    std::shared_ptr<ui::View> accessoryHolder() override { return bar_; }
    void update(const StatusBarState& state, const ScenePlayer& player) override;
    const std::shared_ptr<ScenePlayerStatusBarView>& bar() const { return bar_; }
    const std::shared_ptr<DeviceCutoutView>& cutout() const { return cutout_; }

private:
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::View> islandAnchor_;
    std::shared_ptr<ScenePlayerStatusBarView> bar_;
    std::shared_ptr<DeviceCutoutView> cutout_;
    int orientationObserver_ = 0;
    std::optional<Appearance> builtLook_;
};

}  // namespace velkaro
