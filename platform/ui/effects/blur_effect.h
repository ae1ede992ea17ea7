#pragma once

#include "platform/ui/effects/visual_effect.h"

#include <optional>

namespace ui {

// The platform's numbering, so numeric style ids from settings mean the same.
enum class BlurEffectStyle {
    ExtraLight = 0,
    Light = 1,
    Dark = 2,
    ExtraDark = 3,
    Regular = 4,
    Prominent = 5,
    SystemUltraThinMaterial = 6,
    SystemThinMaterial = 7,
    SystemMaterial = 8,
    SystemThickMaterial = 9,
    SystemChromeMaterial = 10,
    SystemUltraThinMaterialLight = 11,
    SystemThinMaterialLight = 12,
    SystemMaterialLight = 13,
    SystemThickMaterialLight = 14,
    SystemChromeMaterialLight = 15,
    SystemUltraThinMaterialDark = 16,
    SystemThinMaterialDark = 17,
    SystemMaterialDark = 18,
    SystemThickMaterialDark = 19,
    SystemChromeMaterialDark = 20,
};

// A blurred, saturated backdrop under a material colour. Regular, prominent and the plain system
// materials follow light and dark traits; the rest are fixed.
class BlurEffect : public VisualEffect {
public:
    explicit BlurEffect(BlurEffectStyle style) : style_(style) {}
    static std::shared_ptr<BlurEffect> withStyle(BlurEffectStyle style) { return std::make_shared<BlurEffect>(style); }
    // A numeric style id; unknown ids give none.
    static std::optional<BlurEffectStyle> styleFromId(int id);

    BlurEffectStyle style() const { return style_; }

    // The style's values, or the custom ones where set. Radius in points.
    double radius(const TraitCollection& traits) const;
    void setCustomRadius(std::optional<double> radius) { customRadius_ = radius; }
    double saturation(const TraitCollection& traits) const;
    void setCustomSaturation(std::optional<double> saturation) { customSaturation_ = saturation; }
    Color tintColor(const TraitCollection& traits) const;
    void setCustomTintColor(std::optional<Color> tint) { customTint_ = std::move(tint); }
    // How much of the material colour covers the backdrop.
    double materialAlpha(const TraitCollection& traits) const { return tintColor(traits).alpha(); }
    // True when the style draws dark under the traits (vibrancy picks its blend from this).
    bool isDark(const TraitCollection& traits) const;

    std::vector<BackdropFilter> backdropFilters(const TraitCollection& traits) const override;
    Color overlayColor(const TraitCollection& traits) const override { return tintColor(traits); }

private:
    struct Material {
        double radius;
        double saturation;
        Color tint;
    };
    Material material(const TraitCollection& traits) const;

    BlurEffectStyle style_;
    std::optional<double> customRadius_;
    std::optional<double> customSaturation_;
    std::optional<Color> customTint_;
};

}  // namespace ui
