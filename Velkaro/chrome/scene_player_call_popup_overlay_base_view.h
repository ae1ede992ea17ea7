#pragma once

#include "Velkaro/chrome/call_popup_style.h"
#include "Velkaro/chrome/chrome_player.h"
#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/incoming_call_popup_cue.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/engine/vibration.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/images/image.h"
#include "platform/ui/values/font.h"
#include "platform/ui/views/gesture_recognizer.h"
#include "platform/ui/views/view.h"

#include <functional>
#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

namespace velkaro {

class CircleImageView;

// What both bodies of the incoming-call pop-up share: placement, the call settings, the call timer and
// the global call clock, vibration, the contact picture, and how a call ends. What the looks differ
// in as values is the style; the body draws its own view tree with it.
class ScenePlayerCallPopupOverlayBaseView : public ui::View, public CallPopupOverlay {
public:
    static inline const QString timeFormat = QStringLiteral("%1:%2");

    ScenePlayerCallPopupOverlayBaseView(std::weak_ptr<ScenePlayer> player, Appearance look);

    // CallPopupOverlay.
    std::shared_ptr<ui::View> view() override { return shared_from_this(); }
    void attachToSuperview() override { installConstraints(); }
    void configure(const std::shared_ptr<Cue>& cue, const OverlaySettings& settings) override;
    void stopTimers() override;

    virtual void installConstraints();
    // A tap at a point in the pop-up's own coordinates.
    virtual void didTap(ui::Point point) = 0;
    void startCallTimer();
    void didUpdateTime();
    // Declining, hanging up, or answering that moves straight on.
    void endCall();
    void layoutSubviews() override;
    // "%02d:%02d" of whole minutes (uncapped) and seconds.
    static QString formattedTime(qint64 seconds);

    std::function<void()> didHideAction;
    bool willResetGlobalTimer = false;
    bool useGlobalTimer = false;
    bool isVisible = false;
    bool isReceived = false;
    double autoHideTime = 3.0;
    qint64 currentTime = 0;
    ui::LayoutConstraintPtr topSpaceConstraint, leftSpaceConstraint, rightSpaceConstraint, imageHeightConstraint;
    foundation::TimerPtr timeTimer, hideTimer;
    const std::shared_ptr<ui::Label> timeLabel;
    const std::shared_ptr<ui::Label> senderLabel;
    const std::shared_ptr<CircleImageView> iconImageView;
    const std::shared_ptr<CircleImageView> volumeButton;
    const std::shared_ptr<CircleImageView> callButton;

    const CallPopupStyle& style() const { return style_; }

protected:
    // The body's own part of configure, run between the global clock and the common steps.
    virtual void prepareForCall(const std::shared_ptr<Cue>& cue, const OverlaySettings& settings) = 0;
    // Starts the call inside the pop-up: the timer and the look's in-call buttons.
    virtual void receiveCall() = 0;
    // After an end that moved the scene on.
    virtual void callEndedMovingOn() {}

    // Both bodies' part of receiveCall: the clock from the call's time, then the look's in-call buttons.
    void startCallInside();
    void stopVibration();
    void setButtonImage(const std::shared_ptr<CircleImageView>& button, const QString& assetName);
    void moveToStartPosition();
    void layoutParent();
    ChromePlayer player_;
    foundation::Lifetime lifetime_;

private:
    const Appearance look_;
    CallPopupStyle style_;
    Vibration vibration_;
    std::weak_ptr<Cue> cue_;
};

// The body the look's style picks: the island pop-up from os17, the dark slide-down card before.
std::shared_ptr<ScenePlayerCallPopupOverlayBaseView> makeCallPopupOverlay(Appearance look, std::weak_ptr<ScenePlayer> player);

}  // namespace velkaro
