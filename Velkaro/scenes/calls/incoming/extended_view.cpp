/*
 * Tries the ordinary hit test first and only a miss against the bounds grown by the margin, so
 * subviews keep their own touches.
 */
#include "Velkaro/scenes/calls/incoming/extended_view.h"

namespace velkaro {

std::shared_ptr<ui::View> ExtendedView::hitTest(ui::Point point, const ui::Event* event) {
    if (auto hit = ui::View::hitTest(point, event)) return hit;
    // The ordinary test also misses on a hidden view, which must not answer through its margin.
    if (!takesTouches(*this)) return nullptr;
    const ui::Rect bounds = this->bounds();
    const ui::Rect grown{bounds.origin.x - touchMargin, bounds.origin.y - touchMargin, bounds.size.width + 2 * touchMargin,
                         bounds.size.height + 2 * touchMargin};
    return grown.contains(point) ? shared_from_this() : nullptr;
}

}  // namespace velkaro
