#pragma once

#include "platform/ui/bars/toolbar_appearance.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <vector>

namespace ui {

class BarButtonItem;

// A row of bar button items: each at its own width, fixed spaces as given, and flexible spaces
// sharing what is left equally; with no flexible space the items start at the left.
class Toolbar : public View {
public:
    static constexpr double barHeight = 44;
    static constexpr double edgeMargin = 16;
    static constexpr double interitemSpacing = 8;

    Toolbar();
    explicit Toolbar(const Rect& frame);

    const std::vector<std::shared_ptr<BarButtonItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);

    BarStyle barStyle() const { return appearance_.style; }
    void setBarStyle(BarStyle style);
    const std::optional<Color>& barTintColor() const { return appearance_.barTintColor; }
    void setBarTintColor(std::optional<Color> color);
    bool isTranslucent() const { return appearance_.translucent; }
    void setTranslucent(bool translucent);
    // A toolbar shows what lies under it sharp through its fill until it is given a blur style.
    const std::optional<BlurEffectStyle>& backgroundEffect() const { return appearance_.backgroundEffect; }
    void setBackgroundEffect(std::optional<BlurEffectStyle> style);
    void traitCollectionDidChange(const TraitCollection& previous) override;

    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override { return {noIntrinsicMetric, barHeight}; }
    void layoutSubviews() override;
    void draw(QPainter& painter, const Rect& rect) override;

private:
    void showItems();
    void appearanceChanged();

    std::vector<std::shared_ptr<BarButtonItem>> items_;
    std::vector<std::shared_ptr<View>> itemViews_;
    ToolbarAppearance appearance_;
};

}  // namespace ui
