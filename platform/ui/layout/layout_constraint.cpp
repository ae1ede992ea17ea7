/*
 * Makes layout constraints, guards changes to them and words them for the log. A constraint is
 * plain data until it is activated; after that, changes of constant and priority are stored here
 * and passed to the shared layout engine, which updates its solver. setActive() only routes the
 * request, and the engine sets the active flag.
 */
#include "platform/ui/layout/layout_constraint.h"

#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/layout/layout_guide.h"

#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace ui {

// Null when nothing is named or what was named is gone; the engine takes a first item without an
// owning view as the end of the constraint.
std::shared_ptr<View> LayoutItem::owningView() const {
    if (auto v = view.lock()) return v;
    if (auto g = guide.lock()) return g->owningView();
    return nullptr;
}

LayoutConstraintPtr LayoutConstraint::make(const LayoutItem& first, LayoutAttribute firstAttribute, LayoutRelation relation,
                                           const LayoutItem& second, LayoutAttribute secondAttribute, double multiplier,
                                           double constant) {
    static std::atomic<std::uint64_t> serial{0};
    LayoutConstraintPtr constraint(new LayoutConstraint());
    constraint->first_ = first;
    constraint->firstAttribute_ = firstAttribute;
    constraint->relation_ = relation;
    constraint->second_ = second;
    // An empty second side loses its attribute. A side that still has one but no view was
    // therefore released later, which is how the engine tells an expired constraint from a
    // constant one.
    constraint->secondAttribute_ = second.isEmpty() ? LayoutAttribute::NotAnAttribute : secondAttribute;
    constraint->multiplier_ = multiplier;
    constraint->constant_ = constant;
    // Numbers start at 1; the engine finds a constraint's solver entry by them, so they must stay
    // unique.
    constraint->id_ = ++serial;
    return constraint;
}

LayoutConstraint::~LayoutConstraint() = default;

void LayoutConstraint::setConstant(double constant) {
    if (constant == constant_) return;
    // Stored before the call, as the engine reads the new constant from the constraint.
    constant_ = constant;
    if (active_) ConstraintLayoutEngine::shared().constantChanged(*this);
}

void LayoutConstraint::setPriority(float priority) {
    // 0 becomes 1 and 1200 becomes 1000, so an out-of-range value can turn out to be no change at
    // all.
    priority = std::clamp(priority, 1.0f, layout_priority::required);
    if (priority == priority_) return;
    const bool wasRequired = priority_ >= layout_priority::required;
    // While active, 750 to 250 passes and 750 to 1000 is refused, keeping the old priority; while
    // inactive both are allowed.
    if (active_ && wasRequired != (priority >= layout_priority::required)) {
        std::fprintf(stderr, "Refused: an active constraint cannot switch between required and optional priority (%s to %g)\n",
                     description().toUtf8().constData(), double(priority));
        std::fflush(stderr);
        return;
    }
    const float old = priority_;
    priority_ = priority;
    if (active_) ConstraintLayoutEngine::shared().priorityChanged(*this, old);
}

void LayoutConstraint::setActive(bool active) {
    if (active == active_) return;
    // The engine's lists on the owning views share ownership, so an active constraint outlives the
    // caller's pointer.
    if (active)
        ConstraintLayoutEngine::shared().activate(shared_from_this());
    else
        ConstraintLayoutEngine::shared().deactivate(shared_from_this());
}

void LayoutConstraint::activate(const std::vector<LayoutConstraintPtr>& constraints) {
    for (const auto& constraint : constraints)
        if (constraint) constraint->setActive(true);
}

// Pass a separate list, not a view's own: deactivating erases from the views' lists during the
// loop.
void LayoutConstraint::deactivate(const std::vector<LayoutConstraintPtr>& constraints) {
    for (const auto& constraint : constraints)
        if (constraint) constraint->setActive(false);
}

namespace {

QString attributeName(LayoutAttribute attribute) {
    switch (attribute) {
    case LayoutAttribute::NotAnAttribute: return QStringLiteral("notAnAttribute");
    case LayoutAttribute::Left: return QStringLiteral("left");
    case LayoutAttribute::Right: return QStringLiteral("right");
    case LayoutAttribute::Top: return QStringLiteral("top");
    case LayoutAttribute::Bottom: return QStringLiteral("bottom");
    case LayoutAttribute::Leading: return QStringLiteral("leading");
    case LayoutAttribute::Trailing: return QStringLiteral("trailing");
    case LayoutAttribute::Width: return QStringLiteral("width");
    case LayoutAttribute::Height: return QStringLiteral("height");
    case LayoutAttribute::CenterX: return QStringLiteral("centerX");
    case LayoutAttribute::CenterY: return QStringLiteral("centerY");
    case LayoutAttribute::FirstBaseline: return QStringLiteral("firstBaseline");
    case LayoutAttribute::LastBaseline: return QStringLiteral("lastBaseline");
    }
    return {};
}

// A released item reads as nothing, so a description can still be made after its views are gone.
QString itemName(const LayoutItem& item) {
    if (auto guide = item.guide.lock())
        return guide->identifier().isEmpty() ? QStringLiteral("guide") : guide->identifier();
    if (auto view = item.view.lock()) return QStringLiteral("view(tag %1)").arg(view->tag());
    return QStringLiteral("nothing");
}

}  // namespace

// For example 'gap' view(tag 3).leading == 2*view(tag 1).trailing + 8 @750; a multiplier of 1 and
// a required priority are left out.
QString LayoutConstraint::description() const {
    QString text;
    QTextStream out(&text);
    if (!identifier_.isEmpty()) out << '\'' << identifier_ << "' ";
    out << itemName(first_) << '.' << attributeName(firstAttribute_) << ' '
        << (relation_ == LayoutRelation::Equal ? "==" : relation_ == LayoutRelation::LessThanOrEqual ? "<=" : ">=") << ' ';
    if (!second_.isEmpty()) {
        if (multiplier_ != 1) out << multiplier_ << '*';
        out << itemName(second_) << '.' << attributeName(secondAttribute_) << " + ";
    }
    out << constant_;
    if (priority_ < layout_priority::required) out << " @" << priority_;
    return text;
}

}  // namespace ui
