/*
 * Shows one picture in two colours by masking two colour layers with it, then clips the upper one
 * to the played width. Setting the progress and the timed reveal both end in showReveal, which
 * resizes the clipping mask. The reveal takes its progress from clock time minus pauses, and the
 * display link's presence marks it as running. The layers are created in setUp, which has to run
 * before the colour, image or layout methods touch them.
 */
#include "Velkaro/uikit/wave_image_view.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/display_link.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layers/transaction.h"
#include "platform/ui/values/device.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {
double now() { return foundation::Clock::shared().now(); }

// Our own layers would otherwise move to new frames and colours over an implicit animation, and a
// frame taken meanwhile shows the old ones: an empty colour layer, or the default blue.
template <typename Change>
void withoutActions(Change change) {
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    change();
    ui::Transaction::commit();
}
}  // namespace

WaveImageView::~WaveImageView() {
    if (displayLink_) displayLink_->invalidate();
}

// The container holds the base layer with the fill group above it. The fill layer carries the
// picture as its mask, and the group around it carries the reveal mask, because a layer has one
// mask and the fill needs two.
void WaveImageView::setUp() {
    ui::ImageView::setUp();
    for (auto* layer : {&container_, &baseLayer_, &fillGroup_, &fillLayer_, &baseMask_, &fillImageMask_, &revealMask_})
        *layer = ui::make<ui::Layer>();
    baseLayer_->setBackgroundColor(baseColor_);
    baseLayer_->setMask(baseMask_);
    fillLayer_->setBackgroundColor(fillColor_);
    fillLayer_->setMask(fillImageMask_);
    revealMask_->setBackgroundColor(ui::Color::whiteColor());
    // Anchored at the middle of its left edge, the mask grows to the right when its width changes
    // and its position can stay put.
    revealMask_->setAnchorPoint({0, 0.5});
    revealMask_->setBounds({});
    fillGroup_->addSublayer(fillLayer_);
    fillGroup_->setMask(revealMask_);
    container_->addSublayer(baseLayer_);
    container_->addSublayer(fillGroup_);
    layer()->addSublayer(container_);
    for (const auto& mask : {baseMask_, fillImageMask_}) {
        mask->setContentsGravity(ui::ContentsGravity::ResizeAspect);
        mask->setContentsScale(ui::Device::current().scale());
    }
}

void WaveImageView::setBaseColor(const ui::Color& color) {
    baseColor_ = color;
    withoutActions([&] { baseLayer_->setBackgroundColor(color); });
}

void WaveImageView::setFillColor(const ui::Color& color) {
    fillColor_ = color;
    withoutActions([&] { fillLayer_->setBackgroundColor(color); });
}

void WaveImageView::setImage(const ui::Image& image) {
    ui::ImageView::setImage(image);
    // Both masks need the same pixels so the two colours line up; a null image empties them.
    for (const auto& mask : {baseMask_, fillImageMask_}) mask->setContents(image.isNull() ? QImage() : image.pixels());
}

double WaveImageView::revealedWidth(double fraction) const {
    const double width = bounds().size.width;
    // Rounds down to whole steps: a width of 100 at fraction 0.5 with a step of 3 gives
    // floor(16.67) * 3 = 48.
    if (snapStep > 0) return std::floor(width * fraction / snapStep) * snapStep;
    return width * fraction;
}

void WaveImageView::showReveal(double fraction) {
    ui::View::performWithoutAnimation([&] { revealMask_->setBounds({0, 0, revealedWidth(fraction), bounds().size.height}); });
}

void WaveImageView::layoutSubviews() {
    ui::ImageView::layoutSubviews();
    withoutActions([&] {
        // The reveal mask is left out of this list, since giving it the full bounds would show the
        // whole fill.
        for (const auto& sublayer : {container_, baseLayer_, fillGroup_, fillLayer_, baseMask_, fillImageMask_}) sublayer->setFrame(bounds());
        revealMask_->setPosition({0, bounds().size.height / 2});
    });
    // The revealed width depends on the bounds, so it is worked out again after a resize.
    showReveal(std::clamp(progress_, 0.0, 1.0));
}

void WaveImageView::stopDisplayLink() {
    if (displayLink_) displayLink_->invalidate();
    displayLink_.reset();
    // Pause times belong to one reveal; left over, they would shift the next one's clock.
    pausedAt_ = 0;
    accumulatedPause_ = 0;
}

void WaveImageView::setProgress(double progress) {
    stopDisplayLink();
    // NaN is handled separately because clamp would pass it through.
    progress_ = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
    showReveal(progress_);
}

void WaveImageView::animateWithDuration(double duration) {
    // Pending layout is settled first, so the mask has its position before the reveal begins. A
    // reveal already running is then dropped without its finish callback.
    layoutIfNeeded();
    stopDisplayLink();
    duration_ = std::isnan(duration) ? minimumDuration : std::max(duration, minimumDuration);
    progress_ = 0;
    startTime_ = now();
    ui::View::performWithoutAnimation([&] { revealMask_->setBounds({}); });
    // The weak reference is typed as a base class, hence the cast back in the callback.
    displayLink_ = ui::DisplayLink::create(
        weak_from_this(), foundation::guard(weak_from_this(), [](auto& self, ui::DisplayLink&) { static_cast<WaveImageView&>(self).tick(); }));
    displayLink_->start();
}

void WaveImageView::tick() {
    // Time spent paused does not count: 8 seconds after the start, with 3 of them paused and a
    // duration of 10, p is 0.5.
    double p = (now() - startTime_ - accumulatedPause_) / duration_;
    p = p <= 0 ? 0 : std::min(p, 1.0);
    progress_ = p;
    if (progressCallback) progressCallback(p);
    showReveal(p);
    if (p >= 1) {
        // Stopped before the callback, so isAnimating() is already false there and the callback
        // can start a new reveal that is not cancelled afterwards.
        stopDisplayLink();
        if (didFinishCallback) didFinishCallback();
    }
}

void WaveImageView::pause() {
    // A second pause must not overwrite pausedAt_, or the time already spent paused would be lost.
    if (!displayLink_ || displayLink_->isPaused()) return;
    pausedAt_ = now();
    displayLink_->setPaused(true);
}

void WaveImageView::resume() {
    if (!displayLink_ || !displayLink_->isPaused()) return;
    // Adding up the pauses lets a reveal be paused several times and continue each time from where
    // it stood.
    accumulatedPause_ += now() - pausedAt_;
    pausedAt_ = 0;
    displayLink_->setPaused(false);
}

void WaveImageView::stopAnimation() { stopDisplayLink(); }

bool WaveImageView::isPaused() const { return displayLink_ && displayLink_->isPaused(); }

}  // namespace velkaro
