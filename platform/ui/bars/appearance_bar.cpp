/*
 * Each setter writes one field of the stored appearance, then goes through appearanceChanged,
 * which asks for a redraw and sets the layer's backdrop again; a change of traits takes the same
 * path. The constructor applies the backdrop directly.
 */
#include "platform/ui/bars/appearance_bar.h"

namespace ui {

AppearanceBar::AppearanceBar(const Rect& frame, PlainBackdrop plain) : View(frame), plain_(plain) { applyBackdrop(); }

void AppearanceBar::setBarStyle(BarStyle style) {
    appearance_.style = style;
    appearanceChanged();
}

void AppearanceBar::setBarTintColor(std::optional<Color> color) {
    appearance_.barTintColor = std::move(color);
    appearanceChanged();
}

void AppearanceBar::setTranslucent(bool translucent) {
    appearance_.translucent = translucent;
    appearanceChanged();
}

void AppearanceBar::setBackgroundEffect(std::optional<BlurEffectStyle> style) {
    appearance_.backgroundEffect = style;
    appearanceChanged();
}

void AppearanceBar::traitCollectionDidChange(const TraitCollection& previous) {
    View::traitCollectionDidChange(previous);
    appearanceChanged();
}

void AppearanceBar::appearanceChanged() {
    setNeedsDisplay();
    applyBackdrop();
}

void AppearanceBar::applyBackdrop() {
    // With neither an effect nor a Blurred plain kind, a filter backdrop left from an earlier
    // effect is taken off the layer.
    if (appearance_.backgroundEffect || plain_ == PlainBackdrop::Blurred) {
        appearance_.applyBackdrop(*layer(), traitCollection());
    } else if (FilterBackdrop::of(*layer())) {
        layer()->setBackdropEffect(nullptr);
    }
}

}  // namespace ui
