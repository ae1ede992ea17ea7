/*
 * Runs a bright band over a content view by animating the position of a gradient mask. Changes of
 * content, of the on/off state or of size all end in restartSweep(), which either removes the mask
 * or sets its geometry and replaces the animation under one key.
 */
#include "Velkaro/uikit/shimmering_view.h"

#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

// A negative length counts as no band; 0.85 of a 200-point content gives 170.
double bandWidth(double contentWidth, double length) { return std::max(0.0, length) * contentWidth; }

// Wide enough that the content lies inside the mask wherever the band is.
double maskWidth(double contentWidth, double band) { return 2 * (contentWidth + band); }

}  // namespace

void ShimmeringView::setContentView(std::shared_ptr<ui::View> content) {
    if (content_ == content) return;
    if (content_) {
        // The same mask layer is reused for the next content, so the old one must give it up
        // first.
        content_->layer()->setMask(nullptr);
        content_->removeFromSuperview();
    }
    content_ = std::move(content);
    if (!content_) return;
    addSubview(content_);
    content_->setFrame(bounds());
    restartSweep();
}

void ShimmeringView::setShimmering(bool shimmering) {
    if (shimmering_ == shimmering) return;
    shimmering_ = shimmering;
    restartSweep();
}

double ShimmeringView::passDuration() const {
    const double width = bounds().size.width;
    // Zero tells restartSweep() that no pass can run, and it keeps the division below from a zero
    // speed.
    if (shimmeringSpeed <= 0 || width <= 0) return 0;
    return (width + bandWidth(width, shimmeringHighlightLength)) / shimmeringSpeed;
}

void ShimmeringView::layoutSubviews() {
    ui::View::layoutSubviews();
    if (content_) content_->setFrame(bounds());
    // A changed speed, length or opacity alone restarts nothing; the running sweep keeps its
    // values until the next restart.
    if (bounds().size != sweptSize_) restartSweep();
}

void ShimmeringView::restartSweep() {
    if (!content_) return;
    const double duration = passDuration();
    const ui::Size size = bounds().size;
    // Recorded even when nothing will run, so later layouts of this size don't come back here.
    sweptSize_ = size;
    if (!shimmering_ || duration <= 0) {
        content_->layer()->setMask(nullptr);
        mask_.reset();
        return;
    }
    const double band = bandWidth(size.width, shimmeringHighlightLength), width = maskWidth(size.width, band);
    if (!mask_) mask_ = ui::make<ui::GradientLayer>();
    ui::View::performWithoutAnimation([&] {
        const ui::Color dim = ui::Color::white(1, shimmeringAnimationOpacity), bright = ui::Color::white(1, shimmeringOpacity);
        mask_->setStartPoint({0, 0.5});
        mask_->setEndPoint({1, 0.5});
        mask_->setColors({dim, bright, dim});
        // Gradient stops are fractions of the mask, not of the content: a band of 170 in a mask of
        // 740 gives 0.5 ± 0.115.
        const double half = band / 2 / width;
        mask_->setLocations({0.5 - half, 0.5, 0.5 + half});
        mask_->setFrame({-band / 2 - width / 2, 0, width, size.height});
    });
    content_->layer()->setMask(mask_);
    auto sweep = std::make_shared<ui::BasicAnimation>(QStringLiteral("position.x"));
    // With content 200 and band 170 the centre goes from -85 to 285. The 740-point mask then spans
    // -455 to 285 at the start and -85 to 655 at the end, so it covers the content throughout.
    sweep->fromValue = -band / 2;
    sweep->toValue = size.width + band / 2;
    sweep->duration = duration;
    sweep->repeatCount = ui::Animation::infinity;
    sweep->timingFunction = ui::MediaTimingFunction::linear();
    mask_->addAnimation(sweep, sweepKey);
}

}  // namespace velkaro
