#pragma once

#include "platform/ui/effects/visual_effect.h"

#include <optional>

namespace ui {

// Prominent glass carries its tint (or the system blue) strongly, as the primary action does.
enum class GlassEffectStyle { Regular, Clear, Prominent };

// Our approximation of the newest systems' glass: a lightly blurred, slightly magnified backdrop
// with a faint sheen, an optional tint and a light rim. Only systems 26 and later have it; screens
// ask isSupported() and use their artwork otherwise (a view given glass there shows a thin material).
class GlassEffect : public VisualEffect {
public:
    explicit GlassEffect(GlassEffectStyle style = GlassEffectStyle::Regular) : style_(style) {}
    static std::shared_ptr<GlassEffect> withStyle(GlassEffectStyle style) { return std::make_shared<GlassEffect>(style); }
    // True on a running system of version 26 or later.
    static bool isSupported();

    GlassEffectStyle style() const { return style_; }
    const std::optional<Color>& tintColor() const { return tint_; }
    void setTintColor(std::optional<Color> tint) { tint_ = std::move(tint); }
    bool isInteractive() const { return interactive_; }
    void setInteractive(bool interactive) { interactive_ = interactive; }
    // Blur of the backdrop in points; 0 leaves only the lensing.
    double blurRadius() const;
    void setBlurRadius(std::optional<double> radius) { blurRadius_ = radius; }

    std::vector<BackdropFilter> backdropFilters(const TraitCollection& traits) const override;
    Color overlayColor(const TraitCollection& traits) const override;
    bool drawsRimHighlight() const override { return true; }

private:
    GlassEffectStyle style_;
    std::optional<Color> tint_;
    std::optional<double> blurRadius_;
    bool interactive_ = false;
};

}  // namespace ui
