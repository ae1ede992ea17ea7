#pragma once

#include "platform/ui/views/view.h"

#include <memory>

namespace ui {

class NavigationItem;

// The view of a navigation item's search placement item: wherever a bar shows it, it takes in the
// item's search bar, so the search shows there instead of in the navigation bar.
class SearchBarPlacementView : public View {
public:
    explicit SearchBarPlacementView(std::weak_ptr<NavigationItem> item) : item_(std::move(item)) {}

    // As tall as a bar row lets it be; as wide as the bar gives it.
    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;
    void didMoveToSuperview() override;

private:
    std::weak_ptr<NavigationItem> item_;
};

}  // namespace ui
