#pragma once

#include "Velkaro/chrome/chrome_player.h"
#include "Velkaro/chrome/notification_card_view.h"
#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/cues/overlay_cues.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/engine/vibration.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/views/gesture_recognizer.h"
#include "platform/ui/views/view.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Label;
class PanGestureRecognizer;
class TapGestureRecognizer;
class VisualEffectView;
}  // namespace ui

namespace velkaro {

// The small pill a banner of the newest look shrinks into under the clock; it fades by itself.
class NotificationOverlayGrabberView : public ui::ImageView {
public:
    using ui::ImageView::ImageView;
};

// The imitated notification banner that drops in over the scene. Each notification gets a new one;
// it ends once (timer, tap, upward drag, or the root's skip), and reports that end once.
class ScenePlayerNotificationOverlayView : public ui::View, public NotificationOverlay {
public:
    static constexpr double hideDuration = 0.3;
    static constexpr double defaultAutoHideTime = 3.0;

    explicit ScenePlayerNotificationOverlayView(std::weak_ptr<ScenePlayer> player);
    void setUp() override;

    // NotificationOverlay: the whole set-up (views, placement, settings), then show().
    std::shared_ptr<ui::View> view() override { return shared_from_this(); }
    void show(const OverlaySettings& settings) override;
    void hide(bool skip) override;

    void setupViews();
    void attachToSuperview();
    void configure(const OverlaySettings& settings);
    double visibleTopOffset() const;
    void show();
    void dismissByTap();
    // A drag step: the recogniser's state, the vertical translation and velocity in the parent.
    void handlePan(ui::GestureRecognizerState state, double translationY, double velocityY);
    void layoutSubviews() override;

    // The clock anchor of the root's status bar in view's coordinates.
    std::optional<ui::Point> statusBarClockAnchor(const ui::View& view) const;
    QString grabberImageName(ui::Point point, bool fromText) const;

    // The banner's contents, in the look of the player when the banner is set up.
    std::shared_ptr<NotificationCardView> card;
    ui::LayoutConstraintPtr topSpaceConstraint, leftSpaceConstraint, rightSpaceConstraint;

    bool isVisible = false;
    double autoHideTime = defaultAutoHideTime;
    bool ignoreAction = false;
    bool usesOS27Motion = false;
    bool os27Arrived = false;
    std::function<void()> didHideAction;
    foundation::TimerPtr hideTimer;

private:
    bool isLandscape() const;
    void moveToVisibleTop();
    void moveAboveScreen();
    void springToFullSize();
    void finishHiding(bool skip);
    void startVibration(VibratePattern pattern);
    void reportEnd(bool skip);
    void layoutParent();
    void playClockArrival();
    void playClockDeparture();
    // The icon and its corner badge of the card.
    void chooseIcon(const NotificationSettings& settings, NotificationCardContent& content) const;

    ChromePlayer player_;
    foundation::Lifetime lifetime_;
    Vibration vibration_;
    std::shared_ptr<ui::PanGestureRecognizer> panGesture_;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture_;
    bool isSetUp_ = false;
    bool isDragged_ = false;
};

}  // namespace velkaro
