#pragma once

#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <vector>

namespace ui {

enum class StackViewDistribution { Fill, FillEqually, FillProportionally, EqualSpacing, EqualCentering };
// leading is top for a horizontal stack's rows, left for a vertical one's columns; trailing the other side.
enum class StackViewAlignment { Fill, Leading, Center, Trailing, FirstBaseline, LastBaseline };

// Lays out its arranged subviews in a row or column with constraints of its own. Hidden arranged
// views take no room and no spacing.
class StackView : public View {
public:
    StackView();

    const std::vector<std::shared_ptr<View>>& arrangedSubviews() const { return arranged_; }
    void addArrangedSubview(const std::shared_ptr<View>& view);
    void insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index);  // index clamped
    // Stops arranging the view; it stays a subview, as on the phone.
    void removeArrangedSubview(const std::shared_ptr<View>& view);

    LayoutAxis axis() const { return axis_; }
    void setAxis(LayoutAxis axis);
    StackViewDistribution distribution() const { return distribution_; }
    void setDistribution(StackViewDistribution distribution);
    StackViewAlignment alignment() const { return alignment_; }
    void setAlignment(StackViewAlignment alignment);
    double spacing() const { return spacing_; }
    void setSpacing(double spacing);
    // A custom spacing of this value gives the view the stack's own spacing back.
    static constexpr double spacingUseDefault = -1e300;
    // Spacing after one arranged view instead of the stack's spacing.
    void setCustomSpacing(double spacing, const std::shared_ptr<View>& after);
    double customSpacing(const std::shared_ptr<View>& after) const;

    void updateConstraints() override;
    void layoutSubviews() override;
    void willRemoveSubview(const std::shared_ptr<View>& subview) override;

private:
    void rebuild();
    void arrangementChanged();
    std::vector<bool> hiddenStates() const;

    std::vector<std::shared_ptr<View>> arranged_;
    std::vector<std::pair<std::weak_ptr<View>, double>> customSpacing_;
    LayoutAxis axis_ = LayoutAxis::Horizontal;
    StackViewDistribution distribution_ = StackViewDistribution::Fill;
    StackViewAlignment alignment_ = StackViewAlignment::Fill;
    double spacing_ = 0;
    std::vector<LayoutConstraintPtr> constraints_;
    std::vector<std::shared_ptr<LayoutGuide>> spacers_;
    std::vector<bool> builtHidden_;
};

}  // namespace ui
