#pragma once

#include "platform/ui/effects/visual_effect_view.h"

#include <functional>

namespace velkaro {

// A visual-effect view that says whenever its own handling may have put its effect's layers back
// (a trait change, a move to a window, a layout pass), so an owner can lay its own filter on again.
class BackdropEffectView : public ui::VisualEffectView {
public:
    using ui::VisualEffectView::VisualEffectView;

    std::function<void()> materialRebuilt;

    void traitCollectionDidChange(const ui::TraitCollection& previous) override;
    void didMoveToWindow() override;
    void layoutSubviews() override;

private:
    void reportRebuilt() const;
};

}  // namespace velkaro
