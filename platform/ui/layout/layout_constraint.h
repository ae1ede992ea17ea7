#pragma once

#include "platform/ui/layout/simplex_solver.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

class View;
class LayoutGuide;
struct LayoutRoot;

enum class LayoutAttribute {
    NotAnAttribute, Left, Right, Top, Bottom, Leading, Trailing, Width, Height, CenterX, CenterY, FirstBaseline, LastBaseline,
};
enum class LayoutRelation { LessThanOrEqual = -1, Equal = 0, GreaterThanOrEqual = 1 };
enum class LayoutAxis { Horizontal, Vertical };

namespace layout_priority {
inline constexpr float required = 1000;
inline constexpr float defaultHigh = 750;
inline constexpr float defaultLow = 250;
inline constexpr float fittingSizeLevel = 50;
}  // namespace layout_priority

// What a constraint's side names: a view, a layout guide, or nothing (for constant sizes).
// Held weakly: a constraint never keeps its views alive.
struct LayoutItem {
    std::weak_ptr<View> view;
    std::weak_ptr<LayoutGuide> guide;

    LayoutItem() = default;
    LayoutItem(const std::shared_ptr<View>& v) : view(v) {}
    LayoutItem(const std::shared_ptr<LayoutGuide>& g) : guide(g) {}

    bool isEmpty() const { return view.expired() && guide.expired(); }
    bool refersTo(const View* v) const { return v && view.lock().get() == v; }
    bool refersTo(const LayoutGuide* g) const { return g && guide.lock().get() == g; }
    // The view the item lays out in: the view itself, or a guide's owning view.
    std::shared_ptr<View> owningView() const;
};

class LayoutConstraint;
using LayoutConstraintPtr = std::shared_ptr<LayoutConstraint>;

// first.attribute relation multiplier * second.attribute + constant, at a priority 1...1000.
// Constraints are made inactive; activating hands them to the layout engine, which solves them in
// the next layout pass. Constants and optional priorities may change at any time.
class LayoutConstraint : public std::enable_shared_from_this<LayoutConstraint> {
public:
    static LayoutConstraintPtr make(const LayoutItem& first, LayoutAttribute firstAttribute, LayoutRelation relation,
                                    const LayoutItem& second = {}, LayoutAttribute secondAttribute = LayoutAttribute::NotAnAttribute,
                                    double multiplier = 1, double constant = 0);
    ~LayoutConstraint();

    const LayoutItem& firstItem() const { return first_; }
    LayoutAttribute firstAttribute() const { return firstAttribute_; }
    LayoutRelation relation() const { return relation_; }
    const LayoutItem& secondItem() const { return second_; }
    LayoutAttribute secondAttribute() const { return secondAttribute_; }
    double multiplier() const { return multiplier_; }

    double constant() const { return constant_; }
    void setConstant(double constant);
    float priority() const { return priority_; }
    // Clamped to 1...1000. Switching an active constraint between required and optional is refused
    // with a log line, as the platform does.
    void setPriority(float priority);
    const QString& identifier() const { return identifier_; }
    void setIdentifier(const QString& identifier) { identifier_ = identifier; }

    bool isActive() const { return active_; }
    void setActive(bool active);
    static void activate(const std::vector<LayoutConstraintPtr>& constraints);
    static void deactivate(const std::vector<LayoutConstraintPtr>& constraints);

    // Added by the engine itself (autoresizing masks, intrinsic sizes, guides), not by screens.
    bool isSystemConstraint() const { return system_; }
    std::uint64_t id() const { return id_; }
    bool involves(const View* view) const { return first_.refersTo(view) || second_.refersTo(view); }
    // Why a constraint was broken, for the log: identifier and the equation.
    QString description() const;

private:
    friend class ConstraintLayoutEngine;
    LayoutConstraint() = default;

    LayoutItem first_;
    LayoutAttribute firstAttribute_ = LayoutAttribute::NotAnAttribute;
    LayoutRelation relation_ = LayoutRelation::Equal;
    LayoutItem second_;
    LayoutAttribute secondAttribute_ = LayoutAttribute::NotAnAttribute;
    double multiplier_ = 1;
    double constant_ = 0;
    float priority_ = layout_priority::required;
    QString identifier_;
    bool active_ = false;
    bool system_ = false;
    std::uint64_t id_ = 0;
    std::weak_ptr<LayoutRoot> root_;  // the tree whose solver holds it, once a pass reached it
};

}  // namespace ui
