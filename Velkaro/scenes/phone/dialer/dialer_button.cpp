/*
 * Draws a key as stacked views and switches between its two looks by their alpha. Setting up makes
 * the three views, the interface's awake call puts them into the host and hands them the button's
 * images, and from then on showPressed and animatePress change what is visible. Both pictures stay
 * laid out at once, so a change of look needs no new image. The views follow the key's size by
 * constraints, while the round shape is redone at each layout.
 */
#include "Velkaro/scenes/phone/dialer/dialer_button.h"

#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"

namespace velkaro {

void DialerButton::setUp() {
    ui::Button::setUp();
    borderWhiteView_ = ui::make<ui::View>();
    normalImageView_ = ui::make<ui::ImageView>();
    normalImageView2_ = ui::make<ui::ImageView>();
}

void DialerButton::awakeFromInterface() {
    // The ring is the border view's alone, so a screen that hides that view shows a key without one.
    foundation::guard(normalView, [this](ui::View& host) { layerOnto(host); })();
}

void DialerButton::layerOnto(ui::View& host) {
    const auto key = std::static_pointer_cast<ui::View>(shared_from_this());
    // The border comes last so that the ring lies over both pictures.
    for (const std::shared_ptr<ui::View>& layered : {std::static_pointer_cast<ui::View>(normalImageView_),
                                                    std::static_pointer_cast<ui::View>(normalImageView2_), borderWhiteView_}) {
        host.addSubview(layered);
        layered->setTranslatesAutoresizingMaskIntoConstraints(false);
        // The layers are tied to the key, not the host, so they cover the key whatever size the
        // host has. They join the host first because constraints need a common ancestor.
        const auto own = ui::anchors(layered), button = ui::anchors(key);
        ui::LayoutConstraint::activate({own.centerX.constraintEqualTo(button.centerX), own.centerY.constraintEqualTo(button.centerY),
                                        own.width.constraintEqualTo(button.width), own.height.constraintEqualTo(button.height)});
    }
    normalImageView_->setImage(image(ui::ControlStateNormal));
    normalImageView2_->setImage(image(ui::ControlStateHighlighted));
    normalImageView2_->setAlpha(0);
    borderWhiteView_->layer()->setBorderWidth(borderWidth);
    borderWhiteView_->layer()->setBorderColor(ui::Color::white(1, 0.2));
    borderWhiteView_->setClipsToBounds(true);
    borderWhiteView_->setUserInteractionEnabled(false);
    // The button would otherwise draw its normal image besides the layered one. It is cleared only
    // after being copied above, so a second run would find no normal image to copy.
    setImage({}, ui::ControlStateNormal);
}

void DialerButton::showPressed() {
    setHighlighted(true);
    normalImageView_->setAlpha(0);
    borderWhiteView_->setAlpha(0);
    normalImageView2_->setAlpha(1);
}

void DialerButton::animatePress() {
    // Weak, so that a running fade doesn't keep a removed key alive.
    const std::weak_ptr<DialerButton> weak = std::static_pointer_cast<DialerButton>(shared_from_this());
    ui::View::animate(releaseDuration, foundation::guard(weak, [](DialerButton& key) {
                          key.normalImageView2_->setAlpha(0);
                          key.normalImageView_->setAlpha(1);
                          key.borderWhiteView_->setAlpha(1);
                      }));
    ui::View::transition(std::static_pointer_cast<ui::View>(shared_from_this()), releaseDuration,
                         ui::AnimationOptionTransitionCrossDissolve,
                         foundation::guard(weak, [](DialerButton& key) { key.setHighlighted(false); }));
}

void DialerButton::layoutSubviews() {
    ui::Button::layoutSubviews();
    // Half the width makes a circle of a square key: 80 wide gives a radius of 40.
    const double radius = bounds().size.width / 2;
    layer()->setCornerRadius(radius);
    borderWhiteView_->layer()->setCornerRadius(radius);
    setClipsToBounds(true);
}

}  // namespace velkaro
