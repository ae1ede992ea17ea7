/*
 * Tints the bar once the view has loaded; the colour is chosen at the moment of the call, so a
 * later mode change needs another applyBarTint.
 */
#include "Velkaro/scenes/messages/threads/dark_mode_aware_navigation_controller.h"

#include "platform/ui/bars/navigation_bar.h"

namespace velkaro {

void DarkModeAwareNavigationController::viewDidLoad() {
    ui::NavigationController::viewDidLoad();
    applyBarTint();
}

void DarkModeAwareNavigationController::applyBarTint() {
    navigationBar()->setBarTintColor(view()->traitCollection().isDark() ? ui::Color::black() : ui::Color::whiteColor());
}

}  // namespace velkaro
