#pragma once

#include "platform/ui/layout/layout_constraint.h"

#include <QString>

#include <vector>

namespace ui {
class View;
}

namespace velkaro {

// Finds constraints placed earlier, so a cell changes the one it made instead of adding another.

// Whether a constraint of the list carries exactly this identifier; one without an identifier never matches.
bool hasConstraintWithIdentifier(const std::vector<ui::LayoutConstraintPtr>& constraints, const QString& identifier);

// The first constraint of the list that centres this very view vertically (its first item and attribute).
ui::LayoutConstraintPtr constraintMatching(const std::vector<ui::LayoutConstraintPtr>& constraints, const ui::View& view);

}  // namespace velkaro
