#include "Velkaro/scenes/messages/conversation/reaction_popup_style.h"

#include "Velkaro/scenes/messages/conversation/reaction_popup_os27_view.h"
#include "platform/ui/effects/glass_effect.h"

namespace velkaro {

std::shared_ptr<ReactionPopupView> makeReactionPopup(Appearance look, bool messagesApp) {
    if (!messagesApp || !lookAtLeast(look, Appearance::os27)) return ui::make<ReactionPopupView>();
    // Glass needs the running system's own glass, whatever the look imitates.
    return ui::make<ReactionPopupOS27View>(ui::GlassEffect::isSupported());
}

}  // namespace velkaro
