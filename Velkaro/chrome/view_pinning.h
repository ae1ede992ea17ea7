#pragma once

#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// Activates a constraint at a priority and hands it back, for the handles the bar keeps.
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

}  // namespace velkaro

namespace velkaro {

// Pins the view to its superview's left, right and top (or bottom) edges, inset on each; the view
// must be in one.
inline void pinLeftRightTopToSuperview(const std::shared_ptr<ui::View>& view, double inset = 0) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto own = ui::anchors(view), outer = ui::anchors(view->superview());
    ui::LayoutConstraint::activate({own.left.constraintEqualTo(outer.left, inset), own.right.constraintEqualTo(outer.right, -inset),
                                    own.top.constraintEqualTo(outer.top, inset)});
}
inline void pinLeftRightBottomToSuperview(const std::shared_ptr<ui::View>& view, double inset = 0) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto own = ui::anchors(view), outer = ui::anchors(view->superview());
    ui::LayoutConstraint::activate({own.left.constraintEqualTo(outer.left, inset), own.right.constraintEqualTo(outer.right, -inset),
                                    own.bottom.constraintEqualTo(outer.bottom, -inset)});
}

}  // namespace velkaro
