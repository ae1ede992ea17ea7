#pragma once

#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <vector>

namespace velkaro {

// Activates a constraint at a priority and hands it back, for the handles a view keeps.
inline ui::LayoutConstraintPtr activate(ui::LayoutConstraintPtr constraint, float priority = ui::layout_priority::required) {
    constraint->setPriority(priority);
    constraint->setActive(true);
    return constraint;
}

// Takes the view out of the layout that places it: its own size constraints and those tying it to
// its superview or siblings go; constraints to its own subviews, between its own dimensions (an
// aspect ratio) and the engine's intrinsic-size ones stay.
inline void removePlacementConstraints(const ui::View& view) {
    std::vector<ui::LayoutConstraintPtr> placing;
    for (const auto& constraint : ui::constraintsInvolving(view)) {
        if (constraint->isSystemConstraint()) continue;
        const auto first = constraint->firstItem().view.lock(), second = constraint->secondItem().view.lock();
        const auto other = first.get() == &view ? second : first;
        const bool ownDimensions = first.get() == &view && second.get() == &view;
        const bool toSubview = other && other.get() != &view && other->isDescendant(view);
        if (!ownDimensions && !toSubview) placing.push_back(constraint);
    }
    ui::LayoutConstraint::deactivate(placing);
}

// The edges of its superview a view is pinned to; each is inset by the same amount.
enum PinnedEdges : unsigned { pinLeft = 1, pinRight = 2, pinTop = 4, pinBottom = 8, pinAllEdges = 15 };

// Pins the view to the given edges of its superview, inset on each; the view must be in one.
inline void pinToSuperview(const std::shared_ptr<ui::View>& view, unsigned edges, double inset = 0) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto own = ui::anchors(view), outer = ui::anchors(view->superview());
    std::vector<ui::LayoutConstraintPtr> pins;
    if (edges & pinTop) pins.push_back(own.top.constraintEqualTo(outer.top, inset));
    if (edges & pinLeft) pins.push_back(own.left.constraintEqualTo(outer.left, inset));
    if (edges & pinRight) pins.push_back(own.right.constraintEqualTo(outer.right, -inset));
    if (edges & pinBottom) pins.push_back(own.bottom.constraintEqualTo(outer.bottom, -inset));
    ui::LayoutConstraint::activate(pins);
}

inline void pinEdgesToSuperview(const std::shared_ptr<ui::View>& view, double inset = 0) {
    pinToSuperview(view, pinAllEdges, inset);
}
inline void pinLeftRightTopToSuperview(const std::shared_ptr<ui::View>& view, double inset = 0) {
    pinToSuperview(view, pinLeft | pinRight | pinTop, inset);
}
inline void pinLeftRightBottomToSuperview(const std::shared_ptr<ui::View>& view, double inset = 0) {
    pinToSuperview(view, pinLeft | pinRight | pinBottom, inset);
}

}  // namespace velkaro
