/*
 * Picks each setting from a table where looks without an entry inherit the nearest earlier one's
 * value.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_view_look.h"

namespace velkaro {

using enum Appearance;

KvtMessagesViewLook KvtMessagesViewLook::forLook(Appearance look) {
    // quillon1 needs its own false, or mouse's true would carry over to it.
    return {.mouseCells = byLook<bool>(look, {{os9, false}, {mouse, true}, {quillon1, false}}),
            .keyboardGap = byLook<double>(look, {{os9, 4}, {os16, 8}})};
}

}  // namespace velkaro
