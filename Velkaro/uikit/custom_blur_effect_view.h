#pragma once

#include "Velkaro/cues/player_look.h"

#include "platform/ui/controls/image_view.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/visual_effect_view.h"

#include <optional>

namespace velkaro {

// The dark system blur at a radius of its own. Copies keep the class and the radius.
class CustomBlurEffect : public ui::BlurEffect {
public:
    static constexpr double defaultRadius = 10;
    CustomBlurEffect() : ui::BlurEffect(ui::BlurEffectStyle::Dark) { setCustomRadius(blurRadius_); }

    double blurRadius() const { return blurRadius_; }
    void setBlurRadius(double radius) {
        blurRadius_ = radius;
        setCustomRadius(radius);
    }
    // How much of the material colour covers the backdrop, as a fraction of the style's own.
    double materialAlpha() const { return materialAlpha_; }
    void setMaterialAlpha(double alpha) { materialAlpha_ = alpha; }
    std::shared_ptr<CustomBlurEffect> copy() const { return std::make_shared<CustomBlurEffect>(*this); }

    ui::Color overlayColor(const ui::TraitCollection& traits) const override;

private:
    double blurRadius_ = defaultRadius;
    double materialAlpha_ = 1;
};

// A dark blur of a freely chosen radius (app switcher, blurred icons, camera and contact panels).
// Each radius change replaces the inner effect view. The tint values are stored, never drawn.
class CustomBlurEffectView : public ui::View {
public:
    CustomBlurEffectView(double radius, std::optional<ui::Color> tint, double tintAlpha);
    // What an interface archive gives: radius 10, no tint, tint alpha 0.8.
    CustomBlurEffectView() : CustomBlurEffectView(CustomBlurEffect::defaultRadius, std::nullopt, 0.8) {}

    double materialAlpha() const { return materialAlpha_; }
    // Applied by the next install or applyMaterialAlpha().
    void setMaterialAlpha(double alpha) { materialAlpha_ = alpha; }
    double blurRadius() const { return blurRadius_; }
    void setBlurRadius(double radius);
    const std::optional<ui::Color>& colorTint() const { return colorTint_; }
    void setColorTint(std::optional<ui::Color> tint) { colorTint_ = std::move(tint); }
    double colorTintAlpha() const { return colorTintAlpha_; }
    void setColorTintAlpha(double alpha) { colorTintAlpha_ = alpha; }

    const std::shared_ptr<ui::VisualEffectView>& visualEffectView() const { return visualEffectView_; }
    const std::shared_ptr<CustomBlurEffect>& customBlurEffect() const { return customBlurEffect_; }

    void installEffectView();
    void applyMaterialAlpha();
    void rebuildBlurEffect();

protected:
    void setUp() override;

private:
    double materialAlpha_ = 1;
    double blurRadius_;
    std::optional<ui::Color> colorTint_;
    double colorTintAlpha_;
    std::shared_ptr<ui::VisualEffectView> visualEffectView_;
    std::shared_ptr<CustomBlurEffect> customBlurEffect_;
};

// Shows its picture blurred with sigma blurRadius; the sharp picture stays as original(). A new
// radius applies from the next picture.
class GaussianBlurImageView : public ui::ImageView {
public:
    using ui::ImageView::ImageView;
    double blurRadius = 0;
    const ui::Image& original() const { return original_; }
    void setImage(const ui::Image& image);
    void refreshBlur();

private:
    ui::Image original_;
};

// The background of a glass panel in a look: the newest looks' glass where the running system has it, a
// plain effect view otherwise; clipped, laid out by constraints.
std::shared_ptr<ui::VisualEffectView> makeGlassEffectView(Appearance look);

}  // namespace velkaro
