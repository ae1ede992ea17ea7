#pragma once

#include "Velkaro/uikit/adjustable_blur_view.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// The blurred strip the recent-calls list lays under its bar from os27 on: full blur over the top 60 %,
// fading out over the rest. It takes no touches.
class RecentsTopFadeView : public ui::View {
public:
    static constexpr double blurRadius = 40;

    RecentsTopFadeView();

    const std::shared_ptr<VisualEffectView> blur = ui::make<VisualEffectView>();
    const std::shared_ptr<ui::GradientLayer> fade = ui::make<ui::GradientLayer>();

    void layoutSubviews() override;

protected:
    void setUp() override;
};

}  // namespace velkaro
