/*
 * Both searches go through the list from the front, step over null entries and leave the
 * constraints unchanged.
 */
#include "Velkaro/uikit/constraint_lookup.h"

#include <algorithm>

namespace velkaro {

bool hasConstraintWithIdentifier(const std::vector<ui::LayoutConstraintPtr>& constraints, const QString& identifier) {
    // Without this, an empty search could equal the empty identifier of an unnamed constraint.
    if (identifier.isEmpty()) return false;
    return std::any_of(constraints.begin(), constraints.end(), [&identifier](const ui::LayoutConstraintPtr& constraint) {
        return constraint && constraint->identifier() == identifier;
    });
}

ui::LayoutConstraintPtr constraintMatching(const std::vector<ui::LayoutConstraintPtr>& constraints, const ui::View& view) {
    const auto found = std::find_if(constraints.begin(), constraints.end(), [&view](const ui::LayoutConstraintPtr& constraint) {
        // Compares the view's identity, so an equal-looking neighbour does not match.
        return constraint && constraint->firstAttribute() == ui::LayoutAttribute::CenterY && constraint->firstItem().refersTo(&view);
    });
    return found == constraints.end() ? nullptr : *found;
}

}  // namespace velkaro
