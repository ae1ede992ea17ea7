#pragma once

#include "platform/ui/bars/appearance_bar.h"

#include <memory>
#include <vector>

namespace ui {

class BarButtonItem;

// A row of bar button items: each at its own width, fixed spaces as given, and flexible spaces
// sharing what is left equally; with no flexible space the items start at the left.
class Toolbar : public AppearanceBar {
public:
    static constexpr double barHeight = 44;
    static constexpr double edgeMargin = 16;
    static constexpr double interitemSpacing = 8;

    Toolbar();
    explicit Toolbar(const Rect& frame);

    const std::vector<std::shared_ptr<BarButtonItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);

    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override { return {noIntrinsicMetric, barHeight}; }
    void layoutSubviews() override;
    void draw(QPainter& painter, const Rect& rect) override;

private:
    void showItems();

    std::vector<std::shared_ptr<BarButtonItem>> items_;
    std::vector<std::shared_ptr<View>> itemViews_;
};

}  // namespace ui
