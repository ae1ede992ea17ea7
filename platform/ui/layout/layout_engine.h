#pragma once

#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/layout/simplex_solver.h"
#include "platform/ui/views/view.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace ui {

// Views with text report where their baselines sit.
class BaselineProvider {
public:
    virtual ~BaselineProvider() = default;
    virtual double firstBaselineFromTop() const = 0;
    virtual double lastBaselineFromBottom() const = 0;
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
    bool participates = false;  // laid out by the last pass that reached it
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
// constraint is activated. Views that translate their autoresizing mask keep their frames (pinned to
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
    const std::vector<LayoutConstraintPtr>& activeConstraints() const { return active_; }

    Size fittingSize(const std::shared_ptr<View>& view, Size target, float horizontalPriority, float verticalPriority);
    void adoptGuide(const std::shared_ptr<View>& view, const std::shared_ptr<LayoutGuide>& guide, bool safeArea);

private:
    struct Installed {
        SolverConstraint solver;
        double baseConstant;  // the expression constant without the constraint's own constant
    };

    ConstraintLayoutEngine();
    static LayoutVariables variablesOf(const LayoutItem& item);
    std::optional<Installed> build(const LayoutConstraint& constraint) const;
    void install(const LayoutConstraintPtr& constraint);
    void uninstall(const LayoutConstraint& constraint);
    void syncSystemConstraints(const std::vector<std::shared_ptr<View>>& participants, const View& root);
    void markNeedsLayout(const LayoutConstraint& constraint);

    SimplexSolver solver_;
    std::vector<LayoutConstraintPtr> active_;
    std::vector<LayoutConstraintPtr> pending_;
    std::map<std::uint64_t, Installed> installed_;
    std::set<std::uint64_t> broken_;
};

}  // namespace ui
