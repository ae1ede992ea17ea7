/*
 * Provides a blur of adjustable radius and strength, an image view that blurs its own picture, and
 * a glass panel background. CustomBlurEffectView owns an effect and the view showing it; a new
 * radius rebuilds both, while a new material alpha is passed to the existing pair.
 */
#include "Velkaro/uikit/custom_blur_effect_view.h"

#include "Velkaro/uikit/image_helpers.h"

#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

// Scales the style's own opacity instead of replacing it: a tint alpha of 0.6 with a material
// alpha of 0.5 gives 0.3.
ui::Color CustomBlurEffect::overlayColor(const ui::TraitCollection& traits) const {
    const ui::Color tint = ui::BlurEffect::overlayColor(traits);
    return tint.withAlpha(tint.alpha() * materialAlpha_);
}

CustomBlurEffectView::CustomBlurEffectView(double radius, std::optional<ui::Color> tint, double tintAlpha)
    : blurRadius_(radius), colorTint_(std::move(tint)), colorTintAlpha_(tintAlpha) {}

void CustomBlurEffectView::setUp() {
    ui::View::setUp();
    setBackgroundColor(ui::Color::clear());
    rebuildBlurEffect();
}

// Replaces the inner view and effect, so pointers fetched earlier no longer refer to what is
// shown.
void CustomBlurEffectView::setBlurRadius(double radius) {
    blurRadius_ = radius;
    rebuildBlurEffect();
}

void CustomBlurEffectView::installEffectView() {
    addSubview(visualEffectView_);
    visualEffectView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto inner = ui::anchors(visualEffectView_);
    auto self = ui::anchors(shared_from_this());
    ui::LayoutConstraint::activate({inner.top.constraintEqualTo(self.top), inner.trailing.constraintEqualTo(self.trailing),
                                    inner.bottom.constraintEqualTo(self.bottom), inner.leading.constraintEqualTo(self.leading)});
    applyMaterialAlpha();
}

void CustomBlurEffectView::applyMaterialAlpha() {
    // Before setUp neither exists. The stored alpha is not lost, as the first rebuild ends here
    // too.
    if (!customBlurEffect_ || !visualEffectView_) return;
    customBlurEffect_->setMaterialAlpha(materialAlpha_);
    // The effect view reads the overlay colour when its effect is set.
    visualEffectView_->setEffect(customBlurEffect_);
}

void CustomBlurEffectView::rebuildBlurEffect() {
    // Without this the old view would stay underneath and the blurs would stack up.
    if (visualEffectView_) visualEffectView_->removeFromSuperview();
    customBlurEffect_ = std::make_shared<CustomBlurEffect>();
    customBlurEffect_->setBlurRadius(blurRadius_);
    visualEffectView_ = ui::make<ui::VisualEffectView>(customBlurEffect_);
    installEffectView();
}

// Keeps the sharp picture, so a later blur never starts from an already blurred one.
void GaussianBlurImageView::setImage(const ui::Image& image) {
    ui::ImageView::setImage(image);
    original_ = image;
    refreshBlur();
}

// Call this to apply a changed radius at once. It sets the image through the base class, which
// leaves original_ untouched.
void GaussianBlurImageView::refreshBlur() {
    if (blurRadius > 0 && !original_.isNull()) ui::ImageView::setImage(gaussianBlurred(original_, blurRadius));
}

std::shared_ptr<ui::VisualEffectView> makeGlassEffectView(Appearance look) {
    // Both conditions are needed; otherwise the view gets a null effect.
    const bool glass = ui::GlassEffect::isSupported() && lookAtLeast(look, Appearance::os26);
    auto view = ui::make<ui::VisualEffectView>(glass ? ui::GlassEffect::withStyle(ui::GlassEffectStyle::Regular) : nullptr);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->setClipsToBounds(true);
    return view;
}

}  // namespace velkaro
