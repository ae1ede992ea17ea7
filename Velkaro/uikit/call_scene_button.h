#pragma once

#include "Velkaro/uikit/call_scene_button_cache.h"
#include "Velkaro/uikit/kit_look.h"
#include "Velkaro/uikit/rounded_visual_effect_view.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"

#include <memory>
#include <optional>

namespace velkaro {

// The round button of the imitated call screens: draws its off and on pictures from an icon, keeps
// a toggled state of its own (the control's selected flag only serves the cross-dissolve), puts a
// blur or a plate behind itself by look, and from os26 on shows selection by tint and background.
class CallSceneButton : public ui::Button {
public:
    static constexpr double selectionFadeDuration = 0.1;

    std::shared_ptr<RoundedVisualEffectView> blurView;
    bool canSelect = true;
    std::shared_ptr<ui::View> background2View;
    bool isButtonSelected = false;
    ui::Image normalImage;
    ui::Image selectedImage;
    bool isToggleButton = true;
    bool useBlurView = false;
    ui::Color bgColor = ui::Color::white(1, 0.15);
    bool useBlueSelectedImage = false;  // fixed from the look at creation
    // The screen's look: a following one when the screen keeps the button between cues.
    KitLook look;
    const std::shared_ptr<ui::ImageView> os27PlateView;
    ui::Color selectedTintColor = ui::Color::black();
    bool os27Dimmed = false;
    const std::shared_ptr<ui::ImageView> os27PressView;

    explicit CallSceneButton(KitLook look);

    void setOS27PressImage(const ui::Image& image);
    void setTemplateIcon(const ui::Image& image);
    void applyOS26SelectionColors(bool selected);
    // Touch-down: makes missing pictures and, on a momentary button, lights it while held.
    void prepareSelectionImages();
    void applyCachedImages(const CallSceneButtonCache& cache);
    void renderIconImages(const ui::Image& icon, const std::optional<ui::Color>& tint = std::nullopt,
                          bool keepsOriginalColors = false, const ui::Image& alternateIcon = {});
    // Once the button is in its superview and configured: blur, plate colour by look, selection off.
    void setUpBackground();
    void setButtonSelected(bool selected, bool animated);
    void toggleSelection();
    void hideSecondBackground();
    void applyCalibratedColors();
    void setOS27Pressed(bool pressed, double scale);

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void willSelect(ui::Control&);
    void didSelect(ui::Control&);
    // The pictures for the toggled state on the control's states; the control's own flag cleared.
    void assignImages();
    void renderMissingImages();
    bool fromOS26() const;
};

}  // namespace velkaro
