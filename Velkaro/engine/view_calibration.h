#pragma once

#include "Velkaro/cues/player_look.h"

#include <functional>

namespace ui {
class Label;
class View;
}  // namespace ui

namespace velkaro {

class CuePlayer;

// A view whose own colours the calibration walk leaves alone, subviews and all (the kit's marquee
// label keeps the colours its owner gave it).
class KeepsOwnCalibration {
public:
    virtual ~KeepsOwnCalibration() = default;
};

// The calibration walk of a view tree: every background colour through the player's colour operation,
// into every subview the filter allows, but not into table cells, views that keep their own
// calibration or blur views other than extra light.
void calibrateViews(ui::View& view, const CuePlayer& player, const std::function<bool(const ui::View&)>& filter = {});

// On the mouse look a label takes the look's face of its weight; other looks leave it alone.
void adaptFontForMouseLook(ui::Label& label, Appearance look);

// While a text-less scene runs, every label and text field of the tree is made invisible.
void hideTextsForTextlessScene(ui::View& view, const CuePlayer& player);

}  // namespace velkaro
