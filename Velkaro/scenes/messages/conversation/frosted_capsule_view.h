#pragma once

#include "platform/ui/effects/visual_effect_view.h"

#include <memory>

namespace velkaro {

// The stand-in for a glass piece on systems without glass: a thin blur behind a faint hair border,
// always a capsule or a circle.
class FrostedCapsuleView : public ui::View {
public:
    FrostedCapsuleView();

    std::shared_ptr<ui::VisualEffectView> blurView;

    static constexpr double borderWidth = 1.0 / 3;
    static constexpr double borderAlpha = 0.12;

    void layoutSubviews() override;

protected:
    void setUp() override;
};

}  // namespace velkaro
