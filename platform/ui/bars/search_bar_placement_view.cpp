/*
 * Moves a navigation item's search bar into this view during layout, and tells the item whenever
 * the view's superview changes.
 */
#include "platform/ui/bars/search_bar_placement_view.h"

#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/bars/search_bar.h"
#include "platform/ui/bars/search_controller.h"

namespace ui {

Size SearchBarPlacementView::sizeThatFits(Size size) const { return {0, SearchBar::barHeight}; }

void SearchBarPlacementView::layoutSubviews() {
    View::layoutSubviews();
    const auto item = item_.lock();
    const auto controller = item ? item->searchController() : nullptr;
    if (!controller || !superview()) return;
    const auto& bar = controller->searchBar();
    // Checked first because layout runs repeatedly and the bar may already be here; its frame
    // still follows the bounds on every pass.
    if (bar->superview().get() != this) addSubview(bar);
    bar->setFrame(bounds());
}

void SearchBarPlacementView::didMoveToSuperview() {
    View::didMoveToSuperview();
    if (const auto item = item_.lock()) item->searchPlacementMoved();
    setNeedsLayout();
}

}  // namespace ui
