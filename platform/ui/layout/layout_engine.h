#pragma once

#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/layout/simplex_solver.h"
#include "platform/ui/views/view.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ui {

// Views with text report where their baselines sit.
class BaselineProvider {
public:
    virtual ~BaselineProvider() = default;
    virtual double firstBaselineFromTop() const = 0;
    virtual double lastBaselineFromBottom() const = 0;
};

struct TreeConstraints;

// The solver of one tree: each window or host root solves its own constraints, so a pass costs what
// its own subtree holds, never what other trees hold.
struct LayoutRoot {
    struct Entry {
        LayoutConstraintPtr constraint;
        std::optional<SolverConstraint> solved;  // empty: broken (it could not hold when added)
        double baseConstant = 0;                 // the expression constant without the constraint's own constant
    };
    // What the last pass solved from: a pass over a tree that still matches it does nothing.
    struct Inputs {
        std::uint64_t edits = 0;                    // the root's edit count when the pass ended
        std::vector<std::pair<const View*, std::size_t>> tree;  // in order, with subview counts; never followed
        std::vector<const View*> participants;      // followed only once the tree matches
        std::vector<double> values;                 // see layoutInputValues()
        std::vector<std::weak_ptr<View>> apart;     // the subtrees solved apart, each by its own root
    };
    SimplexSolver solver;
    std::unordered_map<std::uint64_t, Entry> entries;
    std::optional<Inputs> solvedFrom;
    // Constraint edits naming a view of this tree: an edit elsewhere leaves this tree settled.
    std::uint64_t edits = 0;
    std::uint64_t solvingPasses = 0;  // passes that gathered and solved this tree
    bool closed = true;               // at the last pass, no constraint of the tree named a view outside it
};

// What the engine keeps on each view it lays out (as an associated object of the view).
struct ViewLayoutState {
    LayoutVariables variables;
    float hugging[2] = {layout_priority::defaultLow, layout_priority::defaultLow};
    float compressionResistance[2] = {layout_priority::defaultHigh, layout_priority::defaultHigh};
    std::vector<std::shared_ptr<LayoutGuide>> guides;
    std::shared_ptr<LayoutGuide> safeAreaGuide;
    // Constraints the engine adds itself (frame pins, intrinsic size, safe area), by kind.
    std::map<int, LayoutConstraintPtr> system;
    // Active constraints naming this view or one of its guides, in activation order: constraints
    // are kept by their views, not in one list for the whole process.
    std::vector<LayoutConstraintPtr> constraints;
    std::shared_ptr<LayoutRoot> root;  // while this view is the root of a laid-out tree
    bool participates = false;         // laid out by the last pass that reached it
    // The frame the solution last gave this view, and the frame the view kept once it had it (its
    // transform left out): a layer keeps a frame as a position and a size, so the two can differ in the last bits.
    Rect solvedFrame;
    Rect placedFrame;
};
ViewLayoutState& layoutState(View& view);
const ViewLayoutState* existingLayoutState(const View& view);

// Content priorities of a view's intrinsic size, per axis (hugging 250, compression resistance 750
// by default, as on the phone).
float contentHuggingPriority(const View& view, LayoutAxis axis);
void setContentHuggingPriority(View& view, float priority, LayoutAxis axis);
float contentCompressionResistancePriority(const View& view, LayoutAxis axis);
void setContentCompressionResistancePriority(View& view, float priority, LayoutAxis axis);

// Active constraints naming the view (also those held by its superviews), in activation order.
std::vector<LayoutConstraintPtr> constraintsInvolving(const View& view);
// Deactivates every constraint naming the view.
void removeAllConstraints(const View& view);

// The size the view's own constraints give it (subviews and intrinsic sizes, not the superview),
// with the target size wished at the given priorities: fittingSizeLevel compresses,
// required pins the dimension.
Size systemLayoutSizeFitting(const std::shared_ptr<View>& view, Size target,
                             float horizontalPriority = layout_priority::fittingSizeLevel,
                             float verticalPriority = layout_priority::fittingSizeLevel);
inline constexpr Size layoutFittingCompressedSize{0, 0};

// The constraint solver behind View's layout passes, installed into View the first time a
// constraint is activated. It keeps no state of its own: constraints live with their views, and each
// tree's solver and count of constraint edits with its root. A pass over a tree whose views,
// constraint edits, pinned frames, intrinsic sizes, priorities and safe areas are as the last pass
// left them neither gathers nor solves again. Views that translate their autoresizing mask keep their frames (pinned to
// them); the others get frames from the solution in their superview's layoutSubviews.
class ConstraintLayoutEngine : public LayoutEngine {
public:
    static ConstraintLayoutEngine& shared();

    void prepareLayout(View& root) override;
    void layoutSubviews(View& view) override;
    void intrinsicContentSizeDidChange(View& view) override;

    void activate(const LayoutConstraintPtr& constraint);
    void deactivate(const LayoutConstraintPtr& constraint);
    void constantChanged(LayoutConstraint& constraint);
    void priorityChanged(LayoutConstraint& constraint, float oldPriority);

    Size fittingSize(const std::shared_ptr<View>& view, Size target, float horizontalPriority, float verticalPriority);
    void adoptGuide(const std::shared_ptr<View>& view, const std::shared_ptr<LayoutGuide>& guide, bool safeArea);

private:
    ConstraintLayoutEngine();
    static LayoutVariables variablesOf(const LayoutItem& item);
    static std::optional<LayoutRoot::Entry> build(const LayoutConstraint& constraint);
    static void install(const std::shared_ptr<LayoutRoot>& root, const LayoutConstraintPtr& constraint);
    static void uninstall(LayoutConstraint& constraint);
    static bool isSolvedIn(const LayoutConstraint& constraint, const LayoutRoot& root);
    void syncSystemConstraints(const std::vector<std::shared_ptr<View>>& participants, const View& treeRoot,
                               const std::shared_ptr<LayoutRoot>& root);
    static void markNeedsLayout(const LayoutConstraint& constraint);
    static void noteEdit(const LayoutConstraint& constraint);
    static void noteEdit(const View& view);
    static bool solvedAsItIs(const View& treeRoot, const LayoutRoot& root);
    // Solves the tree unless it is as its last pass left it, then each subtree solved apart within it likewise.
    void prepareTree(const std::shared_ptr<View>& treeRoot);
    // Gathers and solves the tree but the subtrees solved apart within it.
    void solveTree(const std::shared_ptr<View>& treeRoot);
    // Whether a view met in a tree's pass roots a subtree solved apart from it, solving that subtree first
    // should its own views have changed.
    bool standsApart(const std::shared_ptr<View>& view);
    static void recordInputs(const TreeConstraints& gathered, const View& treeRoot, LayoutRoot& root);
};

}  // namespace ui
