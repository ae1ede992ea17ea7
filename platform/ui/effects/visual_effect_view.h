#pragma once

#include "platform/ui/effects/visual_effect.h"
#include "platform/ui/views/view.h"

#include <optional>

namespace ui {

// Corners of an effect view: a fixed radius, or a capsule (half the shorter side, optionally capped).
struct CornerConfiguration {
    bool capsule = false;
    double radius = 0;
    std::optional<double> maximumRadius;

    static CornerConfiguration fixed(double radius) { return {false, radius, std::nullopt}; }
    static CornerConfiguration capsuleShape(std::optional<double> maximumRadius = std::nullopt) { return {true, 0, maximumRadius}; }
    double radiusFor(Size size) const;
};

// Shows what lies beneath it through an effect (blur, vibrancy, glass), with a content view on top.
// The backdrop is rendered live from whatever the renderer painted below. With reduced transparency
// the material colour is shown opaque instead.
class VisualEffectView : public View {
public:
    explicit VisualEffectView(std::shared_ptr<VisualEffect> effect = nullptr, const Rect& frame = {});

    const std::shared_ptr<VisualEffect>& effect() const { return effect_; }
    void setEffect(std::shared_ptr<VisualEffect> effect);
    const std::shared_ptr<View>& contentView() const { return contentView_; }

    // The layer that carries the backdrop filter chain, and the chain as applied now.
    const std::shared_ptr<Layer>& filterLayer() const { return backdropView_->layer(); }
    std::vector<BackdropFilter> backdropFilters() const;
    // The radius of the backdrop's Gaussian blur in points; 0 without one.
    double intensity() const;
    // Changes that radius (kept across trait changes); without a Gaussian blur nothing changes.
    void setIntensity(double radius);

    const CornerConfiguration& cornerConfiguration() const { return corners_; }
    void setCornerConfiguration(const CornerConfiguration& corners);

    void layoutSubviews() override;
    void traitCollectionDidChange(const TraitCollection& previous) override;

protected:
    void setUp() override;

private:
    void applyEffect();

    std::shared_ptr<VisualEffect> effect_;
    std::shared_ptr<View> backdropView_;
    std::shared_ptr<View> overlayView_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<FilterBackdrop> backdrop_;
    std::optional<double> intensity_;
    CornerConfiguration corners_;
};

}  // namespace ui
