/*
 * Resolves each switch from its own table of first looks, so os17 opens the menu but has no tail
 * yet.
 */
#include "Velkaro/scenes/messages/conversation/reaction_popup_look.h"

namespace velkaro {

using enum Appearance;

ReactionPopupLook ReactionPopupLook::forLook(Appearance look) {
    return {.opens = byLook<bool>(look, {{os9, false}, {os17, true}}),
            .keepsStatusBar = byLook<bool>(look, {{os9, false}, {os18, true}}),
            .tailed = byLook<bool>(look, {{os9, false}, {os18, true}})};
}

}  // namespace velkaro
