/*
 * Runs a round call button whose pictures, selection and backdrop depend on the look. Pictures
 * come from the shared drawing cache into normalImage and selectedImage and are then laid onto the
 * control's states. isButtonSelected holds the real state: before os26 a change fades by raising
 * the control's selected flag and then reassigning the pictures, from os26 on it recolours tint
 * and background. Touch-down goes through prepareSelectionImages, the end of the touch through
 * setButtonSelected.
 */
#include "Velkaro/uikit/call_scene_button.h"

#include "Velkaro/uikit/player_blur_style.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"

#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {
namespace {

constexpr double dimmedTintAlpha = 0.5;

}  // namespace

// useBlueSelectedImage is declared ahead of the look member, so it reads the parameter before that
// is moved from; swapping the two declarations would break this.
CallSceneButton::CallSceneButton(KitLook look)
    : blurView(ui::make<RoundedVisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Regular))),
      background2View(ui::make<ui::View>()),
      useBlueSelectedImage(look.look() == Appearance::os16),
      look(std::move(look)),
      os27PlateView(ui::make<ui::ImageView>()),
      os27PressView(ui::make<ui::ImageView>()) {}

void CallSceneButton::setUp() {
    ui::Button::setUp();
    addSubview(background2View);
    background2View->setClipsToBounds(true);
    pinEdgesToSuperview(background2View);
    background2View->setUserInteractionEnabled(false);
    background2View->setHidden(false);
    // shared_from_this needs a shared_ptr that already owns the button, so this cannot move into
    // the constructor.
    const auto self = std::static_pointer_cast<CallSceneButton>(shared_from_this());
    // Leaving the button or a cancelled touch counts like a release: a momentary button has
    // already flipped on touch-down and would otherwise stay lit.
    addTarget(self, &CallSceneButton::didSelect,
              ui::ControlEventTouchUpInside | ui::ControlEventTouchUpOutside | ui::ControlEventTouchCancel);
    addTarget(self, &CallSceneButton::willSelect, ui::ControlEventTouchDown);
    setClipsToBounds(true);
}

void CallSceneButton::layoutSubviews() {
    ui::Button::layoutSubviews();
    const double radius = bounds().width() / 2;
    background2View->layer()->setCornerRadius(radius);
    layer()->setCornerRadius(radius);
}

bool CallSceneButton::fromOS26() const { return lookAtLeast(look.look(), Appearance::os26); }

// The Selected state gets the opposite of the resting picture, so raising the flag shows where a
// toggle leads. When off, Normal holds normalImage and Selected holds selectedImage; when on, they
// trade places. The flag is cleared last, so the resting picture shows.
void CallSceneButton::assignImages() {
    const ui::Image& resting = isButtonSelected ? selectedImage : normalImage;
    const ui::Image& lit = isButtonSelected ? normalImage : selectedImage;
    setImage(resting, ui::ControlStateNormal);
    setImage(lit, ui::ControlStateSelected);
    setImage(selectedImage, ui::ControlStateHighlighted);
    setSelected(false);
}

void CallSceneButton::renderIconImages(const ui::Image& icon, const std::optional<ui::Color>& tint, bool keepsOriginalColors,
                                       const ui::Image& alternateIcon) {
    if (icon.isNull() && alternateIcon.isNull()) return;
    applyCachedImages(keptCallSceneButtonCache(icon, tint, keepsOriginalColors, alternateIcon, useBlueSelectedImage, look.calibration));
}

void CallSceneButton::applyCachedImages(const CallSceneButtonCache& cache) {
    selectedImage = cache.selectedImage;
    normalImage = cache.normalImage;
    assignImages();
}

// Both pictures come from one drawing of the control's Normal image, made only when normalImage is
// null. If selectedImage is still null after that, the control's own Selected image stands in.
void CallSceneButton::renderMissingImages() {
    if (normalImage.isNull()) {
        const ui::Image icon = image(ui::ControlStateNormal);
        if (!icon.isNull()) {
            const auto cache = keptCallSceneButtonCache(icon, std::nullopt, false, {}, useBlueSelectedImage, look.calibration);
            normalImage = cache.normalImage;
            selectedImage = cache.selectedImage;
        }
    }
    if (selectedImage.isNull()) selectedImage = image(ui::ControlStateSelected);
}

void CallSceneButton::setUpBackground() {
    setClipsToBounds(true);
    if (const auto parent = superview(); parent && useBlurView) {
        parent->insertSubviewBelow(blurView, shared_from_this());
        blurView->setEffect(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light));
        removePlacementConstraints(*blurView);
        blurView->layer()->setCornerRadius(blurView->frame().width() / 2);
        blurView->setClipsToBounds(true);
        blurView->setTranslatesAutoresizingMaskIntoConstraints(false);
        const auto own = ui::anchors(blurView);
        const auto button = ui::anchors(shared_from_this());
        ui::LayoutConstraint::activate({own.left.constraintEqualTo(button.left), own.top.constraintEqualTo(button.top),
                                        own.right.constraintEqualTo(button.right), own.bottom.constraintEqualTo(button.bottom)});
        applyPlayerBlurStyle(*blurView, look.look(), look.dark());
    }
    if (look.look() == Appearance::mouse) {
        background2View->layer()->setBorderWidth(0);
    } else {
        // bgColor keeps the uncalibrated colour and only the view gets the calibrated one, so
        // applyCalibratedColors can work from the source again.
        bgColor = lookAtLeast(look.look(), Appearance::os15) ? ui::Color::white(1, 0.05) : ui::Color::white(1, 0.15);
        background2View->setBackgroundColor(look.calibration.color(bgColor));
    }
    isButtonSelected = false;
    setSelected(false);
    // Cleared before the colours are applied, since applyOS26SelectionColors reads it to choose
    // the tint's alpha.
    os27Dimmed = false;
    if (fromOS26()) {
        setMaskView(nullptr);
        applyOS26SelectionColors(false);
    }
    renderMissingImages();
    setImage(normalImage, ui::ControlStateNormal);
    setImage(selectedImage, ui::ControlStateSelected);
    imageView()->setImage(image(ui::ControlStateNormal));
}

void CallSceneButton::setButtonSelected(bool selected, bool animated) {
    if (!canSelect || selected == isButtonSelected) return;
    const auto self = std::static_pointer_cast<CallSceneButton>(shared_from_this());
    const std::weak_ptr<CallSceneButton> weak = self;
    if (!fromOS26()) {
        // For a button that is off, raising the flag fades to selectedImage in the Selected state.
        // The completion then finds isButtonSelected true, makes selectedImage the Normal picture
        // and lowers the flag, with no visible change. This path fades whatever animated says.
        ui::View::transition(self, selectionFadeDuration, ui::AnimationOptionTransitionCrossDissolve,
                             foundation::guard(weak, [](CallSceneButton& button) { button.setSelected(true); }),
                             foundation::guard(weak, [](CallSceneButton& button, bool) { button.assignImages(); }));
        // The completion reads this through assignImages, so it must hold the new value by the
        // time the fade is over.
        isButtonSelected = selected;
        return;
    }
    if (animated) {
        ui::View::transition(self, selectionFadeDuration, ui::AnimationOptionTransitionCrossDissolve,
                             foundation::guard(weak, [selected](CallSceneButton& button) { button.applyOS26SelectionColors(selected); }));
    } else {
        applyOS26SelectionColors(selected);
    }
    isButtonSelected = selected;
}

void CallSceneButton::toggleSelection() {
    if (canSelect) setButtonSelected(!isButtonSelected, true);
}

void CallSceneButton::applyOS26SelectionColors(bool selected) {
    const ui::Color tint = selected ? selectedTintColor : ui::Color::white(1);
    const double alpha = os27Dimmed ? dimmedTintAlpha : 1;
    // Only the colour channels of the tint are used; its own alpha gives way to 1, or 0.5 while
    // dimmed.
    setTintColor(ui::Color(tint.red(), tint.green(), tint.blue(), alpha));
    setBackgroundColor(selected ? ui::Color::white(1) : ui::Color::clear());
    if (!os27PlateView->image().isNull()) os27PlateView->setHidden(selected);
}

void CallSceneButton::prepareSelectionImages() {
    if (!canSelect) return;
    renderMissingImages();
    // Highlighted takes the Normal picture, so a toggle button keeps its picture while held and
    // changes only on release.
    setImage(image(ui::ControlStateNormal), ui::ControlStateHighlighted);
    if (isToggleButton) return;
    setImage(normalImage, ui::ControlStateNormal);
    setImage(selectedImage, ui::ControlStateSelected);
    setImage(selectedImage, ui::ControlStateHighlighted);
    const std::weak_ptr<CallSceneButton> weak = std::static_pointer_cast<CallSceneButton>(shared_from_this());
    ui::View::transition(shared_from_this(), 0, ui::AnimationOptionTransitionCrossDissolve, [] {},
                         foundation::guard(weak, [](CallSceneButton& button, bool) {
                             button.setImage(button.selectedImage, ui::ControlStateNormal);
                             button.setImage(button.normalImage, ui::ControlStateSelected);
                             button.setSelected(false);
                         }));
    // Marks a momentary button as on while held: from false it goes to true here, and didSelect's
    // negation takes it back to false on release.
    isButtonSelected = !isButtonSelected;
}

// The same template picture serves the three states, so a change of state shows through tint and
// background instead of the picture.
void CallSceneButton::setTemplateIcon(const ui::Image& image) {
    const ui::Image icon = image.withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
    normalImage = selectedImage = icon;
    for (unsigned state : {ui::ControlStateNormal, ui::ControlStateSelected, ui::ControlStateHighlighted}) setImage(icon, state);
}

void CallSceneButton::setOS27PressImage(const ui::Image& image) {
    if (os27PressView->superview().get() != this) {
        os27PressView->setUserInteractionEnabled(false);
        // The press picture belongs over the plate; without a plate in this button it goes to the
        // bottom, under the other subviews.
        if (os27PlateView->superview().get() == this) insertSubviewAbove(os27PressView, os27PlateView);
        else insertSubview(os27PressView, 0);
        pinEdgesToSuperview(os27PressView);
    }
    os27PressView->setImage(image);
    os27PressView->setAlpha(0);
    os27PressView->setHidden(image.isNull());
    setTransform(ui::AffineTransform::identity());
}

void CallSceneButton::setOS27Pressed(bool pressed, double scale) {
    setTransform(pressed ? ui::AffineTransform::scale(scale, scale) : ui::AffineTransform::identity());
    // A selected button still scales with the press but does not show the press picture.
    os27PressView->setAlpha(pressed && !isButtonSelected ? 1 : 0);
}

void CallSceneButton::hideSecondBackground() { background2View->setHidden(true); }

void CallSceneButton::applyCalibratedColors() {
    const auto& plate = background2View->layer();
    plate->setBorderColor(look.calibration.color(plate->borderColor()));
    plate->setBackgroundColor(look.calibration.color(bgColor));
}

void CallSceneButton::willSelect(ui::Control&) { prepareSelectionImages(); }

void CallSceneButton::didSelect(ui::Control&) {
    if (canSelect) setButtonSelected(!isButtonSelected, true);
}

}  // namespace velkaro
