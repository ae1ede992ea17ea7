/*
 * Answers the overlays' questions about their player and places them in their parent. Each query
 * locks the weak player pointer afresh and has an answer for a player that is gone, so an overlay
 * may outlive it. The status bar is reached from the root controller through its bar host and down
 * that host's view tree. Of the two layout functions, one pins an overlay and returns its edge
 * constraints, and the other adjusts such side constraints to the device and parent.
 */
#include "Velkaro/chrome/chrome_player.h"

#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/cues/device_family.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/uikit/contact_initials_image.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/images/image.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/view.h"

namespace velkaro {

namespace {

// Searches depth first, a view before its subviews, and returns the first match. The walk is
// needed because a host's view may be a holder with the bar somewhere inside it.
std::shared_ptr<ScenePlayerStatusBarView> findStatusBar(const std::shared_ptr<ui::View>& view) {
    if (!view) return nullptr;
    if (auto bar = std::dynamic_pointer_cast<ScenePlayerStatusBarView>(view)) return bar;
    for (const auto& subview : view->subviews()) {
        if (auto bar = findStatusBar(subview)) return bar;
    }
    return nullptr;
}

}  // namespace

Appearance ChromePlayer::look() const {
    const auto owner = get();
    // Without a player the look falls back to os16, and isDarkMode below to light.
    return owner ? owner->appearance() : Appearance::os16;
}

bool ChromePlayer::isDarkMode() const {
    const auto owner = get();
    return owner && owner->isDarkMode();
}

std::shared_ptr<ScenePlayerRootViewController> ChromePlayer::root() const {
    const auto owner = get();
    return owner ? owner->rootViewController() : nullptr;
}

std::shared_ptr<ScenePlayerStatusBarView> ChromePlayer::rootStatusBar() const {
    const auto screen = root();
    return screen ? statusBarOf(*screen) : nullptr;
}

std::shared_ptr<ScenePlayerStatusBarView> statusBarOf(const ScenePlayerRootViewController& root) {
    return root.statusBar() ? statusBarOf(*root.statusBar()) : nullptr;
}

std::shared_ptr<ScenePlayerStatusBarView> statusBarOf(StatusBarHost& bar) { return findStatusBar(bar.view()); }

ui::Image ChromePlayer::calibrated(const ui::Image& image) const {
    const auto owner = get();
    if (image.isNull() || !owner) return image;
    // Calibration works on bare pixels, so scale and asset name are carried over by hand; losing a
    // scale of 3 would make the picture three times as large in points.
    return ui::Image(owner->calibratedImage(image.pixels()), image.scale()).withAssetName(image.assetName());
}

ui::Image ChromePlayer::initialsPicture(const QString& name) const {
    const auto owner = get();
    const KitLook pictureLook{look(), isDarkMode(), owner && owner->hidesTexts(), {}};
    return makeContactInitialsImage(std::nullopt, std::nullopt, contactInitials(name), 1.0, pictureLook);
}

OverlayEdges pinOverlayToSafeArea(const std::shared_ptr<ui::View>& overlay, double height, double topOffset) {
    // Otherwise the overlay's frame would be turned into constraints that compete with the ones
    // below.
    overlay->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto own = ui::anchors(overlay);
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(overlay->superview()));
    OverlayEdges edges{own.top.constraintEqualTo(safe.top), own.left.constraintEqualTo(safe.left),
                       own.right.constraintEqualTo(safe.right)};
    auto weakHeight = own.height.constraintEqualToConstant(height);
    // Weak enough for a stronger height constraint to win. It is not among the returned edges, so
    // callers cannot adjust it through them.
    weakHeight->setPriority(100);
    ui::LayoutConstraint::activate({edges.top, edges.left, edges.right, weakHeight});
    edges.top->setConstant(topOffset);
    return edges;
}

void applyOverlaySideInset(const ui::LayoutConstraintPtr& left, const ui::LayoutConstraintPtr& right,
                           const ui::View* parent) {
    // A missing or square parent counts as portrait.
    const bool landscape = parent && parent->bounds().width() > parent->bounds().height();
    const double inset = DeviceFamily().isIPad() ? 150 : landscape ? 20 : 0;
    left->setConstant(inset);
    // Negative because the right edge moves inward: with a safe area from 0 to 800, an inset of 20
    // leaves 20 to 780.
    right->setConstant(-inset);
}

}  // namespace velkaro
