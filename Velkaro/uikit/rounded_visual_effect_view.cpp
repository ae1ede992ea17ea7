/*
 * Rounds the blur after the base layout; a width of 40 gives radius 20.
 */
#include "Velkaro/uikit/rounded_visual_effect_view.h"

namespace velkaro {

void RoundedVisualEffectView::layoutSubviews() {
    ui::VisualEffectView::layoutSubviews();
    layer()->setCornerRadius(frame().width() / 2);
    setClipsToBounds(true);
}

}  // namespace velkaro
