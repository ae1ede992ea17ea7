/*
 * Both views pass their own gradient layer to one shared function at each layout, which refits it
 * to the bounds and sets its colours again.
 */
#include "Velkaro/uikit/gradient_view.h"

namespace velkaro {

void layOutVerticalGradient(ui::View& view, ui::GradientLayer& gradient, const ui::Color& bottom, const ui::Color& top,
                            const KitCalibration& calibration) {
    gradient.setFrame(view.bounds());
    gradient.setColors({calibration.color(bottom), calibration.color(top)});
    // The axis runs from y 1 to y 0, so the first colour, the bottom one, lands at the lower edge.
    gradient.setStartPoint({0, 1});
    gradient.setEndPoint({0, 0});
    // Layout runs repeatedly; the check attaches the layer only the first time.
    if (!gradient.superlayer()) view.layer()->addSublayer(gradient.shared_from_this());
}

void GradientView2::layoutSubviews() {
    layOutVerticalGradient(*this, *leftGradiation_, bottomColor_, topColor_, calibration);
    // Frame and colour changes show at once, not as implicit animations.
    leftGradiation_->removeAllAnimations();
}

void GradientView::layoutSubviews() {
    layOutVerticalGradient(*this, *leftGradiation_, ui::Color::white(0.98), ui::Color::white(1.0), calibration);
}

}  // namespace velkaro
