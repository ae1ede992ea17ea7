#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/messages/conversation/reaction_popup_view.h"

#include <memory>

namespace velkaro {

// The tapback of the look: the glass one from os27 on, for the Messages app itself only (the other
// messaging apps keep the frame menu, and only its cue prepares the glass frames).
std::shared_ptr<ReactionPopupView> makeReactionPopup(Appearance look, bool messagesApp);

}  // namespace velkaro
