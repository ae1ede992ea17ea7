/*
 * Stacks a button on a blur view, both pinned to the edges, and rounds the whole.
 */
#include "Velkaro/scenes/media/photos/blur_button.h"

#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

const ui::Color lightBackdrop = ui::Color::white(2.0 / 3, 0.2);

}  // namespace

void BlurButton::setUp() {
    View::setUp();
    visualEffectView = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light));
    button = ui::make<ui::Button>(ui::ButtonType::Custom);
    setupViews();
}

// The blur goes in first so that the button lies above it. setDark needs the effect view, so setUp
// makes both views beforehand.
void BlurButton::setupViews() {
    addSubview(visualEffectView);
    pinEdgesToSuperview(visualEffectView);
    addSubview(button);
    pinEdgesToSuperview(button);
    // Without clipping, the blur would show square corners.
    setClipsToBounds(true);
    setDark(false);
}

void BlurButton::setDark(bool dark) {
    visualEffectView->setBackgroundColor(dark ? ui::Color::clear() : lightBackdrop);
    visualEffectView->setEffect(ui::BlurEffect::withStyle(dark ? ui::BlurEffectStyle::Dark : ui::BlurEffectStyle::Light));
}

void BlurButton::layoutSubviews() {
    View::layoutSubviews();
    // Recomputed at each layout: a height of 44 gives a radius of 22.
    layer()->setCornerRadius(frame().size.height / 2);
}

}  // namespace velkaro
