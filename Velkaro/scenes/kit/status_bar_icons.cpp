/*
 * Finds the host's status bar once, then reads or changes that bar, or does nothing when there was
 * none. A line is placed in one of two ways: pinning sets constraints against the icons, while the
 * classic span measures the bar's frames, so its numbers hold only until the next layout change.
 */
#include "Velkaro/scenes/kit/status_bar_icons.h"

#include "Velkaro/chrome/chrome_player.h"
#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/engine/screen_host.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"

namespace velkaro {

StatusBarIcons::StatusBarIcons(const ScreenHost& host) {
    if (const auto bar = host.statusBar()) bar_ = statusBarOf(*bar);
}

bool StatusBarIcons::showsRightIcons() const { return bar_ && bar_->visible() && !bar_->enableAirplane; }

void StatusBarIcons::setLockScreenMode(bool locked) const {
    if (!bar_) return;
    bar_->setLockScreenMode(locked);
    // The cue's own flag: the theme's stays the theme's.
    bar_->hidesTimeForCue = locked;
    // Comes after the flag is set, so the update sees the new value.
    bar_->updateTimeVisibility(false);
}

namespace {

// With the signal at 300 to 318 and the battery at 340 to 364, the line runs from 309 to 352, or
// from 300 to 364 when offline.
void pin(const std::shared_ptr<ui::View>& line, const ScenePlayerStatusBarView& bar, bool offline) {
    const auto edges = ui::anchors(line), signal = ui::anchors(bar.signalLevelView()), battery = ui::anchors(bar.batteryView);
    ui::LayoutConstraint::activate({
        edges.height.constraintEqualToConstant(2.5),
        edges.top.constraintEqualTo(signal.bottom, 8),
        offline ? edges.right.constraintEqualTo(battery.right) : edges.right.constraintEqualTo(battery.centerX),
        offline ? edges.left.constraintEqualTo(signal.left) : edges.left.constraintEqualTo(signal.centerX),
    });
}

}  // namespace

void StatusBarIcons::pinUnderRightIcons(const std::shared_ptr<ui::View>& line) const {
    if (bar_) pinUnderRightIcons(line, *bar_);
}

void StatusBarIcons::pinUnderRightIcons(const std::shared_ptr<ui::View>& line, const ScenePlayerStatusBarView& bar) {
    // The connection is read once here, so a later change of network leaves the constraints as
    // they are.
    pin(line, bar, bar.connectionType == Network::off);
}

// Only direct subviews count. Without the test of bar_, a view with no superview would match a
// missing bar, null equalling null.
bool StatusBarIcons::holds(const ui::View& view) const { return bar_ && view.superview() == bar_; }

StatusBarIcons::Span StatusBarIcons::classicLineSpan(const ui::View& holder, bool fromWifi) const {
    if (!bar_) return {};
    // Positions are measured below, so pending layout has to be done first.
    bar_->layoutIfNeeded();
    const auto& start = fromWifi ? std::static_pointer_cast<ui::View>(bar_->wifiView) : bar_->signalLevelView();
    const double x0 = start->convertPoint({start->bounds().width() / 2, 0}, &holder).x;
    const double x1 = bar_->batteryView->convertPoint({0, 0}, &holder).x + 10;
    return {x0 + bar_->rightStackView->spacing(), x1 - x0};
}

}  // namespace velkaro
