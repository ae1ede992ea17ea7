/*
 * Lays out a row or column of views by turning the arrangement into layout constraints. Changes to
 * the list or the settings only mark the stack as needing work; updateConstraints() later discards
 * the whole previous set and builds a new one. Hiding a view does not pass through those setters,
 * so layoutSubviews() compares the hidden flags with those of the last build and rebuilds when
 * they differ. The constraints and spacer guides are kept between builds so that the next one can
 * take them away.
 */
#include "platform/ui/layout/stack_view.h"

#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace ui {

namespace {

// Anchors named along the stack's axis and across it.
struct AxisAnchors {
    LayoutAnchor start, end, size, center, crossStart, crossEnd, crossSize, crossCenter, firstBaseline, lastBaseline;
};

// Lets the rest of the code ignore direction: for a vertical stack, start is the top, size the
// height and crossStart the leading edge. The values are matched by position, so their order must
// follow the fields of AxisAnchors.
AxisAnchors axisAnchors(const LayoutAnchors& a, LayoutAxis axis) {
    if (axis == LayoutAxis::Horizontal)
        return {a.leading, a.trailing, a.width, a.centerX, a.top, a.bottom, a.height, a.centerY, a.firstBaseline, a.lastBaseline};
    return {a.top, a.bottom, a.height, a.centerY, a.leading, a.trailing, a.width, a.centerX, a.firstBaseline, a.lastBaseline};
}

// What makes the stack's cross size follow its tallest item when alignment does not fix it.
constexpr float crossFitPriority = 49;
// Proportional sizes stretch items past their hugging (250 by default) but do not squeeze them against
// their resistance (750).
constexpr float proportionalPriority = 300;

}  // namespace

StackView::StackView() = default;

void StackView::addArrangedSubview(const std::shared_ptr<View>& view) { insertArrangedSubview(view, arranged_.size()); }

void StackView::insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index) {
    if (!view || view.get() == this) return;
    std::erase(arranged_, view);
    if (view->superview().get() != this) addSubview(view);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The index counts positions after the view's old entry is erased. Adding the first of three
    // views again passes 3, which is cut to 2 here, and the view moves to the end.
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(std::min(index, arranged_.size())), view);
    arrangementChanged();
}

void StackView::removeArrangedSubview(const std::shared_ptr<View>& view) {
    if (std::erase(arranged_, view) > 0) arrangementChanged();
}

// Keeps a view that leaves the stack from staying in the arrangement; for a subview that is not
// arranged nothing happens.
void StackView::willRemoveSubview(const std::shared_ptr<View>& subview) { removeArrangedSubview(subview); }

void StackView::setAxis(LayoutAxis axis) {
    if (axis == axis_) return;
    axis_ = axis;
    arrangementChanged();
}

void StackView::setDistribution(StackViewDistribution distribution) {
    if (distribution == distribution_) return;
    distribution_ = distribution;
    arrangementChanged();
}

void StackView::setAlignment(StackViewAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    arrangementChanged();
}

void StackView::setSpacing(double spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    arrangementChanged();
}

void StackView::setCustomSpacing(double spacing, const std::shared_ptr<View>& after) {
    // Clears the view's earlier entry, so there is at most one per view, and drops entries of
    // destroyed views on the way. With spacingUseDefault nothing is added back.
    std::erase_if(customSpacing_, [&](const auto& entry) { return entry.first.expired() || entry.first.lock() == after; });
    if (spacing != spacingUseDefault) customSpacing_.emplace_back(after, spacing);
    arrangementChanged();
}

double StackView::customSpacing(const std::shared_ptr<View>& after) const {
    for (const auto& [view, spacing] : customSpacing_)
        if (view.lock() == after) return spacing;
    return spacing_;
}

void StackView::arrangementChanged() {
    setNeedsUpdateConstraints();
    setNeedsLayout();
}

std::vector<bool> StackView::hiddenStates() const {
    std::vector<bool> hidden;
    for (const auto& view : arranged_) hidden.push_back(view->isHidden());
    return hidden;
}

void StackView::updateConstraints() { rebuild(); }

void StackView::layoutSubviews() {
    if (hiddenStates() != builtHidden_) {
        // A view was shown or hidden since the constraints were made: remake and solve again.
        rebuild();
        ConstraintLayoutEngine& engine = ConstraintLayoutEngine::shared();
        engine.prepareLayout(*this);
        // The superview has placed the stack already this pass: place it again.
        if (auto parent = superview()) engine.layoutSubviews(*parent);
    }
    View::layoutSubviews();
}

void StackView::rebuild() {
    // The old constraints go before the spacer guides, since some of them are tied to those
    // guides.
    LayoutConstraint::deactivate(constraints_);
    constraints_.clear();
    const auto self = shared_from_this();
    for (const auto& spacer : spacers_) removeLayoutGuide(self, spacer);
    spacers_.clear();
    // Recorded before the early return below, so a stack with all views hidden also counts as
    // built and layoutSubviews() does not rebuild it each time.
    builtHidden_ = hiddenStates();

    std::vector<std::shared_ptr<View>> visible;
    for (const auto& view : arranged_)
        if (!view->isHidden()) visible.push_back(view);
    if (visible.empty()) return;

    const AxisAnchors stack = axisAnchors(anchors(self), axis_);
    std::vector<AxisAnchors> items;
    for (const auto& view : visible) items.push_back(axisAnchors(anchors(view), axis_));
    auto add = [&](LayoutConstraintPtr constraint, float priority = layout_priority::required) {
        constraint->setPriority(priority);
        constraints_.push_back(std::move(constraint));
    };
    auto spacer = [&]() {
        auto guide = std::make_shared<LayoutGuide>();
        addLayoutGuide(self, guide);
        spacers_.push_back(guide);
        return axisAnchors(anchors(guide), axis_);
    };

    // Along the axis.
    add(items.front().start.constraintEqualTo(stack.start));
    add(items.back().end.constraintEqualTo(stack.end));
    std::optional<AxisAnchors> firstSpacer;
    for (std::size_t i = 1; i < items.size(); ++i) {
        // The gap belongs to the visible view before it. If B is hidden between A and C, the space
        // between them is A's, and a custom spacing after B has no effect.
        const double gap = customSpacing(visible[i - 1]);
        switch (distribution_) {
        case StackViewDistribution::Fill:
        case StackViewDistribution::FillEqually:
        case StackViewDistribution::FillProportionally:
            add(items[i].start.constraintEqualTo(items[i - 1].end, gap));
            break;
        case StackViewDistribution::EqualSpacing: {
            // The guide fills the space between two items, and all guides are equally wide. Three
            // items of 60 in a stack of 320 leave 140, so each space is 70, if the spacing allows
            // it.
            const AxisAnchors space = spacer();
            add(space.start.constraintEqualTo(items[i - 1].end));
            add(space.end.constraintEqualTo(items[i].start));
            add(space.size.constraintGreaterThanOrEqualToConstant(gap));
            // Nothing stretching it, the stack keeps its items the spacing apart instead of any wider.
            add(space.size.constraintEqualToConstant(gap), layout_priority::fittingSizeLevel);
            if (firstSpacer) add(space.size.constraintEqualTo(firstSpacer->size));
            else firstSpacer = space;
            break;
        }
        case StackViewDistribution::EqualCentering: {
            // Here the guide runs from center to center. Items of 40, 40 and 100 in 320 have outer
            // centers at 20 and 270, so the middle one sits at 145 and the gaps are 85 and 55; the
            // spacing is therefore a minimum between edges.
            const AxisAnchors space = spacer();
            add(items[i].start.constraintGreaterThanOrEqualTo(items[i - 1].end, gap));
            add(space.start.constraintEqualTo(items[i - 1].center));
            add(space.end.constraintEqualTo(items[i].center));
            if (firstSpacer) add(space.size.constraintEqualTo(firstSpacer->size));
            else firstSpacer = space;
            break;
        }
        }
    }
    if (distribution_ == StackViewDistribution::FillEqually)
        for (std::size_t i = 1; i < items.size(); ++i) add(items[i].size.constraintEqualTo(items[0].size));
    if (distribution_ == StackViewDistribution::FillProportionally) {
        // The items of a natural size keep their sizes in its proportions and share what the others leave.
        // One without takes what its own constraints or contents give it (a fixed mark, a nested stack);
        // an empty one (a spacer) takes no room.
        std::optional<std::pair<std::size_t, double>> first;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Size size = visible[i]->intrinsicContentSize();
            const double natural = axis_ == LayoutAxis::Horizontal ? size.width : size.height;
            // Zero or less counts as having no natural size, which also keeps the divisor below
            // above zero.
            if (natural <= 0) {
                if (visible[i]->subviews().empty()) {
                    add(items[i].size.constraintGreaterThanOrEqualToConstant(0));
                    add(items[i].size.constraintEqualToConstant(0), proportionalPriority);
                }
                continue;
            }
            // The first item with a natural size is the measure for the rest: with 50 and 100 the
            // second is asked to be twice the first, so 300 points are shared as 100 and 200.
            if (!first) first = std::pair{i, natural};
            else add(items[i].size.constraintEqualTo(items[first->first].size, natural / first->second, 0), proportionalPriority);
        }
    }

    // Across the axis.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const AxisAnchors& item = items[i];
        switch (alignment_) {
        case StackViewAlignment::Fill:
            add(item.crossStart.constraintEqualTo(stack.crossStart));
            add(item.crossEnd.constraintEqualTo(stack.crossEnd));
            // Both edges are tied, which already settles the cross size, so the fitting wish after
            // the switch is skipped.
            continue;
        case StackViewAlignment::Leading:
            add(item.crossStart.constraintEqualTo(stack.crossStart));
            add(item.crossEnd.constraintLessThanOrEqualTo(stack.crossEnd));
            break;
        case StackViewAlignment::Trailing:
            add(item.crossEnd.constraintEqualTo(stack.crossEnd));
            add(item.crossStart.constraintGreaterThanOrEqualTo(stack.crossStart));
            break;
        case StackViewAlignment::Center:
            // Limiting one edge is enough, because a centered item sticks out equally on both
            // sides.
            add(item.crossCenter.constraintEqualTo(stack.crossCenter));
            add(item.crossStart.constraintGreaterThanOrEqualTo(stack.crossStart));
            break;
        case StackViewAlignment::FirstBaseline:
        case StackViewAlignment::LastBaseline: {
            const bool first = alignment_ == StackViewAlignment::FirstBaseline;
            // The first item is the reference for the others and would otherwise be tied to
            // itself.
            if (i > 0) add((first ? item.firstBaseline : item.lastBaseline).constraintEqualTo(first ? items[0].firstBaseline : items[0].lastBaseline));
            add(item.crossStart.constraintGreaterThanOrEqualTo(stack.crossStart));
            add(item.crossEnd.constraintLessThanOrEqualTo(stack.crossEnd));
            break;
        }
        }
        // Pulls the stack down to its items, while the required edge rules keep it from getting
        // smaller than any: with items of 20, 30 and 60 aligned to the leading edge it settles at
        // 60.
        add(stack.crossSize.constraintEqualTo(item.crossSize), crossFitPriority);
    }
    LayoutConstraint::activate(constraints_);
}

}  // namespace ui
