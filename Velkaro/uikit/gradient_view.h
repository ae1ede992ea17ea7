#pragma once

#include "Velkaro/uikit/kit_look.h"

#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/color.h"
#include "platform/ui/views/view.h"

namespace velkaro {

// A soft vertical two-colour gradient behind a panel: bottomColor at the bottom edge, topColor at
// the top, both through the calibration. A colour change shows at the next layout.
class GradientView2 : public ui::View {
public:
    using ui::View::View;
    KitCalibration calibration;
    const ui::Color& topColor() const { return topColor_; }
    void setTopColor(const ui::Color& color) { topColor_ = color; }
    const ui::Color& bottomColor() const { return bottomColor_; }
    void setBottomColor(const ui::Color& color) { bottomColor_ = color; }
    const std::shared_ptr<ui::GradientLayer>& leftGradiation() const { return leftGradiation_; }
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::GradientLayer> leftGradiation_ = ui::make<ui::GradientLayer>();
    ui::Color topColor_ = ui::Color::white(0.98);
    ui::Color bottomColor_ = ui::Color::white(1.0);
};

// The same with its colours fixed: white 0.98 at the bottom, white 1.0 at the top.
class GradientView : public ui::View {
public:
    using ui::View::View;
    KitCalibration calibration;
    const std::shared_ptr<ui::GradientLayer>& leftGradiation() const { return leftGradiation_; }
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::GradientLayer> leftGradiation_ = ui::make<ui::GradientLayer>();
};

// Lays `gradient` over the view's bounds, bottom colour at the bottom edge, both calibrated.
void layOutVerticalGradient(ui::View& view, ui::GradientLayer& gradient, const ui::Color& bottom, const ui::Color& top,
                            const KitCalibration& calibration);

}  // namespace velkaro
