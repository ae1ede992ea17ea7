/*
 * Fetches the conversation's pictures by name through a screen look and returns them as one value;
 * the kit's assets are registered before the first lookup, because the lookups go by the kit's
 * asset names.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_pictures.h"

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_assets.h"

namespace velkaro {

KvtMessagesPictures KvtMessagesPictures::foundThrough(const ScreenLook& look) {
    registerMessageKitAssets();
    return {.bubbleCompact = look.rawPicture(kvt_assets::bubbleMin),
            .bubbleCompactTailless = look.rawPicture(kvt_assets::bubbleMinTailless),
            .bubbleCompactTyping = look.rawPicture(kvt_assets::bubbleMinTyping),
            .accessory = look.rawPicture(kvt_assets::clip),
            .play = look.rawPicture(kvt_assets::play),
            .pause = look.rawPicture(kvt_assets::pause)};
}

}  // namespace velkaro
