/*
 * Reads the look afresh from the screen's player at each call.
 */
#include "Velkaro/scenes/kit/screen_context.h"

#include "Velkaro/engine/scene_player_view_controller.h"

namespace velkaro {

ScreenLook screenLookOf(const ScenePlayerViewController& screen) { return ScreenLook::of(screen.player()); }

}  // namespace velkaro
