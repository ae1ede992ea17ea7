#include "platform/ui/layout/layout_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <unordered_set>

namespace ui {

namespace {

// Kinds of the engine's own constraints on a view.
enum SystemKind {
    PinLeft, PinTop, PinWidth, PinHeight,
    HugWidth, ResistWidth, HugHeight, ResistHeight,
    SafeLeft, SafeTop, SafeWidth, SafeHeight,
};

// A developer's note, on standard error: standard output carries the programs' results.
void logLine(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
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

// Whether a subview of the view is laid out by constraints of its own.
bool holdsConstrainedSubviews(const View& view) {
    return std::any_of(view.subviews().begin(), view.subviews().end(), [](const std::shared_ptr<View>& subview) {
        const ViewLayoutState* state = existingLayoutState(*subview);
        return state && !state->constraints.empty() && !subview->translatesAutoresizingMaskIntoConstraints();
    });
}

// A tree's views as a pass records them, in order with their subview counts; a subtree solved apart
// stands as its root alone, marked so.
using TreeShape = std::vector<std::pair<const View*, std::size_t>>;
constexpr std::size_t solvedApart = std::size_t(-1);

// Whether a subview is solved apart from the tree it lies in (it may be solved on its own first, to tell).
using StandsApart = std::function<bool(const std::shared_ptr<View>&)>;

void collectSubtree(const std::shared_ptr<View>& view, std::vector<std::shared_ptr<View>>& out, TreeShape* shape,
                    std::vector<std::shared_ptr<View>>* apart, const StandsApart& standsApart) {
    if (apart && standsApart(view)) {
        shape->emplace_back(view.get(), solvedApart);
        apart->push_back(view);
        return;
    }
    out.push_back(view);
    if (shape) shape->emplace_back(view.get(), view->subviews().size());
    for (const auto& subview : view->subviews()) collectSubtree(subview, out, shape, apart, standsApart);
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

// The views a constraint is kept by: the owning views of its two sides.
std::vector<std::shared_ptr<View>> keepersOf(const LayoutConstraint& constraint) {
    std::vector<std::shared_ptr<View>> keepers;
    for (const LayoutItem* item : {&constraint.firstItem(), &constraint.secondItem()})
        if (auto view = item->owningView(); view && std::find(keepers.begin(), keepers.end(), view) == keepers.end())
            keepers.push_back(view);
    return keepers;
}

}  // namespace

// One tree as a layout pass sees it: its views, the constraints they keep, and which of those lie
// wholly inside it.
struct TreeConstraints {
    std::vector<std::shared_ptr<View>> tree;  // but the subtrees solved apart
    TreeShape shape;
    std::vector<std::shared_ptr<View>> apart;  // roots of the subtrees solved apart
    std::vector<LayoutConstraintPtr> within;
    std::vector<LayoutConstraintPtr> expired;
    std::vector<std::shared_ptr<View>> participants;  // named by a constraint within, and their ancestors up to the root
    bool closed = true;  // no constraint of the tree names a view outside it
};

namespace {

// standsApart, where given, leaves out the subtrees solved apart.
TreeConstraints gather(const std::shared_ptr<View>& root, const StandsApart& standsApart = {}) {
    TreeConstraints result;
    const bool apart = bool(standsApart);
    result.tree.push_back(root);
    result.shape.emplace_back(root.get(), root->subviews().size());
    for (const auto& subview : root->subviews())
        collectSubtree(subview, result.tree, &result.shape, apart ? &result.apart : nullptr, standsApart);
    std::unordered_set<const View*> inside;
    for (const auto& view : result.tree) inside.insert(view.get());
    std::unordered_set<const LayoutConstraint*> seen;
    std::unordered_set<const View*> needed;
    for (const auto& view : result.tree) {
        const ViewLayoutState* state = existingLayoutState(*view);
        if (!state) continue;
        for (const auto& constraint : state->constraints) {
            if (!seen.insert(constraint.get()).second) continue;
            if (hasExpiredItem(*constraint)) {
                result.expired.push_back(constraint);
                continue;
            }
            const auto views = viewsOf(*constraint, inside);
            if (views.empty()) {
                result.closed = false;
                continue;
            }
            result.within.push_back(constraint);
            for (auto named : views)
                for (; named && needed.insert(named.get()).second && named != root; named = named->superview()) {
                }
        }
    }
    if (!needed.empty()) needed.insert(root.get());
    for (const auto& view : result.tree)
        if (needed.contains(view.get())) result.participants.push_back(view);
    return result;
}

// True when the tree below view holds exactly these views, in this order, with these subview counts;
// below a subtree solved apart, only its root counts.
bool sameTree(const View& view, const TreeShape& tree, std::size_t& next) {
    if (next >= tree.size() || tree[next].first != &view) return false;
    if (tree[next].second == solvedApart) {
        ++next;
        return true;
    }
    if (tree[next].second != view.subviews().size()) return false;
    ++next;
    for (const auto& subview : view.subviews())
        if (!sameTree(*subview, tree, next)) return false;
    return true;
}

// Whether the view roots a subtree solved on its own inside the tree it lies in: it keeps its frame, and
// none of the constraints of its subtree names a view outside it, as the last pass of its solver found.
bool solvedOnItsOwn(const View& view) {
    if (!view.translatesAutoresizingMaskIntoConstraints()) return false;
    const ViewLayoutState* state = existingLayoutState(view);
    return state && state->root && state->root->solvedFrom && state->root->closed;
}

// What a pass reads from the participants besides their constraints: whether each is pinned to its
// frame, that frame (the root's bounds), else its intrinsic size and content priorities, and its
// safe area. Kept in step with desiredSystemConstraints.
std::vector<double> layoutInputValues(const std::vector<const View*>& participants, const View& treeRoot) {
    std::vector<double> values;
    values.reserve(participants.size() * 8);
    for (const View* view : participants) {
        const ViewLayoutState* state = existingLayoutState(*view);
        const bool pinned = view->translatesAutoresizingMaskIntoConstraints();
        values.push_back(pinned ? 1 : 0);
        if (view == &treeRoot) {
            values.insert(values.end(), {view->bounds().width(), view->bounds().height()});
        } else if (pinned) {
            const Rect frame = view->frame();
            values.insert(values.end(), {frame.x(), frame.y(), frame.width(), frame.height()});
        } else {
            const Size intrinsic = view->intrinsicContentSize();
            values.insert(values.end(), {intrinsic.width, intrinsic.height});
            if (state)
                values.insert(values.end(), {state->hugging[0], state->hugging[1], state->compressionResistance[0],
                                             state->compressionResistance[1]});
        }
        if (state && state->safeAreaGuide) {
            const EdgeInsets insets = view->safeAreaInsets();
            values.insert(values.end(), {insets.top, insets.left, insets.bottom, insets.right});
        }
    }
    return values;
}

// The frame the solution gives a view inside its superview.
Rect solvedFrameOf(const ViewLayoutState& state, const ViewLayoutState& parentState) {
    const auto& v = state.variables;
    const auto& p = parentState.variables;
    return Rect(v.left.value() - p.left.value(), v.top.value() - p.top.value(), v.width.value(), v.height.value());
}

// Where the view lies as a frame set it, its transform left out: a transform changes how it shows, not
// where layout placed it, as a list's stacked cards scale and move at every frame of a scroll.
Rect untransformedFrame(const View& view) {
    const Layer& layer = *view.layer();
    const Size size = layer.bounds().size;
    const Point at = layer.position(), anchor = layer.anchorPoint();
    return Rect(at.x - anchor.x * size.width, at.y - anchor.y * size.height, size.width, size.height);
}

// True when the view holds the solved frame: as given, or as it kept that frame when it took it.
bool holdsSolvedFrame(const View& view, const ViewLayoutState& state, const Rect& solved) {
    const Rect frame = untransformedFrame(view);
    return frame == solved || (solved == state.solvedFrame && frame == state.placedFrame);
}

// True when every view laid out by the solution still has the frame the solution gives it.
bool framesMatchSolution(const std::vector<const View*>& participants, const View& treeRoot) {
    for (const View* view : participants) {
        if (view == &treeRoot || view->translatesAutoresizingMaskIntoConstraints()) continue;
        const auto parent = view->superview();
        const ViewLayoutState* state = existingLayoutState(*view);
        const ViewLayoutState* parentState = parent ? existingLayoutState(*parent) : nullptr;
        if (!state || !parentState || !holdsSolvedFrame(*view, *state, solvedFrameOf(*state, *parentState))) return false;
    }
    return true;
}

}  // namespace

ViewLayoutState& layoutState(View& view) {
    if (auto* existing = static_cast<ViewLayoutState*>(view.layoutEngineState().get())) return *existing;
    auto state = std::make_shared<ViewLayoutState>();
    view.setLayoutEngineState(state);
    return *state;
}

const ViewLayoutState* existingLayoutState(const View& view) {
    return static_cast<const ViewLayoutState*>(view.layoutEngineState().get());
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
    const ViewLayoutState* state = existingLayoutState(view);
    return state ? state->constraints : std::vector<LayoutConstraintPtr>{};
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

std::optional<LayoutRoot::Entry> ConstraintLayoutEngine::build(const LayoutConstraint& constraint) {
    if (constraint.firstItem().isEmpty() || constraint.firstAttribute() == LayoutAttribute::NotAnAttribute) return std::nullopt;
    const LinearExpression lhs =
        attributeExpression(constraint.firstItem(), constraint.firstAttribute(), variablesOf(constraint.firstItem()));
    const LinearExpression rhs =
        attributeExpression(constraint.secondItem(), constraint.secondAttribute(), variablesOf(constraint.secondItem())) *
            constraint.multiplier() +
        LinearExpression(constraint.constant());
    const double strength = constraint.priority() >= layout_priority::required ? solver_strength::required : constraint.priority();
    SolverConstraint solved(lhs, solverRelation(constraint.relation()), rhs, strength);
    const double baseConstant = solved.expression().constant + constraint.constant();
    return LayoutRoot::Entry{nullptr, std::move(solved), baseConstant};
}

void ConstraintLayoutEngine::install(const std::shared_ptr<LayoutRoot>& root, const LayoutConstraintPtr& constraint) {
    if (constraint->root_.lock() == root) return;  // solved there already, or broken there once
    uninstall(*constraint);
    auto built = build(*constraint);
    if (!built) return;
    built->constraint = constraint;
    if (!root->solver.addConstraint(*built->solved)) {
        built->solved.reset();
        logBroken(*constraint);
    }
    root->entries.insert_or_assign(constraint->id(), std::move(*built));
    constraint->root_ = root;
}

void ConstraintLayoutEngine::uninstall(LayoutConstraint& constraint) {
    const auto root = constraint.root_.lock();
    constraint.root_.reset();
    if (!root) return;
    auto found = root->entries.find(constraint.id());
    if (found == root->entries.end()) return;
    if (found->second.solved) (void)root->solver.removeConstraint(*found->second.solved);
    root->entries.erase(found);
}

bool ConstraintLayoutEngine::isSolvedIn(const LayoutConstraint& constraint, const LayoutRoot& root) {
    if (constraint.root_.lock().get() != &root) return false;
    const auto found = root.entries.find(constraint.id());
    return found != root.entries.end() && found->second.solved;
}

void ConstraintLayoutEngine::markNeedsLayout(const LayoutConstraint& constraint) {
    for (const LayoutItem* item : {&constraint.firstItem(), &constraint.secondItem()}) {
        if (auto view = item->owningView()) {
            view->setNeedsLayout();
            if (auto parent = view->superview()) parent->setNeedsLayout();
        }
    }
}

// The nearest root on the way up counts the edit: the solver of the subtree it lies in. A subtree solved on
// its own is solved apart from the tree it lies in, or taken over by that tree's next pass, which gathers
// and solves its views afresh.
void ConstraintLayoutEngine::noteEdit(const View& view) {
    for (const View* v = &view; v; v = v->superview().get()) {
        if (const ViewLayoutState* state = existingLayoutState(*v); state && state->root) {
            ++state->root->edits;
            return;
        }
    }
}

void ConstraintLayoutEngine::noteEdit(const LayoutConstraint& constraint) {
    if (const auto root = constraint.root_.lock()) ++root->edits;
    for (const auto& keeper : keepersOf(constraint)) noteEdit(*keeper);
}

void ConstraintLayoutEngine::activate(const LayoutConstraintPtr& constraint) {
    if (constraint->active_) return;
    constraint->active_ = true;
    for (const auto& keeper : keepersOf(*constraint)) layoutState(*keeper).constraints.push_back(constraint);
    noteEdit(*constraint);
    markNeedsLayout(*constraint);
}

void ConstraintLayoutEngine::deactivate(const LayoutConstraintPtr& constraint) {
    if (!constraint->active_) return;
    constraint->active_ = false;
    noteEdit(*constraint);
    for (const auto& keeper : keepersOf(*constraint)) std::erase(layoutState(*keeper).constraints, constraint);
    uninstall(*constraint);
    markNeedsLayout(*constraint);
}

void ConstraintLayoutEngine::constantChanged(LayoutConstraint& constraint) {
    noteEdit(constraint);
    if (const auto root = constraint.root_.lock(); root && isSolvedIn(constraint, *root)) {
        const LayoutRoot::Entry& entry = root->entries.at(constraint.id());
        if (!root->solver.setExpressionConstant(*entry.solved, entry.baseConstant - constraint.constant()))
            logBroken(constraint);
    }
    markNeedsLayout(constraint);
}

void ConstraintLayoutEngine::priorityChanged(LayoutConstraint& constraint, float) {
    noteEdit(constraint);
    if (const auto root = constraint.root_.lock(); root && isSolvedIn(constraint, *root)) {
        uninstall(constraint);
        install(root, constraint.shared_from_this());
    }
    markNeedsLayout(constraint);
}

void ConstraintLayoutEngine::adoptGuide(const std::shared_ptr<View>& view, const std::shared_ptr<LayoutGuide>& guide, bool safeArea) {
    guide->owningView_ = view;
    guide->safeArea_ = safeArea;
    noteEdit(*view);
    view->setNeedsLayout();
}

void ConstraintLayoutEngine::syncSystemConstraints(const std::vector<std::shared_ptr<View>>& participants, const View& treeRoot,
                                                   const std::shared_ptr<LayoutRoot>& root) {
    for (const auto& view : participants) {
        ViewLayoutState& state = layoutState(*view);
        auto desired = desiredSystemConstraints(view, view.get() == &treeRoot, view->translatesAutoresizingMaskIntoConstraints());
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
            if (current && sameShape(*current, *wanted) && isSolvedIn(*current, *root)) {
                if (current->constant_ != wanted->constant_) {
                    current->constant_ = wanted->constant_;
                    constantChanged(*current);
                }
                continue;
            }
            if (current) uninstall(*current);
            current = wanted;
            current->system_ = true;
            install(root, current);
        }
    }
}

void ConstraintLayoutEngine::prepareLayout(View& start) {
    if (const std::shared_ptr<View> treeRoot = topmost(start)) prepareTree(treeRoot);
}

void ConstraintLayoutEngine::prepareTree(const std::shared_ptr<View>& treeRoot) {
    if (const ViewLayoutState* existing = existingLayoutState(*treeRoot); !existing || !existing->root || !solvedAsItIs(*treeRoot, *existing->root))
        solveTree(treeRoot);
    const std::shared_ptr<LayoutRoot> root = layoutState(*treeRoot).root;
    if (!root || !root->solvedFrom) return;
    // The subtrees solved apart, each as its own views left it; one whose constraints now reach outside it
    // is taken into this tree's solver.
    const std::vector<std::weak_ptr<View>> apart = root->solvedFrom->apart;
    for (const auto& weak : apart) {
        const std::shared_ptr<View> subtree = weak.lock();
        if (!subtree) continue;
        prepareTree(subtree);
        if (!solvedOnItsOwn(*subtree)) {
            solveTree(treeRoot);
            return;
        }
    }
}

bool ConstraintLayoutEngine::standsApart(const std::shared_ptr<View>& view) {
    // Only a subtree solved on its own before, as a table's cell laid out before it is shown: others
    // are gathered into the tree they lie in, as they always were.
    if (!view->translatesAutoresizingMaskIntoConstraints()) return false;
    const ViewLayoutState* state = existingLayoutState(*view);
    if (!state || !state->root) return false;
    if (!solvedAsItIs(*view, *state->root)) solveTree(view);
    return solvedOnItsOwn(*view);
}

void ConstraintLayoutEngine::solveTree(const std::shared_ptr<View>& treeRoot) {
    TreeConstraints gathered = gather(treeRoot, [this](const std::shared_ptr<View>& view) { return standsApart(view); });
    for (const auto& constraint : gathered.expired) deactivate(constraint);
    ViewLayoutState& rootState = layoutState(*treeRoot);
    if (!rootState.root) rootState.root = std::make_shared<LayoutRoot>();
    const std::shared_ptr<LayoutRoot> root = rootState.root;
    root->solvedFrom.reset();
    root->closed = gathered.closed;
    ++root->solvingPasses;
    for (const auto& view : gathered.tree) {
        if (view == treeRoot) continue;
        if (!existingLayoutState(*view)) continue;
        ViewLayoutState& state = layoutState(*view);
        state.participates = false;
        state.root.reset();  // a former root now inside this tree: its constraints come to this tree's solver
    }
    rootState.participates = false;
    syncSystemConstraints(gathered.participants, *treeRoot, root);
    for (const auto& constraint : gathered.within) install(root, constraint);

    // What this root still holds of constraints that left its tree (or whose views left it) goes.
    std::unordered_set<std::uint64_t> kept;
    for (const auto& constraint : gathered.within) kept.insert(constraint->id());
    for (const auto& view : gathered.participants)
        for (const auto& [kind, constraint] : layoutState(*view).system) kept.insert(constraint->id());
    std::vector<LayoutConstraintPtr> left;
    for (const auto& [id, entry] : root->entries)
        if (!kept.contains(id)) left.push_back(entry.constraint);
    for (const auto& constraint : left) uninstall(*constraint);
    if (gathered.participants.empty()) {
        recordInputs(gathered, *treeRoot, *root);
        return;
    }

    root->solver.updateVariables();
    for (const auto& view : gathered.participants) {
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
    for (const auto& view : gathered.participants)
        if (view != treeRoot && !view->translatesAutoresizingMaskIntoConstraints()) view->superview()->setNeedsLayout();
    recordInputs(gathered, *treeRoot, *root);
}

bool ConstraintLayoutEngine::solvedAsItIs(const View& treeRoot, const LayoutRoot& root) {
    if (!root.solvedFrom || root.solvedFrom->edits != root.edits) return false;
    const LayoutRoot::Inputs& inputs = *root.solvedFrom;
    std::size_t next = 0;
    if (!sameTree(treeRoot, inputs.tree, next) || next != inputs.tree.size()) return false;
    return layoutInputValues(inputs.participants, treeRoot) == inputs.values && framesMatchSolution(inputs.participants, treeRoot);
}

void ConstraintLayoutEngine::recordInputs(const TreeConstraints& gathered, const View& treeRoot, LayoutRoot& root) {
    LayoutRoot::Inputs inputs{.edits = root.edits, .tree = gathered.shape, .participants = {}, .values = {}, .apart = {}};
    inputs.participants.reserve(gathered.participants.size());
    for (const auto& view : gathered.participants) inputs.participants.push_back(view.get());
    inputs.values = layoutInputValues(inputs.participants, treeRoot);
    inputs.apart.assign(gathered.apart.begin(), gathered.apart.end());
    root.solvedFrom = std::move(inputs);
}

void ConstraintLayoutEngine::layoutSubviews(View& view) {
    const ViewLayoutState* parentState = existingLayoutState(view);
    if (!parentState) return;
    if (!parentState->participates) {
        // Come into its tree after this pass solved it (added by another view's layout, as a table adds
        // what goes with the rows it shows): the tree is solved again, so that the frame drawn after this
        // pass shows its subviews laid out.
        if (!holdsConstrainedSubviews(view)) return;
        prepareLayout(view);
        parentState = existingLayoutState(view);
        if (!parentState || !parentState->participates) return;
    } else if (view.translatesAutoresizingMaskIntoConstraints() && holdsConstrainedSubviews(view) &&
               (std::abs(parentState->variables.width.value() - view.bounds().width()) > 1e-6 ||
                std::abs(parentState->variables.height.value() - view.bounds().height()) > 1e-6)) {
        // Resized by hand after this pass solved its tree (a container placing its page in its own
        // layout): its subviews are solved again at the size it has now.
        prepareLayout(view);
        parentState = existingLayoutState(view);
        if (!parentState || !parentState->participates) return;
    }
    for (const auto& subview : view.subviews()) {
        const ViewLayoutState* existing = existingLayoutState(*subview);
        if (!existing || !existing->participates || subview->translatesAutoresizingMaskIntoConstraints()) continue;
        ViewLayoutState& state = layoutState(*subview);
        const Rect frame = solvedFrameOf(state, *parentState);
        if (holdsSolvedFrame(*subview, state, frame)) continue;
        subview->setFrame(frame);
        state.solvedFrame = frame;
        state.placedFrame = untransformedFrame(*subview);
    }
}

void ConstraintLayoutEngine::intrinsicContentSizeDidChange(View& view) {
    // Baseline offsets are part of installed equations: rebuild those of this view.
    for (const auto& constraint : constraintsInvolving(view)) {
        const bool baseline = (constraint->firstItem().refersTo(&view) &&
                               (constraint->firstAttribute() == LayoutAttribute::FirstBaseline ||
                                constraint->firstAttribute() == LayoutAttribute::LastBaseline)) ||
                              (constraint->secondItem().refersTo(&view) &&
                               (constraint->secondAttribute() == LayoutAttribute::FirstBaseline ||
                                constraint->secondAttribute() == LayoutAttribute::LastBaseline));
        const auto root = constraint->root_.lock();
        if (baseline && root && isSolvedIn(*constraint, *root)) {
            noteEdit(*constraint);
            uninstall(*constraint);
            install(root, constraint);
        }
    }
    view.setNeedsLayout();
}

Size ConstraintLayoutEngine::fittingSize(const std::shared_ptr<View>& view, Size target, float horizontalPriority,
                                         float verticalPriority) {
    if (!view) return {};
    SimplexSolver fitting;
    TreeConstraints gathered = gather(view);
    auto& participants = gathered.participants;
    if (participants.empty()) participants.push_back(view);
    for (const auto& constraint : gathered.within)
        if (auto built = build(*constraint)) (void)fitting.addConstraint(*built->solved);
    for (const auto& participant : participants) {
        // The view itself keeps its intrinsic size but no frame pin: its size is what is asked.
        const bool pinFrame = participant != view && participant->translatesAutoresizingMaskIntoConstraints();
        for (auto& [kind, constraint] : desiredSystemConstraints(participant, false, pinFrame))
            if (auto built = build(*constraint)) (void)fitting.addConstraint(*built->solved);
    }
    const LayoutVariables v = layoutState(*view).variables;
    auto strength = [](float priority) { return priority >= layout_priority::required ? solver_strength::required : double(priority); };
    (void)fitting.addConstraint(SolverConstraint(v.left, SolverRelation::Equal, 0.0));
    (void)fitting.addConstraint(SolverConstraint(v.top, SolverRelation::Equal, 0.0));
    (void)fitting.addConstraint(SolverConstraint(v.width, SolverRelation::Equal, target.width, strength(horizontalPriority)));
    (void)fitting.addConstraint(SolverConstraint(v.height, SolverRelation::Equal, target.height, strength(verticalPriority)));
    fitting.updateVariables();
    const Size size{v.width.value(), v.height.value()};
    // The variables go back to the live solutions of the trees they are laid out in: the tree above the
    // view and the subtrees solved apart within it.
    const auto restore = [](const View& v) {
        if (const ViewLayoutState* state = existingLayoutState(v); state && state->root) state->root->solver.updateVariables();
    };
    for (auto above = view->superview(); above; above = above->superview()) restore(*above);
    for (const auto& within : gathered.tree) restore(*within);
    return size;
}

}  // namespace ui
