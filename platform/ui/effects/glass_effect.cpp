#include "platform/ui/effects/glass_effect.h"

#include "platform/ui/values/device.h"

namespace ui {

namespace {

constexpr int firstGlassSystem = 26;
constexpr double tintStrength = 0.35;
constexpr double prominentTintStrength = 0.85;
// The phone frosts what lies behind regular glass so that only shapes and colours show through;
// clear glass stays see-through, softened.
constexpr double regularBlurRadius = 12;
constexpr double clearBlurRadius = 4;

}  // namespace

bool GlassEffect::isSupported() { return Device::current().isSystemVersionAtLeast(firstGlassSystem); }

double GlassEffect::blurRadius() const { return blurRadius_.value_or(style_ == GlassEffectStyle::Clear ? clearBlurRadius : regularBlurRadius); }

std::vector<BackdropFilter> GlassEffect::backdropFilters(const TraitCollection&) const {
    bool regular = style_ != GlassEffectStyle::Clear;
    return {
        {backdrop_filter::glass,
         {{backdrop_filter::inputBlurRadius, blurRadius()},
          {backdrop_filter::inputBlurOpacity0, 1},
          {backdrop_filter::inputLensing, regular ? 0.06 : 0.04}}},
        {backdrop_filter::colorSaturate, {{backdrop_filter::inputAmount, regular ? 1.4 : 1.2}}},
    };
}

Color GlassEffect::overlayColor(const TraitCollection& traits) const {
    if (style_ == GlassEffectStyle::Prominent) {
        Color tint = tint_.value_or(Color::systemBlue()).resolved(traits);
        return tint.withAlpha(tint.alpha() * prominentTintStrength);
    }
    if (tint_) return tint_->resolved(traits).withAlpha(tint_->resolved(traits).alpha() * tintStrength);
    bool regular = style_ == GlassEffectStyle::Regular;
    if (traits.isDark()) return Color::white(0.1, regular ? 0.25 : 0.08);
    return Color::white(1, regular ? 0.18 : 0.04);
}

}  // namespace ui
