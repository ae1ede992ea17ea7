/*
 * Drives a call banner through its life: prepareForCall puts it in its closed state, show opens
 * it, taps answer or end the call, and hide plays the closing frames and then parks the view above
 * the screen. Two layers move separately: the frames in the image view, and the picture, labels
 * and buttons in a container over it that fades and scales. isVisible keeps show and hide taking
 * turns, and isReceived decides what the two buttons do. The constraints have to be installed
 * before show, which does nothing without the top one. The status bar's return is queued against
 * the player, so it doesn't depend on the view.
 */
#include "Velkaro/chrome/scene_player_call_popup_overlay_view_os17.h"

#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/cues/incoming_call_popup_cue.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/uikit/aspect_ratio_image_view.h"
#include "Velkaro/uikit/circle_image_view.h"
#include "platform/devices/proximity_sensor.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/stack_view.h"
#include "platform/ui/values/device.h"

namespace velkaro {

namespace {

// Three quarters of the size, 11.25 points higher: where the contents grow in from and shrink back to.
ui::AffineTransform shrunkenContents() {
    return ui::AffineTransform::scale(0.75, 0.75).concatenating(ui::AffineTransform::translation(0, -15 * 0.75));
}

// The island frames are drawn at the screen's scale; frames that come without one take it, so they
// measure in points.
std::vector<ui::Image> atScreenScale(const std::vector<ui::Image>& frames) {
    std::vector<ui::Image> scaled;
    scaled.reserve(frames.size());
    const double scale = ui::Device::current().scale();
    // A frame that already has a scale passes unchanged: one at 3 stays at 3 on a screen of 2 and
    // keeps its size in points. A frame at 1 that is 900 pixels wide becomes 300 points on a
    // screen of 3.
    for (const auto& frame : frames) scaled.push_back(frame.scale() == 1 && scale > 1 ? frame.withScale(scale) : frame);
    return scaled;
}

}  // namespace

void ScenePlayerCallPopupOverlayViewOS17::setUp() {
    ScenePlayerCallPopupOverlayBaseView::setUp();
    backgroundImageView = ui::make<AspectRatioImageView>();
    // The view holds the recognizer, so a strong pointer in its handler would keep the view alive
    // for ever.
    std::weak_ptr<ScenePlayerCallPopupOverlayViewOS17> weak =
        std::static_pointer_cast<ScenePlayerCallPopupOverlayViewOS17>(shared_from_this());
    addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
        foundation::guard(weak, [](ScenePlayerCallPopupOverlayViewOS17& self, ui::GestureRecognizer& recognizer) {
            if (recognizer.state() == ui::GestureRecognizerState::Recognized) self.didTap(recognizer.location(&self));
        })));
    const auto stackView = ui::make<ui::StackView>();
    stackView->setAxis(ui::LayoutAxis::Vertical);
    stackView->addArrangedSubview(timeLabel);
    stackView->addArrangedSubview(senderLabel);
    // The image goes in first so that the contents draw over it. They are siblings, not parent and
    // child, so fading and scaling buttonRootView leaves the island frames untouched.
    addSubview(backgroundImageView);
    addSubview(buttonRootView);
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{iconImageView, stackView, volumeButton, callButton}) {
        buttonRootView->addSubview(view);
    }
    addSubview(yellowDotView);
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{backgroundImageView, buttonRootView, iconImageView,
                                                                          stackView, volumeButton, callButton, yellowDotView}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    const auto own = ui::anchors(shared_from_this()), background = ui::anchors(backgroundImageView),
               area = ui::anchors(buttonRootView), picture = ui::anchors(iconImageView), right = ui::anchors(callButton),
               left = ui::anchors(volumeButton), stack = ui::anchors(stackView), dot = ui::anchors(yellowDotView);
    // Despite its name the constant sits on the width; the square rule below passes it on to the
    // height, so changing this one number resizes the whole picture.
    imageHeightConstraint = picture.width.constraintEqualToConstant(42);
    // Measured from the banner's right edge, the buttons take 16 + 42 + 12 + 42, so the left one
    // starts 112 points in. From the left edge the text starts at 16 + 42 + 10 = 68. The dot hangs
    // from this view's own right edge, not from the banner's.
    ui::LayoutConstraint::activate({
        background.centerX.constraintEqualTo(own.centerX), background.top.constraintEqualTo(own.top),
        area.left.constraintEqualTo(background.left), area.right.constraintEqualTo(background.right),
        area.bottom.constraintEqualTo(background.bottom), area.top.constraintEqualTo(background.top),
        imageHeightConstraint, picture.width.constraintEqualTo(picture.height), picture.centerY.constraintEqualTo(area.centerY),
        picture.left.constraintEqualTo(area.left, 16),
        right.centerY.constraintEqualTo(area.centerY), right.right.constraintEqualTo(area.right, -16),
        right.width.constraintEqualTo(right.height), right.width.constraintEqualToConstant(42),
        left.centerY.constraintEqualTo(area.centerY), left.right.constraintEqualTo(right.left, -12),
        left.width.constraintEqualTo(left.height), left.width.constraintEqualToConstant(42),
        stack.left.constraintEqualTo(picture.right, 10), stack.centerY.constraintEqualTo(area.centerY),
        dot.width.constraintEqualToConstant(4), dot.height.constraintEqualToConstant(4),
        dot.right.constraintEqualTo(own.right, -10), dot.top.constraintEqualTo(own.top, 15),
    });
    yellowDotView->setClipsToBounds(true);
    // Half of the dot's 4 points, which makes it round.
    yellowDotView->layer()->setCornerRadius(2);
    for (const auto& button : {volumeButton, callButton}) button->setBackgroundColor(ui::Color::systemBlue());
    for (const auto& label : {senderLabel, timeLabel}) label->setTextColor(ui::Color::whiteColor());
}

void ScenePlayerCallPopupOverlayViewOS17::installConstraints() {
    const auto parent = superview();
    // A top constraint that is already there means the work is done; a second run would install
    // the base constraints again.
    if (!parent || topSpaceConstraint) return;
    ScenePlayerCallPopupOverlayBaseView::installConstraints();
    // This look hangs from the screen's own top, where the island is.
    topSpaceConstraint->setActive(false);
    // The base's top constraint is switched off before this one replaces it, since two active ones
    // would both fix the top. The member has to point at the new one, because show and hide move
    // the banner through it.
    topSpaceConstraint = ui::anchors(shared_from_this()).top.constraintEqualTo(ui::anchors(parent).top);
    topSpaceConstraint->setActive(true);
    // Waits 115 points above the parent's top until show brings it down.
    topSpaceConstraint->setConstant(-115);
}

// Puts back everything an earlier call may have changed, as the same view can be configured again:
// contents hidden and small, dot clear, call unanswered, its timer stopped and the player's call
// time at zero.
void ScenePlayerCallPopupOverlayViewOS17::prepareForCall(const std::shared_ptr<Cue>& cue, const OverlaySettings& settings) {
    buttonRootView->setAlpha(0);
    buttonRootView->setTransform(shrunkenContents());
    yellowDotView->setBackgroundColor(ui::Color::clear());
    isReceived = false;
    if (timeTimer) timeTimer->invalidate();
    timeTimer.reset();
    if (const auto owner = player_.get()) owner->currentCallTime = 0;
    // The caller's name grows into the next screen's from nothing rather than morphing from the banner's.
    ui::SharedElementModifiers nameModifiers;
    nameModifiers.beginOpacity = 0;
    ui::SharedElementTransition::setModifiers(*senderLabel, nameModifiers);
    // With no cue, or one of another kind, the cast gives null and the frame lists keep what they
    // held; for a new view that means empty lists and a blank banner.
    if (const auto popupCue = std::dynamic_pointer_cast<IncomingCallPopupCue>(cue)) {
        dynamicIslandStartImages = popupCue->dynamicIslandStartImages;
        dynamicIslandStopImages = popupCue->dynamicIslandStopImages;
    }
    const auto opening = atScreenScale(dynamicIslandStartImages.unpacked());
    // The first opening frame stands as the still picture until the animation starts.
    backgroundImageView->setImage(opening.empty() ? ui::Image() : opening.front());
    backgroundImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    backgroundImageView->setAnimationImages(opening);
    backgroundImageView->setAnimationRepeatCount(1);
    backgroundImageView->setAnimationDuration(islandAnimationDuration);
    // Without a stay time in the settings, autoHideTime keeps its present value.
    if (const auto stay = IncomingCallPopupCue::settingsTable().read(settings).timeToStay) autoHideTime = stay.number();
}

void ScenePlayerCallPopupOverlayViewOS17::show() {
    if (isVisible || !topSpaceConstraint) return;
    isVisible = true;
    // The move to 11 points is laid out at once, outside the animation block, so the banner
    // doesn't slide in; the frames alone show it opening.
    topSpaceConstraint->setConstant(11);
    layoutParent();
    backgroundImageView->startAnimating();
    // The still picture is what remains once the frames have played, so it becomes the last
    // opening frame; with the first one left there, the banner would snap shut again.
    if (const auto& opening = backgroundImageView->animationImages(); !opening.empty()) backgroundImageView->setImage(opening.back());
    std::weak_ptr<ScenePlayerCallPopupOverlayViewOS17> weak =
        std::static_pointer_cast<ScenePlayerCallPopupOverlayViewOS17>(shared_from_this());
    ui::View::animate(0.5, 0.1, 0, foundation::guard(weak, [](ScenePlayerCallPopupOverlayViewOS17& self) {
        // A missing status bar skips just this part; the contents still appear.
        if (const auto bar = self.player_.rootStatusBar()) {
            bar->disableAnimation = true;
            ui::View::animate(0.2, [bar] { bar->slideApartAndHide(); });
            bar->disableAnimation = false;
        }
        self.buttonRootView->setAlpha(1);
        self.buttonRootView->setTransform(ui::AffineTransform::identity());
    }));
}

// Looks everything up when the delay is over, not when it is queued, so the screen current at that
// moment decides. A player or root that has gone by then ends it quietly.
void ScenePlayerCallPopupOverlayViewOS17::restoreStatusBarAfter(double delay) const {
    std::weak_ptr<ScenePlayer> weakPlayer = player_.player;
    foundation::DispatchQueue::main().asyncAfter(delay, [weakPlayer] {
        const ChromePlayer player{weakPlayer};
        const auto root = player.root();
        if (!root) return;
        // A screen that chose to have no status bar keeps it hidden. With no current screen there
        // is no such choice, and the bar comes back.
        if (const auto screen = root->currentViewController(); screen && screen->currentStatusBar == StatusBarChoice::none) {
            return;
        }
        const auto bar = player.rootStatusBar();
        if (!bar) return;
        ui::View::animate(0.3, [bar] { bar->setVisible(true); });
    });
}

void ScenePlayerCallPopupOverlayViewOS17::stopCallEffects() {
    restoreStatusBarAfter(0.5);
    devices::ProximitySensor::shared()->setMonitoringEnabled(false);
    stopVibration();
}

// Brings back the bar and nothing more: the banner stays open here, and isVisible stays true.
void ScenePlayerCallPopupOverlayViewOS17::callEndedMovingOn() { restoreStatusBarAfter(0.5); }

// Runs in two stages: the closing frames and the fading contents start now, and the view leaves
// the screen once they are done. Clearing isVisible first makes a second call during that time
// return at once.
void ScenePlayerCallPopupOverlayViewOS17::hide() {
    if (!isVisible) return;
    stopCallEffects();
    isVisible = false;
    if (hideTimer) hideTimer->invalidate();
    hideTimer.reset();
    // The closing frames take the opening ones' place: the island holds one unpacked list at a time.
    auto closing = atScreenScale(dynamicIslandStopImages.unpacked());
    // The last closing frame is what stays after the animation. It has to be read before the next
    // line moves the list away.
    backgroundImageView->setImage(closing.empty() ? ui::Image() : closing.back());
    backgroundImageView->setAnimationImages(std::move(closing));
    backgroundImageView->setAnimationRepeatCount(1);
    backgroundImageView->setAnimationDuration(islandAnimationDuration);
    backgroundImageView->startAnimating();
    std::weak_ptr<ScenePlayerCallPopupOverlayViewOS17> weak =
        std::static_pointer_cast<ScenePlayerCallPopupOverlayViewOS17>(shared_from_this());
    ui::View::animate(0.3, 0.25, 0, foundation::guard(weak, [](ScenePlayerCallPopupOverlayViewOS17& self) {
        self.buttonRootView->setAlpha(0);
        self.buttonRootView->setTransform(shrunkenContents());
    }));
    restoreStatusBarAfter(0.5);
    // Each queued attempt checks the current screen afresh, so this later one can show a bar that
    // the attempt at 0.5 left hidden for a screen without one.
    restoreStatusBarAfter(0.82);
    // 0.82 is just over islandAnimationDuration, about 0.817, so the view moves away after the
    // last closing frame and doesn't cut the animation short.
    foundation::DispatchQueue::main().asyncAfter(
        0.82, foundation::guard(weak, [](ScenePlayerCallPopupOverlayViewOS17& self) {
            if (!self.topSpaceConstraint) return;
            const double height = self.bounds().height();
            // Twice the height leaves a full height of room above the screen: 80 points gives
            // -160. A view not yet laid out has height 0, which would put it at the very top, so
            // it takes a fixed -230.
            self.topSpaceConstraint->setConstant(height == 0 ? -230 : -2 * height);
            self.layoutParent();
            if (self.moveToNextCue && self.didHideAction) {
                // The action is taken out and the member cleared before the call, so it runs once,
                // and an action that sets a new didHideAction doesn't have it wiped.
                const auto action = std::move(self.didHideAction);
                self.didHideAction = nullptr;
                action();
            }
        }),
        lifetime_.token());
}

void ScenePlayerCallPopupOverlayViewOS17::didTap(ui::Point point) {
    // The button frames are in buttonRootView's coordinates, so the point has to be converted
    // before it is compared with them.
    const ui::Point inArea = convertPoint(point, buttonRootView.get());
    if (volumeButton->frame().contains(inArea)) {
        // One button, two jobs: before the answer it declines the call, after it the same place
        // switches the volume.
        if (isReceived) toggleVolume();
        else endCall();
    } else if (callButton->frame().contains(inArea)) {
        callButtonTapped();
    } else {
        hide();
    }
}

// Answers a waiting call and ends an answered one. In looks where answerEndsCall is set, a cue
// that advances on answer ends at the first tap, without isReceived becoming true. Dropping
// didHideAction first means that a later hide has no action left to run.
void ScenePlayerCallPopupOverlayViewOS17::callButtonTapped() {
    didHideAction = nullptr;
    if (style().answerEndsCall && advanceOnAnswer && !isReceived) {
        endCall();
        return;
    }
    if (isReceived) endCall();
    else receiveCall();
}

void ScenePlayerCallPopupOverlayViewOS17::receiveCall() {
    const auto owner = player_.get();
    // When the player has gone, the colour is used as it is.
    const auto calibratedColor = [&owner](const ui::Color& colour) { return owner ? owner->calibratedColor(colour, 1) : colour; };
    yellowDotView->setBackgroundColor(calibratedColor(callDotColor));
    timeLabel->setTextColor(calibratedColor(callTimeColor));
    isVolumeOn = false;
    startCallInside();
}

void ScenePlayerCallPopupOverlayViewOS17::toggleVolume() {
    // The picture is chosen from the old value, before the flip: with the volume on, the off icon
    // is set and the flag then turns false. Just the icon and the flag change here.
    setButtonImage(volumeButton, isVolumeOn ? QStringLiteral("icon_incoming_popup_volume_off_os17")
                                            : QStringLiteral("icon_incoming_popup_volume_on_os17"));
    isVolumeOn = !isVolumeOn;
}

}  // namespace velkaro
