#pragma once

#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// The view into parent, laid out by constraints; handed back for its anchors.
template <class View>
std::shared_ptr<View> laidOut(const std::shared_ptr<ui::View>& parent, std::shared_ptr<View> view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent->addSubview(view);
    return view;
}

// A constraint a form may not have made is left alone.
inline void setConstant(const ui::LayoutConstraintPtr& constraint, double constant) {
    if (constraint) constraint->setConstant(constant);
}

}  // namespace velkaro
