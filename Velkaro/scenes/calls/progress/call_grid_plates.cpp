/*
 * Restyles the six grid buttons in place: icons become tinted templates, picture plates go
 * underneath, and the lit colours are applied again. Each function reads isButtonSelected and
 * leaves it unchanged, so a muted or lit button survives a change of look. applyGridPlates sets
 * every selected tint to black, so a caller that wants another tint sets it afterwards and then
 * calls showGridSelection.
 */
#include "Velkaro/scenes/calls/progress/call_grid_plates.h"

#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/layer.h"

namespace velkaro {

void useTemplateGridIcons(const CallGridButtons& buttons) {
    for (const auto& button : buttons) {
        const ui::Image icon = button->normalImage.withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
        button->normalImage = icon;
        // Both states share one template, so tint and background alone tell lit from unlit.
        button->selectedImage = icon;
        button->setImage(icon, ui::ControlStateNormal);
        button->setImage(icon, ui::ControlStateSelected);
        // A button already lit (muted, or the audio source on) keeps its dark glyph on the white disc.
        button->applyOS26SelectionColors(button->isButtonSelected);
    }
}

void applyGridPlates(const CallGridButtons& buttons, const ui::Image& plate, const ui::Image& pressedPlate, bool platesLook) {
    for (const auto& button : buttons) {
        button->blurView->setHidden(platesLook);
        if (platesLook) {
            button->background2View->layer()->setBackgroundColor(ui::Color::clear());
            button->background2View->layer()->setBorderWidth(0);
        }
        // The plate view is inserted once, at the back and without touches of its own; later calls
        // find it in place and just change its picture.
        if (button->os27PlateView->superview() != button) {
            button->os27PlateView->setUserInteractionEnabled(false);
            button->insertSubview(button->os27PlateView, 0);
            pinEdgesToSuperview(button->os27PlateView);
        }
        button->os27PlateView->setImage(plate);
        button->os27PlateView->setHidden(plate.isNull() || button->isButtonSelected);
        button->setOS27PressImage(pressedPlate);
        button->selectedTintColor = ui::Color::black();
    }
}

void showGridSelection(const CallGridButtons& buttons) {
    for (const auto& button : buttons) {
        button->applyOS26SelectionColors(button->isButtonSelected);
        // A button without a plate picture is left alone, since unhiding its plate view would show
        // an empty image view.
        if (!button->os27PlateView->image().isNull()) button->os27PlateView->setHidden(button->isButtonSelected);
    }
}

}  // namespace velkaro
