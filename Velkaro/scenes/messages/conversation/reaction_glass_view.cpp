/*
 * Builds four glass pieces inside one container pinned to the view's edges, their material fixed
 * at construction. The pieces are null until setUp has run, so nothing may place or hide them
 * earlier. They start hidden; the view's user places and unhides them, and hidePieces brings back
 * the blank start.
 */
#include "Velkaro/scenes/messages/conversation/reaction_glass_view.h"

#include "Velkaro/scenes/messages/conversation/frosted_capsule_view.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/effects/visual_effect_view.h"

namespace velkaro {

ReactionGlassView::ReactionGlassView(bool systemGlass) : systemGlass_(systemGlass) {}

std::shared_ptr<ui::View> ReactionGlassView::makeGlassPiece() const {
    if (!systemGlass_) return ui::make<FrostedCapsuleView>();
    auto piece = ui::make<ui::VisualEffectView>(ui::GlassEffect::withStyle(ui::GlassEffectStyle::Regular));
    piece->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
    return piece;
}

void ReactionGlassView::setUp() {
    ui::View::setUp();
    setUserInteractionEnabled(false);
    // The toolkit has no glass-container effect to merge the pieces, so a plain view holds them on
    // either system.
    container = ui::make<ui::View>();
    addSubview(container);
    pinEdgesToSuperview(container);
    bar = makeGlassPiece();
    disc = makeGlassPiece();
    bump = makeGlassPiece();
    dot = makeGlassPiece();
    // The order is also the stacking: the bar lies lowest and the dot on top.
    for (const auto& piece : {bar, disc, bump, dot}) {
        piece->setHidden(true);
        container->addSubview(piece);
    }
}

void ReactionGlassView::hidePieces() {
    for (const auto& piece : {bar, disc, bump, dot}) piece->setHidden(true);
}

}  // namespace velkaro
