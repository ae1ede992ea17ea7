#include "Velkaro/uikit/gradient_view.h"

#include "Velkaro/engine/scene_player.h"

namespace velkaro {

void layOutVerticalGradient(ui::View& view, ui::GradientLayer& gradient, const ui::Color& bottom, const ui::Color& top) {
    const auto& player = ScenePlayer::sharedPlayer();
    gradient.setFrame(view.bounds());
    gradient.setColors({player->calibratedColor(bottom, 1), player->calibratedColor(top, 1)});
    gradient.setStartPoint({0, 1});
    gradient.setEndPoint({0, 0});
    if (!gradient.superlayer()) view.layer()->addSublayer(gradient.shared_from_this());
}

void GradientView2::layoutSubviews() {
    layOutVerticalGradient(*this, *leftGradiation_, bottomColor_, topColor_);
    // Frame and colour changes show at once, not as implicit animations.
    leftGradiation_->removeAllAnimations();
}

void GradientView::layoutSubviews() {
    layOutVerticalGradient(*this, *leftGradiation_, ui::Color::white(0.98), ui::Color::white(1.0));
}

}  // namespace velkaro
