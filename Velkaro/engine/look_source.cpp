/*
 * Spares callers the full headers of both classes, since the forward declarations are enough for
 * them.
 */
#include "Velkaro/engine/look_source.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_view_controller.h"

namespace velkaro {

std::shared_ptr<const ScenePlayer> lookSourceOf(const ScenePlayerViewController& screen) { return screen.player(); }

}  // namespace velkaro
