#include "Velkaro/scenes/messages/conversation/messages_reactions_look.h"

namespace velkaro {

using enum Appearance;

ReactionMarkLook ReactionMarkLook::forLook(Appearance look) {
    return {.height = byLook<double>(look, {{os9, 40}, {os18, 44}}), .outset = byLook<double>(look, {{os9, 26}, {os18, 22}})};
}

}  // namespace velkaro
