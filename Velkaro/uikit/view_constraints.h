#pragma once

#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// Pins the view to every edge of its superview, inset on each side; the view must be in one.
inline void pinEdgesToSuperview(const std::shared_ptr<ui::View>& view, double inset = 0) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto own = ui::anchors(view), outer = ui::anchors(view->superview());
    ui::LayoutConstraint::activate({own.top.constraintEqualTo(outer.top, inset), own.left.constraintEqualTo(outer.left, inset),
                                    own.right.constraintEqualTo(outer.right, -inset),
                                    own.bottom.constraintEqualTo(outer.bottom, -inset)});
}

}  // namespace velkaro
