/*
 * Runs the parts of an incoming call that do not depend on how the pop-up is drawn. Once attached,
 * configure turns the cue's settings into style, clock, texts and pictures and parks the pop-up
 * above its resting place. Answering inside the pop-up goes through startCallInside, which starts
 * a one-second timer, and endCall closes the call. The elapsed time in currentTime is either
 * counted here or worked out from a start moment kept on the player, where it can outlast the
 * pop-up. The cue is held weakly and the player can be absent, so both are checked before use.
 */
#include "Velkaro/chrome/scene_player_call_popup_overlay_base_view.h"

#include "Velkaro/chrome/chrome_assets.h"
#include "Velkaro/chrome/scene_player_call_popup_overlay_view.h"
#include "Velkaro/chrome/scene_player_call_popup_overlay_view_os17.h"
#include "Velkaro/cues/device_family.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/uikit/circle_image_view.h"
#include "platform/devices/proximity_sensor.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/foundation/lifetime.h"

namespace velkaro {

// The style is first built from the look with no settings, so style() can be used before configure
// builds it again with the cue's own.
ScenePlayerCallPopupOverlayBaseView::ScenePlayerCallPopupOverlayBaseView(std::weak_ptr<ScenePlayer> player, Appearance look)
    : timeLabel(ui::make<ui::Label>()),
      senderLabel(ui::make<ui::Label>()),
      iconImageView(ui::make<CircleImageView>()),
      volumeButton(ui::make<CircleImageView>()),
      callButton(ui::make<CircleImageView>()),
      player_{std::move(player)},
      look_(look),
      style_(CallPopupStyle::forLook(look, {})) {}

// The two digits are a minimum width, not a limit: 75 gives 01:15 and 6000 gives 100:00.
QString ScenePlayerCallPopupOverlayBaseView::formattedTime(qint64 seconds) {
    return timeFormat.arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void ScenePlayerCallPopupOverlayBaseView::installConstraints() {
    const auto parent = superview();
    // topSpaceConstraint doubles as the mark that the edges are installed, so a repeated call does
    // not add a second, competing set.
    if (!parent || topSpaceConstraint) return;
    const OverlayEdges edges = pinOverlayToSafeArea(shared_from_this(), 96, -115);
    topSpaceConstraint = edges.top;
    leftSpaceConstraint = edges.left;
    rightSpaceConstraint = edges.right;
}

void ScenePlayerCallPopupOverlayBaseView::layoutSubviews() {
    ui::View::layoutSubviews();
    if (!leftSpaceConstraint) return;
    // Repeated on every layout pass because the inset is worked out against the superview.
    applyOverlaySideInset(leftSpaceConstraint, rightSpaceConstraint, superview().get());
}

// The pop-up's position hangs on constraints to its parent, so the parent has to be laid out for a
// new offset to take effect. Called inside an animation block, this is what makes the move
// animate.
void ScenePlayerCallPopupOverlayBaseView::layoutParent() {
    if (const auto parent = superview()) parent->layoutIfNeeded();
}

// The order matters: the style comes before the fonts that are read from it, the body's
// prepareForCall before the shared texts and pictures, and the move to the start position last,
// when the content that decides the height is in place.
void ScenePlayerCallPopupOverlayBaseView::configure(const std::shared_ptr<Cue>& cue, const OverlaySettings& settings) {
    cue_ = cue;
    style_ = CallPopupStyle::forLook(look_, settings);
    const auto owner = player_.get();
    // The global call clock.
    const IncomingCallPopupCue::Settings popup = IncomingCallPopupCue::settingsTable().read(settings);
    const CallGroup::Settings call = CallGroup::groupTable().read(settings);
    // Cleared first, since the flag may still be set from an earlier call. It is raised when the
    // settings ask for a reset or when the global clock is wanted but has not started. It then
    // makes startCallTimer restart the clock on answering, so ringing is not counted: a call
    // answered after 8 seconds starts at 00:00, not 00:08.
    willResetGlobalTimer = false;
    if (popup.resetGlobalTimer.on()) {
        willResetGlobalTimer = true;
        if (owner) owner->globalCallStartTimer = foundation::Clock::shared().currentDateTime();
    }
    if (const auto& global = call.useGlobalTimer) {
        if (global.on() && owner && !owner->globalCallStartTimer) {
            willResetGlobalTimer = true;
            owner->globalCallStartTimer = foundation::Clock::shared().currentDateTime();
        }
        useGlobalTimer = global.on();
    }

    prepareForCall(cue, settings);
    devices::ProximitySensor::shared()->setMonitoringEnabled(screenSettingsTable().read(settings).useProximity.on());

    const QString callerName = call.callerName.text();
    vibration_.start(call.vibrate.choice<VibratePattern>(), lifetime_.token());

    const auto calibratedColor = [&owner](const ui::Color& colour) { return owner ? owner->calibratedColor(colour, 1) : colour; };
    senderLabel->setText(callerName);
    senderLabel->setFont(style_.nameFont());
    senderLabel->setTextColor(calibratedColor(ui::Color::whiteColor()));
    if (call.callSource) {
        timeLabel->setText(call.callSource.text());
        timeLabel->setFont(style_.sourceFont());
        timeLabel->setTextColor(calibratedColor(ui::Color::white(2.0 / 3)));
    }

    const bool video = call.faceTime.on();
    setButtonImage(volumeButton, video ? QStringLiteral("icon_incoming_popup_hung_facetime") : QStringLiteral("icon_incoming_popup_hung"));
    setButtonImage(callButton, video ? QStringLiteral("icon_incoming_popup_call_video") : QStringLiteral("icon_incoming_popup_call"));

    // Initials, where the style wants them, are the fallback. The configured picture replaces them
    // only if it loads, so an unreadable file leaves the initials or no picture.
    ui::Image picture = style_.initialsWithoutPicture ? player_.initialsPicture(callerName) : ui::Image();
    if (const auto bubble = call.bubbleProfilePic.as<ImageFileSetting>()) {
        if (const QImage image = bubble->loadImage(); !image.isNull()) picture = ui::Image(image);
    }
    iconImageView->setImage(picture);
    // The constraint exists only if the body created it. Without a picture the height becomes 0,
    // which lets the body close the gap.
    if (imageHeightConstraint) imageHeightConstraint->setConstant(picture.isNull() ? 0 : 48);

    ui::SharedElementTransition::setIdentifier(*senderLabel, QStringLiteral("CallSenderLabel"));
    ui::SharedElementTransition::setIdentifier(*timeLabel, QStringLiteral("CallTimeLabel"));
    ui::SharedElementTransition::setIdentifier(*iconImageView, QStringLiteral("ProfileImageView"));
    ui::SharedElementTransition::setIdentifier(*callButton, style_.callButtonIsShared ? QStringLiteral("CallButton") : QString());
    auto fading = ui::SharedElementModifiers::fade();
    fading.translation = ui::SharedElementModifiers::Translation{};
    ui::SharedElementTransition::setModifiers(*volumeButton, fading);

    moveToStartPosition();
}

void ScenePlayerCallPopupOverlayBaseView::moveToStartPosition() {
    if (!topSpaceConstraint) return;
    // The texts and picture have just changed, so both layouts run before the height is read; an
    // old height could leave an edge of the pop-up in view.
    layoutParent();
    layoutIfNeeded();
    const double height = bounds().height();
    // Moves up by the pop-up's own height: one 100 high goes to -100, or to -144 where isIphoneX
    // holds.
    topSpaceConstraint->setConstant(DeviceFamily().isIphoneX() ? -(height + 44) : -height);
    layoutParent();
}

void ScenePlayerCallPopupOverlayBaseView::setButtonImage(const std::shared_ptr<CircleImageView>& button, const QString& assetName) {
    button->setImage(player_.calibrated(ChromeAssets::image(assetName)));
}

void ScenePlayerCallPopupOverlayBaseView::stopVibration() { vibration_.stop(); }

// Swaps the buttons' pictures in a short cross-dissolve while the timer is already running.
// isReceived then tells the body that the call is in progress.
void ScenePlayerCallPopupOverlayBaseView::startCallInside() {
    timeLabel->setText(formattedTime(0));
    timeLabel->setText(formattedTime(currentTime));
    startCallTimer();
    std::weak_ptr<ScenePlayerCallPopupOverlayBaseView> weak =
        std::static_pointer_cast<ScenePlayerCallPopupOverlayBaseView>(shared_from_this());
    ui::View::transition(shared_from_this(), 0.1, ui::AnimationOptionTransitionCrossDissolve,
                         foundation::guard(weak, [](ScenePlayerCallPopupOverlayBaseView& self) {
                             self.setButtonImage(self.volumeButton, self.style().inCallVolumePicture);
                             self.setButtonImage(self.callButton, QStringLiteral("icon_incoming_popup_hung"));
                         }));
    isReceived = true;
}

void ScenePlayerCallPopupOverlayBaseView::startCallTimer() {
    const auto owner = player_.get();
    if (willResetGlobalTimer && owner) owner->globalCallStartTimer = foundation::Clock::shared().currentDateTime();
    // didUpdateTime would add a second in local counting, so it is used for the first display only
    // when the time comes from the global clock.
    if (useGlobalTimer) didUpdateTime();
    else timeLabel->setText(formattedTime(currentTime));
    // A timer left running would add its own ticks, and the local count would advance by two each
    // second.
    if (timeTimer) timeTimer->invalidate();
    // The scheduled callback holds the pop-up weakly, so the timer does not keep it alive.
    std::weak_ptr<ScenePlayerCallPopupOverlayBaseView> weak =
        std::static_pointer_cast<ScenePlayerCallPopupOverlayBaseView>(shared_from_this());
    timeTimer = foundation::Clock::shared().schedule(
        1.0, foundation::guard(weak, [](ScenePlayerCallPopupOverlayBaseView& self) { self.didUpdateTime(); }),
        lifetime_.token(), 1.0);
}

// With the global clock the time is a difference, so a late tick corrects itself: a start at
// 10:00:00 read at 10:01:15 gives 75. Otherwise each tick adds one, also when the player or the
// start moment is absent.
void ScenePlayerCallPopupOverlayBaseView::didUpdateTime() {
    const auto owner = player_.get();
    if (useGlobalTimer && owner && owner->globalCallStartTimer) {
        currentTime = owner->globalCallStartTimer->secsTo(foundation::Clock::shared().currentDateTime());
    } else {
        ++currentTime;
    }
    timeLabel->setText(formattedTime(currentTime));
}

void ScenePlayerCallPopupOverlayBaseView::stopTimers() {
    if (timeTimer) timeTimer->invalidate();
    timeTimer.reset();
    stopVibration();
}

// didFinishCallback runs first in both outcomes. If the scene is not to move on, the pop-up only
// hides and didEndAction is kept; otherwise the length of the call is stored on the player before
// the action runs, so the action can read it.
void ScenePlayerCallPopupOverlayBaseView::endCall() {
    if (didFinishCallback) didFinishCallback();
    if (!moveToNextCue) {
        hide();
        return;
    }
    const auto owner = player_.get();
    if (owner) owner->currentCallTime = currentTime;
    // The end belongs to the cue that showed the pop-up: once the scene has moved past it, ending the
    // call must not complete whichever cue is current now.
    const auto shownFor = cue_.lock();
    // A missing cue, player or current cue counts as still current. Only a known mismatch drops
    // the action, as when the pop-up was shown for one cue and the scene is already at the next.
    const bool stillCurrent = !shownFor || !owner || !owner->currentCue || owner->currentCue == shownFor;
    if (didEndAction && stillCurrent) {
        // Taken out and cleared before the call, so an action that leads back into endCall cannot
        // run twice. The explicit null is needed because a moved-from std::function has no
        // specified content.
        const auto action = std::move(didEndAction);
        didEndAction = nullptr;
        action();
    }
    didEndAction = nullptr;
    if (timeTimer) timeTimer->invalidate();
    timeTimer.reset();
    callEndedMovingOn();
}

// The choice depends on the look's style with no settings applied, so a cue's settings cannot
// change which body is made.
std::shared_ptr<ScenePlayerCallPopupOverlayBaseView> makeCallPopupOverlay(Appearance look, std::weak_ptr<ScenePlayer> player) {
    if (CallPopupStyle::forLook(look, {}).body == CallPopupStyle::Body::island) {
        return ui::make<ScenePlayerCallPopupOverlayViewOS17>(std::move(player), look);
    }
    return ui::make<ScenePlayerCallPopupOverlayView>(std::move(player), look);
}

}  // namespace velkaro
