/*
 * Offers the attributes of a view or guide as small values that make constraints. An anchor pairs
 * an item with an attribute and holds the item weakly, so keeping one does not keep its view
 * alive.
 */
#pragma once

#include "platform/ui/layout/layout_constraint.h"

namespace ui {

// One attribute of a view or guide, from which constraints are made (inactive until activated).
class LayoutAnchor {
public:
    LayoutAnchor(LayoutItem item, LayoutAttribute attribute) : item_(std::move(item)), attribute_(attribute) {}

    const LayoutItem& item() const { return item_; }
    LayoutAttribute attribute() const { return attribute_; }
    // Width and height are sizes; edges, centres and baselines are positions.
    bool isDimension() const { return attribute_ == LayoutAttribute::Width || attribute_ == LayoutAttribute::Height; }

    // The constant is added to the other side: a trailing anchor equal to another trailing with
    // -16 lies 16 to the left of it.
    LayoutConstraintPtr constraintEqualTo(const LayoutAnchor& other, double constant = 0) const;
    LayoutConstraintPtr constraintGreaterThanOrEqualTo(const LayoutAnchor& other, double constant = 0) const;
    LayoutConstraintPtr constraintLessThanOrEqualTo(const LayoutAnchor& other, double constant = 0) const;

    // Dimensions only: multiples of another dimension, and constant sizes.
    LayoutConstraintPtr constraintEqualTo(const LayoutAnchor& other, double multiplier, double constant) const;
    LayoutConstraintPtr constraintGreaterThanOrEqualTo(const LayoutAnchor& other, double multiplier, double constant) const;
    LayoutConstraintPtr constraintLessThanOrEqualTo(const LayoutAnchor& other, double multiplier, double constant) const;
    LayoutConstraintPtr constraintEqualToConstant(double constant) const;
    LayoutConstraintPtr constraintGreaterThanOrEqualToConstant(double constant) const;
    LayoutConstraintPtr constraintLessThanOrEqualToConstant(double constant) const;

private:
    // A null other stands for no second item, as the constant forms pass it.
    LayoutConstraintPtr make(LayoutRelation relation, const LayoutAnchor* other, double multiplier, double constant) const;

    LayoutItem item_;
    LayoutAttribute attribute_;
};

// All anchors of an item: anchors(view).leading.constraintEqualTo(anchors(other).leading, 16).
struct LayoutAnchors {
    // anchors() fills these by position, so a change of order here must be made there too.
    LayoutAnchor leading, trailing, left, right, top, bottom, width, height, centerX, centerY, firstBaseline, lastBaseline;
};

LayoutAnchors anchors(const std::shared_ptr<View>& view);
LayoutAnchors anchors(const std::shared_ptr<LayoutGuide>& guide);

}  // namespace ui
