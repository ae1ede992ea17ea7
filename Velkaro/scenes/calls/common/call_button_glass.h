#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/images/image.h"

#include <map>
#include <memory>

namespace velkaro {

// The tinted glass the os26 looks lay inside the accept and decline buttons, under their pictures, and
// the dark overlay a press shows over it. Made for a button the first time it is shown.
class CallButtonGlass {
public:
    // Shows the glass in both buttons with their os26 pictures; filled, the glass frosts the button's
    // own colour rather than the screen behind.
    void show(ui::Button& accept, const ui::Image& acceptPicture, ui::Button& decline, const ui::Image& declinePicture, bool filled);
    // The button's own picture again, its glass hidden.
    void remove(ui::Button& button);
    // None when the button shows no glass.
    std::shared_ptr<ui::VisualEffectView> backdrop(const ui::Button& button) const;
    std::shared_ptr<ui::View> overlay(const ui::Button& button) const;

private:
    struct Glass {
        std::shared_ptr<ui::VisualEffectView> backdrop;
        std::shared_ptr<ui::View> overlay;
    };

    Glass& glassOf(ui::Button& button, const ui::Color& tint);

    std::map<const ui::Button*, Glass> glass_;
};

}  // namespace velkaro
