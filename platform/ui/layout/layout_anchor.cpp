/*
 * Turns anchor calls into layout constraints. The public factories go through make(), which puts
 * this anchor on the first side and the other anchor, or nothing, on the second; the constraint
 * copies both items, so anchors may be temporaries. anchors() builds the full set for a view or
 * guide.
 */
#include "platform/ui/layout/layout_anchor.h"

namespace ui {

LayoutConstraintPtr LayoutAnchor::make(LayoutRelation relation, const LayoutAnchor* other, double multiplier,
                                       double constant) const {
    // Without another anchor the second side is empty and the equation is just attribute, relation
    // and constant; the multiplier passed in is not used.
    if (!other) return LayoutConstraint::make(item_, attribute_, relation, {}, LayoutAttribute::NotAnAttribute, 1, constant);
    return LayoutConstraint::make(item_, attribute_, relation, other->item_, other->attribute_, multiplier, constant);
}

LayoutConstraintPtr LayoutAnchor::constraintEqualTo(const LayoutAnchor& other, double constant) const {
    return make(LayoutRelation::Equal, &other, 1, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintGreaterThanOrEqualTo(const LayoutAnchor& other, double constant) const {
    return make(LayoutRelation::GreaterThanOrEqual, &other, 1, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintLessThanOrEqualTo(const LayoutAnchor& other, double constant) const {
    return make(LayoutRelation::LessThanOrEqual, &other, 1, constant);
}
// A multiplier needs all three arguments: (other, 0.5, 8) asks for half of other plus 8, while
// (other, 0.5) picks the overload above and adds 0.5 as a constant.
LayoutConstraintPtr LayoutAnchor::constraintEqualTo(const LayoutAnchor& other, double multiplier, double constant) const {
    return make(LayoutRelation::Equal, &other, multiplier, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintGreaterThanOrEqualTo(const LayoutAnchor& other, double multiplier,
                                                                 double constant) const {
    return make(LayoutRelation::GreaterThanOrEqual, &other, multiplier, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintLessThanOrEqualTo(const LayoutAnchor& other, double multiplier,
                                                              double constant) const {
    return make(LayoutRelation::LessThanOrEqual, &other, multiplier, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintEqualToConstant(double constant) const {
    return make(LayoutRelation::Equal, nullptr, 1, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintGreaterThanOrEqualToConstant(double constant) const {
    return make(LayoutRelation::GreaterThanOrEqual, nullptr, 1, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintLessThanOrEqualToConstant(double constant) const {
    return make(LayoutRelation::LessThanOrEqual, nullptr, 1, constant);
}

namespace {

LayoutAnchors anchorsOf(const LayoutItem& item) {
    using A = LayoutAttribute;
    // Filled by position, so this order must match the members of LayoutAnchors. A swap would
    // still compile, and leading would then constrain another attribute.
    return {{item, A::Leading}, {item, A::Trailing}, {item, A::Left},    {item, A::Right},
            {item, A::Top},     {item, A::Bottom},   {item, A::Width},   {item, A::Height},
            {item, A::CenterX}, {item, A::CenterY},  {item, A::FirstBaseline}, {item, A::LastBaseline}};
}

}  // namespace

LayoutAnchors anchors(const std::shared_ptr<View>& view) { return anchorsOf(LayoutItem(view)); }
LayoutAnchors anchors(const std::shared_ptr<LayoutGuide>& guide) { return anchorsOf(LayoutItem(guide)); }

}  // namespace ui
