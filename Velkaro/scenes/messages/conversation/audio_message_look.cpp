/*
 * Fills the row's values by look, each from the latest listed look not after the given one, so
 * os18 still gets 280 points.
 */
#include "Velkaro/scenes/messages/conversation/audio_message_look.h"

namespace velkaro {

using enum Appearance;

AudioMessageLook AudioMessageLook::forLook(Appearance look) {
    AudioMessageLook style;
    style.captioned = byLook<bool>(look, {{os9, false}, {os26, true}});
    style.bubbleWidth = byLook<double>(look, {{os9, 280.0}, {os26, 268.67}});
    style.incomingPlaybackSpeed = byLook<bool>(look, {{os9, false}, {os27, true}});
    return style;
}

}  // namespace velkaro
