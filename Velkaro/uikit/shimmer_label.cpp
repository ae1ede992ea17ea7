/*
 * Lays a bright copy of the label over the dim one and reveals it through a gradient mask whose
 * position is animated. The setters write to the label first and then to the copy, while layout
 * sizes both the copy and the mask and restarts the sweep. Entering a window also starts it, and
 * leaving one removes it.
 */
#include "Velkaro/uikit/shimmer_label.h"

#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/accessibility.h"

namespace velkaro {

void ShimmerLabel::setUp() {
    ui::Label::setUp();
    whiteLabel_ = ui::make<ui::Label>();
    shimmerMaskLayer_ = ui::make<ui::GradientLayer>();
    ui::Label::setTextColor(baseTextColor);
    setClipsToBounds(true);
    whiteLabel_->setUserInteractionEnabled(false);
    whiteLabel_->setBackgroundColor(ui::Color::clear());
    whiteLabel_->setTextColor(shimmerTextColor);
    // The copy takes over the label's present values here, because the setters pass on later
    // changes only.
    whiteLabel_->setTextAlignment(textAlignment());
    whiteLabel_->setFont(font());
    whiteLabel_->setNumberOfLines(numberOfLines());
    whiteLabel_->setLineBreakMode(lineBreakMode());
    addSubview(whiteLabel_);
    shimmerMaskLayer_->setStartPoint({0, 0.5});
    shimmerMaskLayer_->setEndPoint({1, 0.5});
    // Only the alpha of these colours counts in a mask, so the copy shows around the middle stop
    // and vanishes towards both ends.
    shimmerMaskLayer_->setColors({ui::Color::clear(), ui::Color::whiteColor(), ui::Color::clear()});
    shimmerMaskLayer_->setLocations(shimmerLocations);
    whiteLabel_->layer()->setMask(shimmerMaskLayer_);
}

void ShimmerLabel::setText(const QString& text) {
    ui::Label::setText(text);
    whiteLabel_->setText(text);
    ui::accessibility(*this).label = text;
}

void ShimmerLabel::setFont(const ui::Font& font) {
    ui::Label::setFont(font);
    whiteLabel_->setFont(this->font());
}

void ShimmerLabel::setTextAlignment(ui::TextAlignment alignment) {
    ui::Label::setTextAlignment(alignment);
    whiteLabel_->setTextAlignment(textAlignment());
}

void ShimmerLabel::setNumberOfLines(int lines) {
    ui::Label::setNumberOfLines(lines);
    whiteLabel_->setNumberOfLines(numberOfLines());
}

void ShimmerLabel::setLineBreakMode(ui::LineBreakMode mode) {
    ui::Label::setLineBreakMode(mode);
    whiteLabel_->setLineBreakMode(lineBreakMode());
}

void ShimmerLabel::layoutSubviews() {
    ui::Label::layoutSubviews();
    const ui::Size size = bounds().size;
    whiteLabel_->setFrame(bounds());
    // Parks the mask one width to the left, where it uncovers nothing; its centre is then the
    // sweep's starting value.
    ui::View::performWithoutAnimation([&] { shimmerMaskLayer_->setFrame({-size.width, 0, size.width, size.height}); });
    startShimmer();
}

void ShimmerLabel::startShimmer() {
    // Removed before the width check, so a label that shrinks to nothing keeps no old sweep.
    shimmerMaskLayer_->removeAnimation(shimmerKey);
    const double width = bounds().size.width;
    if (width <= 0) return;
    auto sweep = std::make_shared<ui::BasicAnimation>(QStringLiteral("position.x"));
    // Values are for the mask's centre: at width 200 it runs from -100 to 300, taking the mask
    // from wholly left of the label to wholly right.
    sweep->fromValue = -0.5 * width;
    sweep->toValue = 1.5 * width;
    sweep->duration = shimmerDuration;
    sweep->repeatCount = ui::Animation::infinity;
    sweep->timingFunction = ui::MediaTimingFunction::easeInEaseOut();
    shimmerMaskLayer_->addAnimation(sweep, shimmerKey);
}

void ShimmerLabel::didMoveToWindow() {
    ui::Label::didMoveToWindow();
    if (window()) startShimmer();
    else shimmerMaskLayer_->removeAnimation(shimmerKey);
}

}  // namespace velkaro
