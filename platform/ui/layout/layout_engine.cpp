#include "platform/ui/layout/layout_engine.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace ui {

namespace {

const QString stateKey = QStringLiteral("ui.layoutState");

// Kinds of the engine's own constraints on a view.
enum SystemKind {
    PinLeft, PinTop, PinWidth, PinHeight,
    HugWidth, ResistWidth, HugHeight, ResistHeight,
    SafeLeft, SafeTop, SafeWidth, SafeHeight,
};

void logLine(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void logBroken(const LayoutConstraint& constraint) {
    logLine(QStringLiteral("Constraints cannot all hold; breaking ") + constraint.description());
}

int axisIndex(LayoutAxis axis) { return axis == LayoutAxis::Horizontal ? 0 : 1; }

// Null for a view outside a shared pointer: such a view takes part in no constraints.
std::shared_ptr<View> topmost(View& view) {
    std::shared_ptr<View> top = view.weak_from_this().lock();
    while (top)
        if (auto parent = top->superview()) top = parent;
        else break;
    return top;
}

void collectSubtree(const std::shared_ptr<View>& view, std::vector<std::shared_ptr<View>>& out) {
    out.push_back(view);
    for (const auto& subview : view->subviews()) collectSubtree(subview, out);
}

// A constraint whose item was released is over.
bool hasExpiredItem(const LayoutConstraint& constraint) {
    if (!constraint.firstItem().owningView()) return true;
    return constraint.secondAttribute() != LayoutAttribute::NotAnAttribute && !constraint.secondItem().owningView();
}

LayoutConstraintPtr systemConstraint(const LayoutItem& first, LayoutAttribute attribute, LayoutRelation relation,
                                     const LayoutItem& second, LayoutAttribute secondAttribute, double constant,
                                     float priority = layout_priority::required) {
    auto constraint = LayoutConstraint::make(first, attribute, relation, second, secondAttribute, 1, constant);
    constraint->setPriority(priority);
    return constraint;
}

bool sameShape(const LayoutConstraint& a, const LayoutConstraint& b) {
    return a.firstItem().owningView() == b.firstItem().owningView() && a.firstItem().guide.lock() == b.firstItem().guide.lock() &&
           a.firstAttribute() == b.firstAttribute() && a.relation() == b.relation() &&
           a.secondItem().view.lock() == b.secondItem().view.lock() && a.secondItem().guide.lock() == b.secondItem().guide.lock() &&
           a.secondAttribute() == b.secondAttribute() && a.multiplier() == b.multiplier() && a.priority() == b.priority();
}

// The engine's own constraints a view needs now: frame pins while it translates its autoresizing
// mask (the root of the tree is pinned to its bounds), intrinsic size otherwise, and its safe area.
std::map<int, LayoutConstraintPtr> desiredSystemConstraints(const std::shared_ptr<View>& view, bool isRoot, bool pinFrame) {
    using A = LayoutAttribute;
    using R = LayoutRelation;
    std::map<int, LayoutConstraintPtr> desired;
    const LayoutItem item(view);
    if (isRoot || pinFrame) {
        const auto parent = isRoot ? nullptr : view->superview();
        const Rect frame = isRoot ? Rect(0, 0, view->bounds().width(), view->bounds().height()) : view->frame();
        const LayoutItem base = parent ? LayoutItem(parent) : LayoutItem();
        desired[PinLeft] = systemConstraint(item, A::Left, R::Equal, base, parent ? A::Left : A::NotAnAttribute, frame.x());
        desired[PinTop] = systemConstraint(item, A::Top, R::Equal, base, parent ? A::Top : A::NotAnAttribute, frame.y());
        desired[PinWidth] = systemConstraint(item, A::Width, R::Equal, {}, A::NotAnAttribute, frame.width());
        desired[PinHeight] = systemConstraint(item, A::Height, R::Equal, {}, A::NotAnAttribute, frame.height());
    } else {
        const Size intrinsic = view->intrinsicContentSize();
        const ViewLayoutState& state = layoutState(*view);
        if (intrinsic.width >= 0) {
            desired[HugWidth] = systemConstraint(item, A::Width, R::LessThanOrEqual, {}, A::NotAnAttribute, intrinsic.width, state.hugging[0]);
            desired[ResistWidth] = systemConstraint(item, A::Width, R::GreaterThanOrEqual, {}, A::NotAnAttribute, intrinsic.width,
                                                    state.compressionResistance[0]);
        }
        if (intrinsic.height >= 0) {
            desired[HugHeight] = systemConstraint(item, A::Height, R::LessThanOrEqual, {}, A::NotAnAttribute, intrinsic.height, state.hugging[1]);
            desired[ResistHeight] = systemConstraint(item, A::Height, R::GreaterThanOrEqual, {}, A::NotAnAttribute, intrinsic.height,
                                                     state.compressionResistance[1]);
        }
    }
    if (const auto& guide = layoutState(*view).safeAreaGuide) {
        const EdgeInsets insets = view->safeAreaInsets();
        const LayoutItem g(guide);
        desired[SafeLeft] = systemConstraint(g, A::Left, R::Equal, item, A::Left, insets.left);
        desired[SafeTop] = systemConstraint(g, A::Top, R::Equal, item, A::Top, insets.top);
        desired[SafeWidth] = systemConstraint(g, A::Width, R::Equal, item, A::Width, -(insets.left + insets.right));
        desired[SafeHeight] = systemConstraint(g, A::Height, R::Equal, item, A::Height, -(insets.top + insets.bottom));
    }
    return desired;
}

// Views an active constraint needs, when all of them lie in `inside`.
std::vector<std::shared_ptr<View>> viewsOf(const LayoutConstraint& constraint, const std::unordered_set<const View*>& inside) {
    std::vector<std::shared_ptr<View>> views;
    for (const LayoutItem* item : {&constraint.firstItem(), &constraint.secondItem()}) {
        auto view = item->owningView();
        if (!view) continue;
        if (!inside.contains(view.get())) return {};
        views.push_back(view);
    }
    return views;
}

// The views a pass over `root`'s subtree solves: those named by constraints that lie wholly in it,
// and their ancestors up to root, in tree order.
std::vector<std::shared_ptr<View>> participantsOf(const std::shared_ptr<View>& root,
                                                  const std::vector<LayoutConstraintPtr>& constraints,
                                                  std::vector<LayoutConstraintPtr>* within = nullptr) {
    std::vector<std::shared_ptr<View>> tree;
    collectSubtree(root, tree);
    std::unordered_set<const View*> inside;
    for (const auto& view : tree) inside.insert(view.get());
    std::unordered_set<const View*> needed;
    for (const auto& constraint : constraints) {
        const auto views = viewsOf(*constraint, inside);
        if (views.empty()) continue;
        if (within) within->push_back(constraint);
        for (auto view : views) {
            for (; view && needed.insert(view.get()).second && view != root; view = view->superview()) {
            }
        }
    }
    if (!needed.empty()) needed.insert(root.get());
    std::vector<std::shared_ptr<View>> participants;
    for (const auto& view : tree)
        if (needed.contains(view.get())) participants.push_back(view);
    return participants;
}

}  // namespace

ViewLayoutState& layoutState(View& view) {
    if (auto existing = std::static_pointer_cast<ViewLayoutState>(view.associatedObject(stateKey))) return *existing;
    auto state = std::make_shared<ViewLayoutState>();
    view.setAssociatedObject(stateKey, state);
    return *state;
}

const ViewLayoutState* existingLayoutState(const View& view) {
    return static_cast<const ViewLayoutState*>(view.associatedObject(stateKey).get());
}

float contentHuggingPriority(const View& view, LayoutAxis axis) {
    const auto* state = existingLayoutState(view);
    return state ? state->hugging[axisIndex(axis)] : layout_priority::defaultLow;
}

void setContentHuggingPriority(View& view, float priority, LayoutAxis axis) {
    layoutState(view).hugging[axisIndex(axis)] = std::clamp(priority, 1.0f, layout_priority::required);
    if (auto parent = view.superview()) parent->setNeedsLayout();
}

float contentCompressionResistancePriority(const View& view, LayoutAxis axis) {
    const auto* state = existingLayoutState(view);
    return state ? state->compressionResistance[axisIndex(axis)] : layout_priority::defaultHigh;
}

void setContentCompressionResistancePriority(View& view, float priority, LayoutAxis axis) {
    layoutState(view).compressionResistance[axisIndex(axis)] = std::clamp(priority, 1.0f, layout_priority::required);
    if (auto parent = view.superview()) parent->setNeedsLayout();
}

std::vector<LayoutConstraintPtr> constraintsInvolving(const View& view) {
    std::vector<LayoutConstraintPtr> result;
    for (const auto& constraint : ConstraintLayoutEngine::shared().activeConstraints())
        if (constraint->involves(&view) || constraint->firstItem().owningView().get() == &view ||
            constraint->secondItem().owningView().get() == &view)
            result.push_back(constraint);
    return result;
}

void removeAllConstraints(const View& view) { LayoutConstraint::deactivate(constraintsInvolving(view)); }

Size systemLayoutSizeFitting(const std::shared_ptr<View>& view, Size target, float horizontalPriority, float verticalPriority) {
    return ConstraintLayoutEngine::shared().fittingSize(view, target, horizontalPriority, verticalPriority);
}

ConstraintLayoutEngine::ConstraintLayoutEngine() = default;

ConstraintLayoutEngine& ConstraintLayoutEngine::shared() {
    static std::shared_ptr<ConstraintLayoutEngine> engine(new ConstraintLayoutEngine());
    if (View::layoutEngine() != engine.get()) View::setLayoutEngine(engine);
    return *engine;
}

LayoutVariables ConstraintLayoutEngine::variablesOf(const LayoutItem& item) {
    if (auto guide = item.guide.lock()) return guide->variables();
    if (auto view = item.view.lock()) return layoutState(*view).variables;
    return {};
}

namespace {

LinearExpression attributeExpression(const LayoutItem& item, LayoutAttribute attribute, const LayoutVariables& v) {
    using A = LayoutAttribute;
    const auto view = item.view.lock();
    const auto* baselines = view ? dynamic_cast<const BaselineProvider*>(view.get()) : nullptr;
    switch (attribute) {
    case A::NotAnAttribute: return 0.0;
    case A::Left:
    case A::Leading: return v.left;
    case A::Right:
    case A::Trailing: return LinearExpression(v.left) + v.width;
    case A::Top: return v.top;
    case A::Bottom: return LinearExpression(v.top) + v.height;
    case A::Width: return v.width;
    case A::Height: return v.height;
    case A::CenterX: return LinearExpression(v.left) + LinearExpression(v.width, 0.5);
    case A::CenterY: return LinearExpression(v.top) + LinearExpression(v.height, 0.5);
    // Without text, both baselines sit on the bottom edge.
    case A::FirstBaseline:
        return baselines ? LinearExpression(v.top, 1, baselines->firstBaselineFromTop()) : LinearExpression(v.top) + v.height;
    case A::LastBaseline:
        return LinearExpression(v.top) + LinearExpression(v.height, 1, baselines ? -baselines->lastBaselineFromBottom() : 0);
    }
    return 0.0;
}

SolverRelation solverRelation(LayoutRelation relation) {
    switch (relation) {
    case LayoutRelation::LessThanOrEqual: return SolverRelation::LessOrEqual;
    case LayoutRelation::Equal: return SolverRelation::Equal;
    case LayoutRelation::GreaterThanOrEqual: return SolverRelation::GreaterOrEqual;
    }
    return SolverRelation::Equal;
}

}  // namespace

std::optional<ConstraintLayoutEngine::Installed> ConstraintLayoutEngine::build(const LayoutConstraint& constraint) const {
    if (constraint.firstItem().isEmpty() || constraint.firstAttribute() == LayoutAttribute::NotAnAttribute) return std::nullopt;
    const LinearExpression lhs =
        attributeExpression(constraint.firstItem(), constraint.firstAttribute(), variablesOf(constraint.firstItem()));
    const LinearExpression rhs =
        attributeExpression(constraint.secondItem(), constraint.secondAttribute(), variablesOf(constraint.secondItem())) *
            constraint.multiplier() +
        LinearExpression(constraint.constant());
    const double strength = constraint.priority() >= layout_priority::required ? solver_strength::required : constraint.priority();
    SolverConstraint solved(lhs, solverRelation(constraint.relation()), rhs, strength);
    return Installed{solved, solved.expression().constant + constraint.constant()};
}

void ConstraintLayoutEngine::install(const LayoutConstraintPtr& constraint) {
    if (installed_.contains(constraint->id()) || broken_.contains(constraint->id())) return;
    auto built = build(*constraint);
    if (!built) return;
    if (solver_.addConstraint(built->solver)) {
        installed_.emplace(constraint->id(), *built);
    } else {
        broken_.insert(constraint->id());
        logBroken(*constraint);
    }
}

void ConstraintLayoutEngine::uninstall(const LayoutConstraint& constraint) {
    broken_.erase(constraint.id());
    auto found = installed_.find(constraint.id());
    if (found == installed_.end()) return;
    solver_.removeConstraint(found->second.solver);
    installed_.erase(found);
}

void ConstraintLayoutEngine::markNeedsLayout(const LayoutConstraint& constraint) {
    for (const LayoutItem* item : {&constraint.firstItem(), &constraint.secondItem()}) {
        if (auto view = item->owningView()) {
            view->setNeedsLayout();
            if (auto parent = view->superview()) parent->setNeedsLayout();
        }
    }
}

void ConstraintLayoutEngine::activate(const LayoutConstraintPtr& constraint) {
    if (constraint->active_) return;
    constraint->active_ = true;
    active_.push_back(constraint);
    pending_.push_back(constraint);
    markNeedsLayout(*constraint);
}

void ConstraintLayoutEngine::deactivate(const LayoutConstraintPtr& constraint) {
    if (!constraint->active_) return;
    constraint->active_ = false;
    std::erase(active_, constraint);
    std::erase(pending_, constraint);
    uninstall(*constraint);
    markNeedsLayout(*constraint);
}

void ConstraintLayoutEngine::constantChanged(LayoutConstraint& constraint) {
    auto found = installed_.find(constraint.id());
    if (found != installed_.end()) {
        if (!solver_.setExpressionConstant(found->second.solver, found->second.baseConstant - constraint.constant()))
            logBroken(constraint);
    }
    markNeedsLayout(constraint);
}

void ConstraintLayoutEngine::priorityChanged(LayoutConstraint& constraint, float) {
    if (installed_.contains(constraint.id())) {
        uninstall(constraint);
        install(constraint.shared_from_this());
    }
    markNeedsLayout(constraint);
}

void ConstraintLayoutEngine::adoptGuide(const std::shared_ptr<View>& view, const std::shared_ptr<LayoutGuide>& guide, bool safeArea) {
    guide->owningView_ = view;
    guide->safeArea_ = safeArea;
    view->setNeedsLayout();
}

void ConstraintLayoutEngine::syncSystemConstraints(const std::vector<std::shared_ptr<View>>& participants, const View& root) {
    for (const auto& view : participants) {
        ViewLayoutState& state = layoutState(*view);
        auto desired = desiredSystemConstraints(view, view.get() == &root, view->translatesAutoresizingMaskIntoConstraints());
        for (auto it = state.system.begin(); it != state.system.end();) {
            if (desired.contains(it->first)) {
                ++it;
                continue;
            }
            uninstall(*it->second);
            it = state.system.erase(it);
        }
        for (auto& [kind, wanted] : desired) {
            auto& current = state.system[kind];
            if (current && sameShape(*current, *wanted) && installed_.contains(current->id())) {
                if (current->constant_ != wanted->constant_) {
                    current->constant_ = wanted->constant_;
                    constantChanged(*current);
                }
                continue;
            }
            if (current) uninstall(*current);
            current = wanted;
            current->system_ = true;
            install(current);
        }
    }
}

void ConstraintLayoutEngine::prepareLayout(View& start) {
    for (const auto& constraint : std::vector<LayoutConstraintPtr>(active_))
        if (hasExpiredItem(*constraint)) deactivate(constraint);
    const std::shared_ptr<View> root = topmost(start);
    if (!root) return;
    std::vector<LayoutConstraintPtr> within;
    const auto participants = participantsOf(root, active_, &within);
    std::vector<std::shared_ptr<View>> tree;
    collectSubtree(root, tree);
    for (const auto& view : tree)
        if (existingLayoutState(*view)) layoutState(*view).participates = false;
    if (participants.empty()) return;
    syncSystemConstraints(participants, *root);
    for (const auto& constraint : within) {
        if (std::find(pending_.begin(), pending_.end(), constraint) == pending_.end()) continue;
        install(constraint);
        std::erase(pending_, constraint);
    }
    solver_.updateVariables();
    for (const auto& view : participants) {
        ViewLayoutState& state = layoutState(*view);
        state.participates = true;
        const double left = state.variables.left.value(), top = state.variables.top.value();
        for (const auto& guide : state.guides)
            guide->layoutFrame_ = Rect(guide->variables_.left.value() - left, guide->variables_.top.value() - top,
                                       guide->variables_.width.value(), guide->variables_.height.value());
        if (state.safeAreaGuide) {
            const auto& v = state.safeAreaGuide->variables_;
            state.safeAreaGuide->layoutFrame_ = Rect(v.left.value() - left, v.top.value() - top, v.width.value(), v.height.value());
        }
    }
    for (const auto& view : participants)
        if (view != root && !view->translatesAutoresizingMaskIntoConstraints()) view->superview()->setNeedsLayout();
}

void ConstraintLayoutEngine::layoutSubviews(View& view) {
    const ViewLayoutState* parentState = existingLayoutState(view);
    if (!parentState || !parentState->participates) return;
    const double left = parentState->variables.left.value(), top = parentState->variables.top.value();
    for (const auto& subview : view.subviews()) {
        const ViewLayoutState* state = existingLayoutState(*subview);
        if (!state || !state->participates || subview->translatesAutoresizingMaskIntoConstraints()) continue;
        const auto& v = state->variables;
        const Rect frame(v.left.value() - left, v.top.value() - top, v.width.value(), v.height.value());
        if (subview->frame() != frame) subview->setFrame(frame);
    }
}

void ConstraintLayoutEngine::intrinsicContentSizeDidChange(View& view) {
    // Baseline offsets are part of installed equations: rebuild those of this view.
    for (const auto& constraint : std::vector<LayoutConstraintPtr>(active_)) {
        const bool baseline = (constraint->firstItem().refersTo(&view) &&
                               (constraint->firstAttribute() == LayoutAttribute::FirstBaseline ||
                                constraint->firstAttribute() == LayoutAttribute::LastBaseline)) ||
                              (constraint->secondItem().refersTo(&view) &&
                               (constraint->secondAttribute() == LayoutAttribute::FirstBaseline ||
                                constraint->secondAttribute() == LayoutAttribute::LastBaseline));
        if (baseline && installed_.contains(constraint->id())) {
            uninstall(*constraint);
            install(constraint);
        }
    }
    view.setNeedsLayout();
}

Size ConstraintLayoutEngine::fittingSize(const std::shared_ptr<View>& view, Size target, float horizontalPriority,
                                         float verticalPriority) {
    if (!view) return {};
    SimplexSolver fitting;
    std::vector<LayoutConstraintPtr> within;
    auto participants = participantsOf(view, active_, &within);
    if (participants.empty()) participants.push_back(view);
    for (const auto& constraint : within)
        if (auto built = build(*constraint)) (void)fitting.addConstraint(built->solver);
    for (const auto& participant : participants) {
        // The view itself keeps its intrinsic size but no frame pin: its size is what is asked.
        const bool pinFrame = participant != view && participant->translatesAutoresizingMaskIntoConstraints();
        for (auto& [kind, constraint] : desiredSystemConstraints(participant, false, pinFrame))
            if (auto built = build(*constraint)) (void)fitting.addConstraint(built->solver);
    }
    const LayoutVariables v = layoutState(*view).variables;
    auto strength = [](float priority) { return priority >= layout_priority::required ? solver_strength::required : double(priority); };
    (void)fitting.addConstraint(SolverConstraint(v.left, SolverRelation::Equal, 0.0));
    (void)fitting.addConstraint(SolverConstraint(v.top, SolverRelation::Equal, 0.0));
    (void)fitting.addConstraint(SolverConstraint(v.width, SolverRelation::Equal, target.width, strength(horizontalPriority)));
    (void)fitting.addConstraint(SolverConstraint(v.height, SolverRelation::Equal, target.height, strength(verticalPriority)));
    fitting.updateVariables();
    const Size size{v.width.value(), v.height.value()};
    solver_.updateVariables();  // the shared variables go back to the live solution
    return size;
}

}  // namespace ui
