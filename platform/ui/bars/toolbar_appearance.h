#pragma once

#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/visual_effect.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"
#include "platform/ui/values/trait_collection.h"

#include <optional>
#include <vector>

class QPainter;

namespace ui {

enum class BarStyle { Default, Black };

// Which edge of a bar carries its hairline: the bottom of a navigation bar, the top of a toolbar
// or tab bar, the right of a tab rail.
enum class BarHairlineEdge { Top, Bottom, Right };

// The background every bar draws, navigation bars and tab bars as much as toolbars: the style's
// colour, or the bar tint, see-through when translucent over a blur of what lies beneath, and a
// hairline on one edge.
struct ToolbarAppearance {
    static constexpr double translucentAlpha = 0.94;

    BarStyle style = BarStyle::Default;
    std::optional<Color> barTintColor;
    bool translucent = true;
    // The blur and material colour under a see-through fill, when a bar asks for a style of its
    // own; a clear fill blurs too.
    std::optional<BlurEffectStyle> backgroundEffect;

    Color backgroundColor(const TraitCollection& traits) const;
    // The blur behind a translucent fill; none when the fill is opaque or clear (a bar laid on its page).
    std::vector<BackdropFilter> backdropFilters(const TraitCollection& traits) const;
    // Puts that blur on the bar's own layer, or takes it off.
    void applyBackdrop(Layer& layer, const TraitCollection& traits) const;
    // No edge: no hairline.
    void draw(QPainter& painter, const Rect& bounds, std::optional<BarHairlineEdge> edge, const TraitCollection& traits) const;
};

}  // namespace ui
