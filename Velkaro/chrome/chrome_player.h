#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/uikit/player_blur_style.h"
#include "platform/ui/layout/layout_constraint.h"

#include <QString>

#include <memory>

namespace ui {
class Image;
class View;
class VisualEffectView;
}  // namespace ui

namespace velkaro {

class ScenePlayer;
class ScenePlayerRootViewController;
class ScenePlayerStatusBarView;
class StatusBarHost;

// What the overlays read of the player they are shown for.
struct ChromePlayer {
    std::weak_ptr<ScenePlayer> player;

    std::shared_ptr<ScenePlayer> get() const { return player.lock(); }
    Appearance look() const;
    bool isDarkMode() const;
    std::shared_ptr<ScenePlayerRootViewController> root() const;
    // The chrome's status bar of the root screen; none without a root or without the chrome's bar.
    std::shared_ptr<ScenePlayerStatusBarView> rootStatusBar() const;
    // An asset picture through the colour calibration (tint white); empty stays empty.
    ui::Image calibrated(const ui::Image& image) const;
    // The round initials picture of a name (its first two words) in the player's look.
    ui::Image initialsPicture(const QString& name) const;
};

// The chrome's status bar of a root screen; none without the chrome's bar.
std::shared_ptr<ScenePlayerStatusBarView> statusBarOf(const ScenePlayerRootViewController& root);
std::shared_ptr<ScenePlayerStatusBarView> statusBarOf(StatusBarHost& bar);


// The constraints that hold a banner or call pop-up under its parent's safe-area top, from side to side.
struct OverlayEdges {
    ui::LayoutConstraintPtr top, left, right;
};

// Pins an overlay that is in its parent to the parent's safe area, with a weak height (priority 100) and its top
// at topOffset, and activates the constraints.
OverlayEdges pinOverlayToSafeArea(const std::shared_ptr<ui::View>& overlay, double height, double topOffset);

// Sets the side inset of a banner or call pop-up in its parent: 150 on an iPad, 20 in a landscape parent, else 0.
void applyOverlaySideInset(const ui::LayoutConstraintPtr& left, const ui::LayoutConstraintPtr& right,
                           const ui::View* parent);

}  // namespace velkaro
