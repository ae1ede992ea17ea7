/*
 * Builds the button's layers and turns touches into a pressed look and a touch-up-inside action.
 * setUp stacks two pictures and a title, and layoutSubviews rounds them to the current height. The
 * touch handlers follow one finger through trackedIdentifier_, where -1 means none, and call
 * setHighlighted. That animates applyState, which derives opacity and scale from the highlighted
 * flag alone.
 */
#include "Velkaro/uikit/cross_fade_image_button.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/foundation/lifetime.h"

namespace velkaro {

// Just stores the inputs. The views are built in setUp, because shared_from_this() cannot be used
// inside a constructor.
CrossFadeImageButton::CrossFadeImageButton(ui::Image normalImage, ui::Image highlightedImage, std::optional<QString> title)
    : normalImage_(std::move(normalImage)), highlightedImage_(std::move(highlightedImage)), title_(std::move(title)) {}

void CrossFadeImageButton::setUp() {
    ui::Control::setUp();
    normalImageView_ = ui::make<ui::ImageView>(normalImage_);
    highlightedImageView_ = ui::make<ui::ImageView>(highlightedImage_);
    titleLabel_ = ui::make<ui::Label>();
    for (const auto& imageView : {normalImageView_, highlightedImageView_}) {
        imageView->setContentMode(ui::ContentMode::ScaleToFill);
        imageView->setUserInteractionEnabled(false);
    }
    // Matches the released state, so the first press has something to fade in from.
    highlightedImageView_->setAlpha(0);
    titleLabel_->setUserInteractionEnabled(false);
    titleLabel_->setText(title_.value_or(QString()));
    titleLabel_->setTextColor(titleColor_);
    titleLabel_->setFont(titleFont_);
    titleLabel_->setTextAlignment(ui::TextAlignment::Center);
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    // The title font is 24 points, so a long title shrinks to 12 points at the smallest.
    titleLabel_->setMinimumScaleFactor(0.5);

    auto self = ui::anchors(shared_from_this());
    std::vector<ui::LayoutConstraintPtr> constraints;
    // The order sets the stacking: the highlighted picture covers the normal one, and the title
    // stays above both. The views join the button before the constraints that tie them to it are
    // activated.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{normalImageView_, highlightedImageView_, titleLabel_}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    for (const auto& imageView : {normalImageView_, highlightedImageView_}) {
        auto a = ui::anchors(imageView);
        constraints.insert(constraints.end(), {a.leading.constraintEqualTo(self.leading), a.trailing.constraintEqualTo(self.trailing),
                                               a.top.constraintEqualTo(self.top), a.bottom.constraintEqualTo(self.bottom)});
    }
    auto t = ui::anchors(titleLabel_);
    constraints.insert(constraints.end(), {t.leading.constraintEqualTo(self.leading, titleInset),
                                           t.trailing.constraintEqualTo(self.trailing, -titleInset),
                                           t.centerY.constraintEqualTo(self.centerY)});
    ui::LayoutConstraint::activate(constraints);
    // The button itself does not clip; each picture is clipped to the rounded corners in
    // layoutSubviews instead.
    setClipsToBounds(false);
    layer()->setCornerCurve(ui::CornerCurve::Continuous);
}

void CrossFadeImageButton::layoutSubviews() {
    ui::Control::layoutSubviews();
    // Without a radius of its own the button becomes a capsule: 50 points high gives 25. It is
    // worked out on each layout, so it follows size changes.
    const double radius = cornerRadius.value_or(bounds().size.height * 0.5);
    layer()->setCornerRadius(radius);
    for (const auto& imageView : {normalImageView_, highlightedImageView_}) {
        imageView->layer()->setCornerRadius(radius);
        imageView->layer()->setCornerCurve(ui::CornerCurve::Continuous);
        imageView->setClipsToBounds(true);
    }
}

// Sets final values with no animation of its own; setHighlighted runs it inside an animation
// block. At the default scale a 200 point wide button grows to 207.
void CrossFadeImageButton::applyState() {
    highlightedImageView_->setAlpha(isHighlighted() ? 1 : 0);
    setTransform(isHighlighted() ? ui::AffineTransform::scale(highlightedScale, highlightedScale) : ui::AffineTransform());
}

void CrossFadeImageButton::setHighlighted(bool highlighted) {
    // Must be read before the base call stores the new value. touchesMoved calls this for every
    // movement, and the early return keeps the animation from restarting each time.
    const bool changed = highlighted != isHighlighted();
    ui::Control::setHighlighted(highlighted);
    if (!changed) return;
    const unsigned options = ui::AnimationOptionAllowUserInteraction | ui::AnimationOptionBeginFromCurrentState | ui::AnimationOptionCurveEaseOut;
    // Starting from the current state lets a quick release turn back from a half-finished press
    // without a jump. The block reaches the button through a weak pointer, so it does not keep it
    // alive.
    ui::View::animate(highlighted ? pressInDuration : pressOutDuration, 0, options,
                      foundation::guard(weak_from_this(), [](auto& self) { static_cast<CrossFadeImageButton&>(self).applyState(); }));
}

void CrossFadeImageButton::setEnabled(bool enabled) {
    ui::Control::setEnabled(enabled);
    setAlpha(enabled ? 1.0 : disabledAlpha);
}

// The result points into `touches`, so it must not outlive that argument. It is null when the
// tracked finger is not in the set.
const ui::TouchPtr* CrossFadeImageButton::trackedTouch(const ui::Touches& touches) const {
    for (const auto& touch : touches)
        if (touch->identifier() == trackedIdentifier_) return &touch;
    return nullptr;
}

void CrossFadeImageButton::touchesBegan(const ui::Touches& touches, const ui::Event&) {
    // Only one finger is followed; later ones are ignored until it lifts or is cancelled.
    if (!isEnabled() || trackedIdentifier_ >= 0 || touches.empty()) return;
    trackedIdentifier_ = touches.front()->identifier();
    setHighlighted(true);
}

void CrossFadeImageButton::touchesMoved(const ui::Touches& touches, const ui::Event&) {
    const ui::TouchPtr* touch = trackedTouch(touches);
    if (!touch) return;
    // The negative inset enlarges the area: 100 x 50 becomes 140 x 90. A finger 15 points outside
    // keeps the button pressed, but lifting there sends no action.
    setHighlighted(bounds().insetBy(-trackingOutset, -trackingOutset).contains((*touch)->location(this)));
}

void CrossFadeImageButton::touchesEnded(const ui::Touches& touches, const ui::Event&) {
    const ui::TouchPtr* touch = trackedTouch(touches);
    if (!touch) return;
    // Measured before the highlight is released, since that changes the transform the location
    // depends on.
    const bool inside = bounds().contains((*touch)->location(this));
    // Cleared before the action is sent, so a handler finds the button ready for a new touch.
    trackedIdentifier_ = -1;
    setHighlighted(false);
    if (inside) sendActions(ui::ControlEventTouchUpInside);
}

void CrossFadeImageButton::touchesCancelled(const ui::Touches& touches, const ui::Event&) {
    if (!trackedTouch(touches)) return;
    trackedIdentifier_ = -1;
    setHighlighted(false);
}

}  // namespace velkaro
