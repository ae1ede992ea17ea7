/*
 * Keeps two pairs of colours and paints the pair for the present state without animation, whenever
 * the colours or the highlight change.
 */
#include "Velkaro/scenes/system/instant_highlight_button.h"

namespace velkaro {

void InstantHighlightButton::setColors(const StopwatchButtonColors& colors) {
    normalTitleColor = colors.title;
    highlightedTitleColor = colors.highlightedTitle;
    normalBackgroundColor = colors.background;
    highlightedBackgroundColor = colors.highlightedBackground;
    applyColors();
}

void InstantHighlightButton::setHighlighted(bool highlighted) {
    // The base call comes first because applyColors reads isHighlighted().
    ui::Button::setHighlighted(highlighted);
    applyColors();
}

void InstantHighlightButton::applyColors() {
    const bool pressed = isHighlighted();
    // A highlighted colour that is not set falls back to the normal one.
    setBackgroundColor(pressed && highlightedBackgroundColor ? *highlightedBackgroundColor : normalBackgroundColor);
    setTitleColor(pressed && highlightedTitleColor ? *highlightedTitleColor : normalTitleColor, ui::ControlStateNormal);
    layoutIfNeeded();
}

}  // namespace velkaro
