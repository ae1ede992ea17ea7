/*
 * Builds a context from a cue player; the English default stays when the player or its language is
 * null.
 */
#include "Velkaro/camera/screen/camera_screen_context.h"

#include "Velkaro/cues/cue_player.h"

namespace velkaro {

CameraScreenContext CameraScreenContext::following(const std::shared_ptr<const CuePlayer>& player) {
    CameraScreenContext context{KitLook::following(player)};
    if (player && player->language) context.language = player->language;
    return context;
}

}  // namespace velkaro
