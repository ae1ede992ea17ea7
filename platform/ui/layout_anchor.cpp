/*
 * Turns an anchor, which pairs a layout item with one of its attributes, into constraints. The
 * relation methods differ only in the relation and operands they hand to make(), which builds the
 * LayoutConstraint. The anchors() functions wrap a view or a guide in a LayoutItem, so both share
 * one list of anchors. Nothing here activates a constraint: the caller does that with setActive or
 * LayoutConstraint::activate.
 */
#include "platform/ui/layout_anchor.h"

namespace ui {

LayoutConstraintPtr LayoutAnchor::make(LayoutRelation relation, const LayoutAnchor* other, double multiplier,
                                       double constant) const {
    // Without a second anchor the constraint gets an empty item and notAnAttribute, and the
    // multiplier passed in is dropped for 1: a width held to 300 carries only the 300.
    if (!other) return LayoutConstraint::make(item_, attribute_, relation, {}, LayoutAttribute::notAnAttribute, 1, constant);
    return LayoutConstraint::make(item_, attribute_, relation, other->item_, other->attribute_, multiplier, constant);
}

LayoutConstraintPtr LayoutAnchor::constraintEqualTo(const LayoutAnchor& other, double constant) const {
    return make(LayoutRelation::equal, &other, 1, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintGreaterThanOrEqualTo(const LayoutAnchor& other, double constant) const {
    return make(LayoutRelation::greaterThanOrEqual, &other, 1, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintLessThanOrEqualTo(const LayoutAnchor& other, double constant) const {
    return make(LayoutRelation::lessThanOrEqual, &other, 1, constant);
}
// The multiplier comes before the constant here, while a single number after the anchor is a
// constant: constraintEqualTo(r.top, 100) means 100 below, not 100 times.
LayoutConstraintPtr LayoutAnchor::constraintEqualTo(const LayoutAnchor& other, double multiplier, double constant) const {
    return make(LayoutRelation::equal, &other, multiplier, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintGreaterThanOrEqualTo(const LayoutAnchor& other, double multiplier,
                                                                 double constant) const {
    return make(LayoutRelation::greaterThanOrEqual, &other, multiplier, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintLessThanOrEqualTo(const LayoutAnchor& other, double multiplier,
                                                              double constant) const {
    return make(LayoutRelation::lessThanOrEqual, &other, multiplier, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintEqualToConstant(double constant) const {
    return make(LayoutRelation::equal, nullptr, 1, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintGreaterThanOrEqualToConstant(double constant) const {
    return make(LayoutRelation::greaterThanOrEqual, nullptr, 1, constant);
}
LayoutConstraintPtr LayoutAnchor::constraintLessThanOrEqualToConstant(double constant) const {
    return make(LayoutRelation::lessThanOrEqual, nullptr, 1, constant);
}

namespace {

LayoutAnchors anchorsOf(const LayoutItem& item) {
    using A = LayoutAttribute;
    // Filled by position, so this order has to follow that of LayoutAnchors' members.
    return {{item, A::leading}, {item, A::trailing}, {item, A::left},    {item, A::right},
            {item, A::top},     {item, A::bottom},   {item, A::width},   {item, A::height},
            {item, A::centerX}, {item, A::centerY},  {item, A::firstBaseline}, {item, A::lastBaseline}};
}

}  // namespace

LayoutAnchors anchors(const std::shared_ptr<View>& view) { return anchorsOf(LayoutItem(view)); }
LayoutAnchors anchors(const std::shared_ptr<LayoutGuide>& guide) { return anchorsOf(LayoutItem(guide)); }

}  // namespace ui
