#include "Velkaro/scenes/kit/backdrop_effect_view.h"

namespace velkaro {

void BackdropEffectView::traitCollectionDidChange(const ui::TraitCollection& previous) {
    ui::VisualEffectView::traitCollectionDidChange(previous);
    reportRebuilt();
}

void BackdropEffectView::didMoveToWindow() {
    ui::VisualEffectView::didMoveToWindow();
    reportRebuilt();
}

void BackdropEffectView::layoutSubviews() {
    ui::VisualEffectView::layoutSubviews();
    reportRebuilt();
}

void BackdropEffectView::reportRebuilt() const {
    if (materialRebuilt) materialRebuilt();
}

}  // namespace velkaro
