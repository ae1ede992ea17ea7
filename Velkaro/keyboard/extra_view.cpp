/*
 * Holds the shared base of the extra strips and a banner whose switch edits one preference. Setup
 * reads the preference into the switch; a later change writes it back, posts the notification and
 * redraws the label. Layout centres the switch and sets the label beside it.
 */
#include "Velkaro/keyboard/extra_view.h"

#include "platform/foundation/notification_center.h"
#include "platform/foundation/preferences.h"

namespace velkaro {

ExtraView::ExtraView(std::shared_ptr<GlobalColors> globalColors, bool darkMode, bool solidColorMode)
    : ui::View(ui::Rect{}), globalColors_(std::move(globalColors)), darkMode_(darkMode), solidColorMode_(solidColorMode) {}

void CatboardBanner::setUp() {
    ExtraView::setUp();
    catSwitch_ = ui::make<ui::SwitchControl>();
    catLabel_ = ui::make<ui::Label>();
    addSubview(catSwitch_);
    addSubview(catLabel_);
    // Set before the action is attached, so loading the stored value doesn't write it back or post
    // the notification.
    catSwitch_->setOn(foundation::Preferences::standard().boolValue(catTypeEnabledKey));
    catSwitch_->setTransform(ui::AffineTransform::scale(0.75, 0.75));
    std::weak_ptr<CatboardBanner> weak = std::static_pointer_cast<CatboardBanner>(shared_from_this());
    catSwitch_->addAction([weak](ui::Control&) {
        if (const auto banner = weak.lock()) banner->respondToSwitch();
    }, ui::ControlEventValueChanged, QStringLiteral("respondToSwitch"));
    refreshCatLabel();
}

void CatboardBanner::respondToSwitch() {
    // The write comes before the post, so observers that read the preference get the new value.
    foundation::Preferences::standard().setValue(catTypeEnabledKey, catSwitch_->isOn());
    foundation::NotificationCenter::defaultCenter().post(userDefaultsDidChangeNotification);
    refreshCatLabel();
}

void CatboardBanner::refreshCatLabel() {
    const bool on = catSwitch_->isOn();
    catLabel_->setText(on ? QStringLiteral("😺") : QStringLiteral("🐱"));
    catLabel_->setAlpha(on ? 1.0 : 0.5);
    // The label is resized to its new text, and layoutSubviews later keeps that size.
    catLabel_->sizeToFit();
}

void CatboardBanner::layoutSubviews() {
    ExtraView::layoutSubviews();
    // The banner's own centre, a point in its superview's coordinates, as the strip always placed it.
    catSwitch_->setCenter(center());
    catLabel_->setCenter(center());
    ui::Rect label = catLabel_->frame();
    // Only x changes, so the label stays vertically centred: a switch ending at 120 puts it at
    // 128.
    label.origin.x = catSwitch_->frame().maxX() + 8;
    catLabel_->setFrame(label);
}

}  // namespace velkaro
