#include "Velkaro/scenes/calls/common/call_button_glass.h"

#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

constexpr double callButtonSide = 76;
const ui::Color acceptTint{0.22, 0.68, 0.3, 1};
const ui::Color declineTint{0.87, 0.27, 0.26, 1};
const ui::Color pressOverlayColor = ui::Color(0, 0, 0, 0.35);

}  // namespace

void CallButtonGlass::show(ui::Button& accept, const ui::Image& acceptPicture, ui::Button& decline, const ui::Image& declinePicture,
                           bool filled) {
    for (const auto& [button, picture, tint] :
         {std::tuple{&accept, acceptPicture, acceptTint}, std::tuple{&decline, declinePicture, declineTint}}) {
        auto configuration = ui::ButtonConfiguration::plain();
        configuration.image = picture;
        button->setConfiguration(configuration);
        if (button == &accept) button->setTintColor(ui::Color::whiteColor());
        Glass& glass = glassOf(*button, tint);
        // Filled, the glass frosts the button's own colour rather than the screen behind, so the colour
        // stays bright over a dark screen.
        glass.backdrop->setBackgroundColor(filled ? tint : ui::Color::clear());
        glass.backdrop->setHidden(false);
        glass.overlay->setHidden(true);
    }
}

CallButtonGlass::Glass& CallButtonGlass::glassOf(ui::Button& button, const ui::Color& tint) {
    auto& glass = glass_[&button];
    if (glass.backdrop) return glass;
    // The phone's tinted call glass carries its colour fully; the kit's regular glass keeps a
    // tint faint, so the prominent style stands in for it.
    auto effect = ui::GlassEffect::withStyle(ui::GlassEffectStyle::Prominent);
    effect->setTintColor(tint);
    glass.backdrop = ui::make<ui::VisualEffectView>(effect);
    glass.backdrop->setUserInteractionEnabled(false);
    glass.backdrop->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
    // Inside the button, under its picture: the glass hides, fades and moves with the button.
    button.insertSubview(glass.backdrop, 0);
    pinEdgesToSuperview(glass.backdrop);
    glass.overlay = ui::make<ui::View>();
    glass.overlay->setBackgroundColor(pressOverlayColor);
    glass.overlay->setUserInteractionEnabled(false);
    button.addSubview(glass.overlay);
    pinEdgesToSuperview(glass.overlay);
    glass.overlay->layer()->setCornerRadius(callButtonSide / 2);
    // The overlay follows the highlight; the image stays the configuration's.
    const auto show = foundation::guard(glass.overlay, [](ui::View& overlay, bool shown) { overlay.setHidden(!shown); });
    button.addTarget(glass.overlay, QStringLiteral("highlight"),
                     ui::ControlEventTouchDown | ui::ControlEventTouchDownRepeat | ui::ControlEventTouchDragEnter,
                     [show](ui::Control&) { show(true); });
    button.addTarget(glass.overlay, QStringLiteral("unhighlight"),
                     ui::ControlEventTouchDragExit | ui::ControlEventTouchUpInside | ui::ControlEventTouchUpOutside |
                         ui::ControlEventTouchCancel,
                     [show](ui::Control&) { show(false); });
    return glass;
}

void CallButtonGlass::remove(ui::Button& button) {
    button.setConfiguration(std::nullopt);
    const auto found = glass_.find(&button);
    if (found == glass_.end()) return;
    found->second.backdrop->setHidden(true);
    found->second.overlay->setHidden(true);
}

std::shared_ptr<ui::VisualEffectView> CallButtonGlass::backdrop(const ui::Button& button) const {
    const auto found = glass_.find(&button);
    return found == glass_.end() || found->second.backdrop->isHidden() ? nullptr : found->second.backdrop;
}

std::shared_ptr<ui::View> CallButtonGlass::overlay(const ui::Button& button) const {
    const auto found = glass_.find(&button);
    return found == glass_.end() ? nullptr : found->second.overlay;
}

}  // namespace velkaro
