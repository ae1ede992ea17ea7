#pragma once

#include "platform/ui/bars/toolbar_appearance.h"
#include "platform/ui/views/view.h"

namespace ui {

// A bar that draws a `ToolbarAppearance`: the style, tint, translucency and blur style a toolbar and
// a tab bar both take, each change redrawing the bar and putting its blur on the layer.
class AppearanceBar : public View {
public:
    // Whether a bar without a blur style of its own still blurs what lies beneath its fill.
    enum class PlainBackdrop { Sharp, Blurred };

    BarStyle barStyle() const { return appearance_.style; }
    void setBarStyle(BarStyle style);
    const std::optional<Color>& barTintColor() const { return appearance_.barTintColor; }
    void setBarTintColor(std::optional<Color> color);
    bool isTranslucent() const { return appearance_.translucent; }
    void setTranslucent(bool translucent);
    const std::optional<BlurEffectStyle>& backgroundEffect() const { return appearance_.backgroundEffect; }
    void setBackgroundEffect(std::optional<BlurEffectStyle> style);
    void traitCollectionDidChange(const TraitCollection& previous) override;

protected:
    AppearanceBar(const Rect& frame, PlainBackdrop plain);

    const ToolbarAppearance& appearance() const { return appearance_; }

private:
    void appearanceChanged();
    void applyBackdrop();

    ToolbarAppearance appearance_;
    PlainBackdrop plain_;
};

}  // namespace ui
