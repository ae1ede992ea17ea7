/*
 * Puts two dark blur strips on a root view and fades each with a gradient mask, full at the outer
 * edge and clear at the inner one. Each band is added, pinned, given its height and laid out
 * before its mask is made.
 */
#include "Velkaro/scenes/media/photos/photos_blur_bands.h"

#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

#include <tuple>

namespace velkaro {

namespace {

constexpr double topBandHeight = 100, bottomBandHeight = 80;

// A mask shows the band by its alpha, so the colours run from clear at the start point to black at
// the end point. With solidAtTop the start is y = 1, the bottom.
void maskBand(ui::View& band, bool solidAtTop) {
    auto mask = ui::make<ui::GradientLayer>();
    mask->setFrame(band.bounds());
    mask->setColors({ui::Color::clear(), ui::Color(0, 0, 0, 0.33), ui::Color(0, 0, 0, 0.7), ui::Color(0, 0, 0, 0.9), ui::Color::black()});
    mask->setLocations({0, 0.2, 0.5, 0.7, 1});
    mask->setStartPoint({0.5, solidAtTop ? 1.0 : 0.0});
    mask->setEndPoint({0.5, solidAtTop ? 0.0 : 1.0});
    band.layer()->setMask(mask);
}

}  // namespace

std::shared_ptr<ui::VisualEffectView> makePhotosBlurBand() {
    return ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark));
}

void addPhotosBlurBands(const std::shared_ptr<ui::View>& root, const std::shared_ptr<ui::VisualEffectView>& top,
                        const std::shared_ptr<ui::VisualEffectView>& bottom) {
    for (const auto& [band, height, atTop] : {std::tuple{top, topBandHeight, true}, std::tuple{bottom, bottomBandHeight, false}}) {
        band->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(band);
        atTop ? pinLeftRightTopToSuperview(band) : pinLeftRightBottomToSuperview(band);
        activate(ui::anchors(band).height.constraintEqualToConstant(height));
        // maskBand copies the band's bounds into the mask's frame; without this layout they would
        // not yet have the pinned size.
        root->layoutIfNeeded();
        maskBand(*band, atTop);
        band->setAlpha(0);
    }
}

}  // namespace velkaro
