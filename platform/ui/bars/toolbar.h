#pragma once

#include "platform/ui/bars/appearance_bar.h"
#include "platform/ui/bars/bar_glass_capsule.h"

#include <memory>
#include <vector>

namespace ui {

class BarButtonItem;

// A row of bar button items: each at its own width, fixed spaces as given, and flexible spaces
// sharing what is left equally; with no flexible space the items start at the left. On the newest
// systems it may stand clear, each run of items between two spaces on one capsule of glass.
class Toolbar : public AppearanceBar {
public:
    static constexpr double barHeight = 44;
    static constexpr double edgeMargin = 16;
    static constexpr double interitemSpacing = 8;
    // A capsule reaches this far past the run of items it holds, at the bar's height.
    static constexpr double glassRunPadding = 10;

    Toolbar();
    explicit Toolbar(const Rect& frame);

    const std::vector<std::shared_ptr<BarButtonItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);

    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override { return {noIntrinsicMetric, barHeight}; }
    void layoutSubviews() override;
    void draw(QPainter& painter, const Rect& rect) override;

    bool glassItems() const { return glassItems_; }
    void setGlassItems(bool glass);
    // Where the running system has no glass the bar stays as it is.
    bool showsGlassItems() const;
    // The capsules under the runs of items, left to right, while glass shows.
    std::vector<std::shared_ptr<VisualEffectView>> glassPlates() const;

private:
    void showItems();
    void layoutGlass(const std::vector<Rect>& itemFrames);

    std::vector<std::shared_ptr<BarButtonItem>> items_;
    std::vector<std::shared_ptr<View>> itemViews_;
    bool glassItems_ = false;
    std::vector<BarGlassCapsule> glassCapsules_;
};

}  // namespace ui
