/*
 * Draws the call pop-up as a dark card that slides down from the top, and turns taps and vertical
 * drags into answering, ending or dismissing. Its movement goes through topSpaceConstraint: show
 * sets the resting offset, a drag writes to it directly, and hide sends it above the parent's
 * edge. That constraint exists only after the card is attached, so showing and dragging do nothing
 * before then. isVisible guards against repeated showing and hiding, while isReceived decides
 * whether a tap answers or hangs up.
 */
#include "Velkaro/chrome/scene_player_call_popup_overlay_view.h"

#include "Velkaro/cues/device_family.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/uikit/circle_image_view.h"
#include "platform/devices/proximity_sensor.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/foundation/lifetime.h"

namespace velkaro {

void ScenePlayerCallPopupOverlayView::setUp() {
    ScenePlayerCallPopupOverlayBaseView::setUp();
    blurEffectView_ = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark));
    // The view owns its recognizers, so a strong pointer in their callbacks would form a cycle and
    // keep the card alive for good.
    std::weak_ptr<ScenePlayerCallPopupOverlayView> weak = std::static_pointer_cast<ScenePlayerCallPopupOverlayView>(shared_from_this());
    addGestureRecognizer(std::make_shared<ui::PanGestureRecognizer>(
        foundation::guard(weak, [](ScenePlayerCallPopupOverlayView& self, ui::GestureRecognizer& recognizer) {
            const auto parent = self.superview();
            if (!parent) return;
            auto& pan = static_cast<ui::PanGestureRecognizer&>(recognizer);
            // Measured in the parent's coordinates because the card itself moves during the drag;
            // its own coordinates would shift along with it.
            self.didPan(pan.state(), pan.translation(parent.get()).y, pan.velocity(parent.get()).y);
        })));
    addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
        foundation::guard(weak, [](ScenePlayerCallPopupOverlayView& self, ui::GestureRecognizer& recognizer) {
            // The point is given in the card's coordinates, the same ones as the button frames
            // didTap compares it with.
            if (recognizer.state() == ui::GestureRecognizerState::Recognized) self.didTap(recognizer.location(&self));
        })));

    // The blurred panel is added first so that it lies behind everything else.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{blurEffectView_, iconImageView, senderLabel, timeLabel,
                                                                          volumeButton, callButton}) {
        addSubview(view);
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    blurEffectView_->setClipsToBounds(true);
    blurEffectView_->layer()->setCornerRadius(14);
    blurEffectView_->setCornerConfiguration(ui::CornerConfiguration::fixed(14));
    const auto own = ui::anchors(shared_from_this()), blur = ui::anchors(blurEffectView_), picture = ui::anchors(iconImageView),
               right = ui::anchors(callButton), left = ui::anchors(volumeButton), name = ui::anchors(senderLabel),
               source = ui::anchors(timeLabel);
    // Kept in the base class's field so that configure can fold the picture. The width follows the
    // height, so one constant closes both, and the text's left edge moves from 28 + 48 + 10 = 86
    // to 38.
    imageHeightConstraint = picture.height.constraintEqualToConstant(48);
    // The buttons are placed from the right. In a card 360 wide the panel ends at 352, the call
    // button spans 300 to 336 and the volume button 252 to 288. Name and source meet 6 points
    // below the picture's centre, one growing upwards and the other downwards.
    ui::LayoutConstraint::activate({
        blur.left.constraintEqualTo(own.left, 8), blur.right.constraintEqualTo(own.right, -8),
        blur.top.constraintEqualTo(own.top, 8), blur.bottom.constraintEqualTo(own.bottom),
        imageHeightConstraint, picture.centerY.constraintEqualTo(blur.centerY), picture.width.constraintEqualTo(picture.height),
        picture.left.constraintEqualTo(own.left, 28),
        right.centerY.constraintEqualTo(blur.centerY), right.right.constraintEqualTo(blur.right, -16),
        right.width.constraintEqualTo(right.height), right.width.constraintEqualToConstant(36),
        left.centerY.constraintEqualTo(blur.centerY), left.right.constraintEqualTo(right.left, -12),
        left.width.constraintEqualTo(left.height), left.width.constraintEqualToConstant(36),
        name.left.constraintEqualTo(picture.right, 10), name.bottom.constraintEqualTo(picture.centerY, 6),
        name.right.constraintEqualTo(left.left, 4),
        source.left.constraintEqualTo(picture.right, 10), source.top.constraintEqualTo(picture.centerY, 6),
        source.right.constraintEqualTo(left.left, 4),
    });
    for (const auto& button : {volumeButton, callButton}) button->setBackgroundColor(ui::Color::systemBlue());
    for (const auto& label : {senderLabel, timeLabel}) label->setTextColor(ui::Color::whiteColor());
}

// Clears what an earlier call left behind, since the same card can be configured again. A timer
// still running would go on writing to the time label. Without a timeToStay setting, autoHideTime
// keeps the value it has.
void ScenePlayerCallPopupOverlayView::prepareForCall(const std::shared_ptr<Cue>&, const OverlaySettings& settings) {
    isReceived = false;
    if (timeTimer) timeTimer->invalidate();
    timeTimer.reset();
    if (const auto owner = player_.get()) owner->currentCallTime = 0;
    if (const auto stay = IncomingCallPopupCue::settingsTable().read(settings).timeToStay) autoHideTime = stay.number();
}

void ScenePlayerCallPopupOverlayView::show() {
    if (isVisible || !topSpaceConstraint) return;
    // Set before the animation starts, so a second call during the 0.3 seconds returns early.
    isVisible = true;
    std::weak_ptr<ScenePlayerCallPopupOverlayView> weak = std::static_pointer_cast<ScenePlayerCallPopupOverlayView>(shared_from_this());
    ui::View::animate(0.3, foundation::guard(weak, [](ScenePlayerCallPopupOverlayView& self) {
        self.topSpaceConstraint->setConstant(DeviceFamily().isIphoneX() ? -16 : 20);
        self.layoutParent();
    }));
}

// The proximity sensor and vibration stop at once, while didHideAction waits for the slide to
// finish.
void ScenePlayerCallPopupOverlayView::hide() {
    if (!isVisible) return;
    devices::ProximitySensor::shared()->setMonitoringEnabled(false);
    stopVibration();
    isVisible = false;
    if (hideTimer) hideTimer->invalidate();
    hideTimer.reset();
    std::weak_ptr<ScenePlayerCallPopupOverlayView> weak = std::static_pointer_cast<ScenePlayerCallPopupOverlayView>(shared_from_this());
    ui::View::animate(
        0.3,
        foundation::guard(weak, [](ScenePlayerCallPopupOverlayView& self) {
            if (!self.topSpaceConstraint) return;
            const double height = self.bounds().height();
            // Goes up by twice the height, so a card 100 high ends at -200. A height of 0 means
            // there has been no layout yet; doubling it would leave the card at the top edge,
            // hence the fixed -230.
            self.topSpaceConstraint->setConstant(height == 0 ? -230 : -2 * height);
            self.layoutParent();
        }),
        foundation::guard(weak, [](ScenePlayerCallPopupOverlayView& self, bool) {
            // Runs only when the scene is to move on and the action has not been cleared by an
            // answering tap. It is taken out of the field first, so it runs once even if it leads
            // to another hide.
            if (!self.moveToNextCue || !self.didHideAction) return;
            const auto action = std::move(self.didHideAction);
            self.didHideAction = nullptr;
            action();
        }));
}

// The volume button ends the call whatever picture it shows. A tap anywhere else on the card, not
// just on the call button, answers, or hangs up once the call has been received.
void ScenePlayerCallPopupOverlayView::didTap(ui::Point point) {
    if (volumeButton->frame().contains(point)) {
        endCall();
        return;
    }
    // After this tap the card no longer counts as left unanswered, so a later hide must not run
    // the action meant for that.
    didHideAction = nullptr;
    if (isReceived) endCall();
    else receiveCall();
}

void ScenePlayerCallPopupOverlayView::didPan(ui::GestureRecognizerState state, double translationY, double velocityY) {
    if (!isVisible || !superview() || !topSpaceConstraint) return;
    switch (state) {
    case ui::GestureRecognizerState::Began:
        // Stops a pending automatic hide, so the card does not leave while it is being dragged.
        if (hideTimer) hideTimer->invalidate();
        hideTimer.reset();
        break;
    case ui::GestureRecognizerState::Changed:
        // Upward drags follow the finger and downward ones are damped to a third: 30 points up
        // gives -30, 30 down gives 10.
        topSpaceConstraint->setConstant(translationY <= 0 ? translationY : translationY / 3);
        layoutParent();
        break;
    case ui::GestureRecognizerState::Ended:
        // Only the direction at release counts, not the distance. Moving upwards dismisses the
        // card; a standstill or downward movement brings it back.
        if (velocityY < 0) {
            hide();
        } else {
            // show returns at once for a visible card, so the flag is cleared to let it animate
            // back to the resting offset.
            isVisible = false;
            show();
        }
        break;
    default:
        break;
    }
}

void ScenePlayerCallPopupOverlayView::receiveCall() { startCallInside(); }

}  // namespace velkaro
