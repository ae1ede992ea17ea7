/*
 * Builds a round key whose content sits on a disc, and sizes and animates it. Setting up creates
 * the views and constraints with placeholder sizes, so the key has no width until applyScale has
 * run, and applyScale needs the constraints made there. Layout then derives the disc's rounding
 * and shadow from its current size. Pressing and releasing change only the disc's transform, so
 * the key's own frame and its neighbours stay put.
 */
#include "Velkaro/scenes/phone/dialer/dialer_pad_button.h"

#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

#include <QPainterPath>

namespace velkaro {

namespace {

// Kerning at the reference width; applyScale multiplies it by the same factor as the fonts.
constexpr double letterKern = 1.8;
constexpr double pressDuration = 0.1;
constexpr double releaseDuration = 0.38;
// Damping below 1 lets the disc swing past its normal size before it settles.
constexpr double releaseDamping = 0.52;
constexpr double releaseVelocity = 0.6;

}  // namespace

void DialerPadButton::setUp() {
    ui::Control::setUp();
    circleView_ = ui::make<ui::View>();
    circleView_->setBackgroundColor(ui::Color::white(1.0, 1.0));
    // The shadow falls outside the disc and would be cut off by clipping.
    circleView_->setClipsToBounds(false);
    // The disc covers the whole key, so it must let touches through for the key itself to get
    // them.
    circleView_->setUserInteractionEnabled(false);
    imageView_ = ui::make<ui::ImageView>();
    imageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
    mainLabel_ = ui::make<ui::Label>();
    mainLabel_->setTextAlignment(ui::TextAlignment::Center);
    mainLabel_->setTextColor(ui::Color::black());
    subLabel_ = ui::make<ui::Label>();
    subLabel_->setTextAlignment(ui::TextAlignment::Center);
    subLabel_->setTextColor(ui::Color::white(0.1));
    addSubview(circleView_);
    for (const std::shared_ptr<ui::View>& inner : {std::static_pointer_cast<ui::View>(imageView_), std::static_pointer_cast<ui::View>(mainLabel_),
                                                  std::static_pointer_cast<ui::View>(subLabel_)})
        circleView_->addSubview(inner);
    // A picture takes the place of both labels. They stay in the view tree, only hidden, so the
    // constraints below are the same for either kind of key.
    if (!image_.isNull()) {
        imageView_->setImage(image_);
        mainLabel_->setHidden(true);
        subLabel_->setHidden(true);
    } else {
        mainLabel_->setText(character_);
        setLetters(letterKern);
    }
    // shared_from_this needs an owning shared pointer, so this work can't move into the
    // constructor.
    const auto self = std::static_pointer_cast<ui::View>(shared_from_this());
    // The key's own flag is left as it was; only the inner views are switched to constraints here.
    for (const auto& view : {self, circleView_, std::static_pointer_cast<ui::View>(imageView_), std::static_pointer_cast<ui::View>(mainLabel_),
                             std::static_pointer_cast<ui::View>(subLabel_)})
        if (view != self) view->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto key = ui::anchors(self), disc = ui::anchors(circleView_), picture = ui::anchors(imageView_);
    const auto main = ui::anchors(mainLabel_), sub = ui::anchors(subLabel_);
    // Height follows width, so this one constant sizes the whole key, and the disc and picture are
    // pinned to it.
    widthConstraint_ = key.width.constraintEqualToConstant(0);
    mainTopConstraint_ = main.top.constraintEqualTo(disc.top);
    subTopConstraint_ = sub.top.constraintEqualTo(main.bottom);
    ui::LayoutConstraint::activate({widthConstraint_, key.height.constraintEqualTo(key.width, 1, 0),
                                    key.leading.constraintEqualTo(disc.leading), key.trailing.constraintEqualTo(disc.trailing),
                                    key.top.constraintEqualTo(disc.top), key.bottom.constraintEqualTo(disc.bottom),
                                    disc.leading.constraintEqualTo(picture.leading), disc.trailing.constraintEqualTo(picture.trailing),
                                    disc.top.constraintEqualTo(picture.top), disc.bottom.constraintEqualTo(picture.bottom),
                                    main.centerX.constraintEqualTo(disc.centerX), mainTopConstraint_,
                                    sub.centerX.constraintEqualTo(disc.centerX), subTopConstraint_});
}

// The attributed text takes the label's font and colour as they are at this moment, so it has to
// be built again after either changes.
void DialerPadButton::setLetters(double kern) {
    if (letters_.isEmpty()) {
        subLabel_->setText(QString());
        return;
    }
    ui::TextAttributes attributes;
    attributes.font = subLabel_->font();
    attributes.foregroundColor = subLabel_->textColor();
    attributes.kern = kern;
    subLabel_->setAttributedText(ui::AttributedString(letters_, attributes));
}

void DialerPadButton::applyScale(double width, double referenceWidth) {
    const double f = width / referenceWidth;
    widthConstraint_->setConstant(referenceKeySize * f);
    mainTopConstraint_->setConstant(16 * f);
    // The negative constant tucks the letters slightly under the character's bottom edge.
    subTopConstraint_->setConstant(-f);
    mainLabel_->setFont(ui::Font::systemFont(29 * f));
    subLabel_->setFont(ui::Font::systemFont(8.5 * f, ui::FontWeight::Semibold));
    // Comes after the font change, which the attributed letters would otherwise miss.
    if (!letters_.isEmpty() && image_.isNull()) setLetters(letterKern * f);
}

void DialerPadButton::layoutSubviews() {
    ui::Control::layoutSubviews();
    // Bounds don't change with the press transform, so a layout during a press still gets the
    // unscaled size.
    const ui::Rect disc = circleView_->bounds();
    const auto layer = circleView_->layer();
    layer->setCornerRadius(disc.size.height / 2);
    layer->setShadowColor(ui::Color::black());
    layer->setShadowOpacity(0.095);
    layer->setShadowRadius(20);
    layer->setShadowOffset({0, 4});
    // The shadow has an explicit outline, which must be rebuilt with each new size to keep
    // matching the disc.
    QPainterPath oval;
    oval.addEllipse(0, 0, disc.size.width, disc.size.height);
    layer->setShadowPath(oval);
}

void DialerPadButton::showPressed() {
    // Starting from the current state lets a quick second press grow the disc from wherever the
    // spring has it, without a jump.
    ui::View::animate(pressDuration, 0, ui::AnimationOptionBeginFromCurrentState | ui::AnimationOptionCurveEaseOut,
                      foundation::guard(circleView_, [](ui::View& disc) { disc.setTransform(ui::AffineTransform::scale(pressedScale, pressedScale)); }));
}

void DialerPadButton::release() {
    ui::View::animateWithSpring(releaseDuration, 0, releaseDamping, releaseVelocity,
                                ui::AnimationOptionAllowUserInteraction | ui::AnimationOptionBeginFromCurrentState,
                                foundation::guard(circleView_, [](ui::View& disc) { disc.setTransform(ui::AffineTransform::identity()); }));
}

}  // namespace velkaro
