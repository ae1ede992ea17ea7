/*
 * Builds the switcher's look from the home screen's, made with default home settings, taking its
 * dock shape and item size.
 */
#include "Velkaro/scenes/system/switcher/app_switcher_look.h"

namespace velkaro {

AppSwitcherLook AppSwitcherLook::forLook(Appearance look, const Metrics& metrics, const AppSwitcherSettings&) {
    const HomeScreenLook home = HomeScreenLook::forLook(look, metrics, HomeScreenCue::Settings{});
    return {.look = look, .dockShape = home.dockShape, .dockItemSize = home.dockItemSize};
}

}  // namespace velkaro
