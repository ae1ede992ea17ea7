/*
 * Keeps a blur filling the view and rounds the corners to half the shorter side on each layout.
 */
#include "Velkaro/scenes/messages/conversation/frosted_capsule_view.h"

#include "platform/ui/effects/blur_effect.h"

#include <algorithm>

namespace velkaro {

FrostedCapsuleView::FrostedCapsuleView()
    : blurView(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::SystemThinMaterial))) {}

void FrostedCapsuleView::setUp() {
    ui::View::setUp();
    blurView->setFrame(bounds());
    // The blur follows later size changes by itself, so layoutSubviews sets only the radius.
    blurView->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    addSubview(blurView);
    setClipsToBounds(true);
    layer()->setBorderWidth(borderWidth);
    layer()->setBorderColor(ui::Color::black().withAlpha(borderAlpha));
}

void FrostedCapsuleView::layoutSubviews() {
    ui::View::layoutSubviews();
    // A view of 120 by 40 gets a radius of 20; a square becomes a circle.
    layer()->setCornerRadius(std::min(bounds().width(), bounds().height()) / 2);
}

}  // namespace velkaro
