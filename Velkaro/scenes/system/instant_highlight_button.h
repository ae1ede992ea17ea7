#pragma once

#include "Velkaro/scenes/system/stopwatch_look.h"
#include "platform/ui/controls/button.h"

namespace velkaro {

// A round button whose colours switch the moment a finger lands or lifts, with no fade.
class InstantHighlightButton : public ui::Button {
public:
    InstantHighlightButton() : ui::Button(ui::ButtonType::System) {}

    ui::Color normalBackgroundColor = ui::Color::clear();
    std::optional<ui::Color> highlightedBackgroundColor;
    ui::Color normalTitleColor = ui::Color::whiteColor();
    std::optional<ui::Color> highlightedTitleColor;

    void setColors(const StopwatchButtonColors& colors);
    void setHighlighted(bool highlighted) override;
    // The colours of the present state, at once.
    void applyColors();
};

}  // namespace velkaro
