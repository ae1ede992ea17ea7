#pragma once

#include "Velkaro/uikit/aspect_ratio_image_view.h"
#include "Velkaro/chrome/scene_player_status_battery_view.h"
#include "Velkaro/chrome/scene_player_status_signal_view.h"
#include "Velkaro/chrome/status_bar_environment.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"
#include "platform/ui/views/view.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// A view whose corner radius is half its height: a pill.
class RoundHeightView : public ui::View {
public:
    void layoutSubviews() override;
};

// The imitated phone status bar: the time and carrier, network, signal, battery, airplane mode, location,
// silent switch, privacy dot and call pill, drawn for the device family and the player's look. One per
// root screen; the host sets `player`, then calls rebuildForAppearance and buildViews.
class ScenePlayerStatusBarView : public ui::View {
public:
    using SatusDotMode = StatusBarDotMode;

    // Made with ui::make<ScenePlayerStatusBarView>(device).
    explicit ScenePlayerStatusBarView(const StatusBarDevice& device);

    const StatusBarDevice& device() const { return device_; }

    // Every change applies at once while set: no fades, cross-dissolves or transitions.
    bool disableAnimation = false;
    bool lockScreenMode() const { return lockScreenMode_; }
    void setLockScreenMode(bool enabled);
    SatusDotMode statusDotMode = SatusDotMode::none;  // applied by updateStatusDot
    bool enableDynamicIslandMode = false;
    bool enableDynamicIslandMode2 = false;
    bool enableSignal = true;
    bool enableAirplane = false;  // applied by updateAirplaneMode
    bool enableSilent = false;
    bool enablePhoneIcon = false;
    bool enableStatusColor = false;
    ui::Color statusColor{0.36, 0.7, 0.36, 1};
    bool useHeadphone = false;
    Network connectionType = Network::off;
    LocationMode locationMode() const { return locationMode_; }
    void setLocationMode(LocationMode mode);
    double adjustFontSize = 0;
    bool enableMicIndicator() const { return enableMicIndicator_; }
    void setEnableMicIndicator(bool enabled);
    ui::Color whiteModeColor = ui::Color::whiteColor();
    ui::Color blackModeColor = ui::Color::black();
    StatusBarStyle statusBarStyle = StatusBarStyle::lightContent;
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool hidesTimeForScene = false;
    bool hidesTimeForCue = false;
    std::optional<StatusBarPlayer> player;

    // Constraint handles (empty until buildViews makes them).
    ui::LayoutConstraintPtr heightLayout;
    ui::LayoutConstraintPtr middleSpaceWidthConstraint;
    ui::LayoutConstraintPtr middleSpaceXConstraint;
    ui::LayoutConstraintPtr rightCenterContraint;

    // Child views, made once with the bar.
    const std::shared_ptr<ui::ImageView> batteryImageView = ui::make<ui::ImageView>();
    const std::shared_ptr<ui::ImageView> signalImageView = ui::make<ui::ImageView>();
    const std::shared_ptr<HeightBasedAspectRatioImageView> silentImageView = ui::make<HeightBasedAspectRatioImageView>();
    const std::shared_ptr<HeightBasedAspectRatioImageView> wifiView = ui::make<HeightBasedAspectRatioImageView>();
    const std::shared_ptr<ui::ImageView> locationView = ui::make<ui::ImageView>();
    const std::shared_ptr<RoundHeightView> statusColorView = ui::make<RoundHeightView>();
    const std::shared_ptr<ui::ImageView> statusIconView = ui::make<ui::ImageView>();
    const std::shared_ptr<ui::Label> carrierLabel = ui::make<ui::Label>();
    const std::shared_ptr<ui::Label> timeLabel = ui::make<ui::Label>();
    const std::shared_ptr<ui::View> leftSpaceView = ui::make<ui::View>();
    const std::shared_ptr<ui::View> rightSpaceView = ui::make<ui::View>();
    const std::shared_ptr<ui::View> middleSpaceView = ui::make<ui::View>();
    const std::shared_ptr<ui::ImageView> lockImageView = ui::make<ui::ImageView>();
    const std::shared_ptr<ui::ImageView> headphoneImageView = ui::make<ui::ImageView>();
    const std::shared_ptr<ui::ImageView> airplaneImageView = ui::make<ui::ImageView>();
    const std::shared_ptr<DotView> dotIconView = ui::make<DotView>();
    const std::shared_ptr<ui::StackView> leftStackView = ui::make<ui::StackView>();
    const std::shared_ptr<ui::StackView> rightStackView = ui::make<ui::StackView>();
    const std::shared_ptr<ui::ImageView> micIndicatorView = ui::make<ui::ImageView>();
    const std::shared_ptr<ui::Label> batteryNumberView = ui::make<ui::Label>();
    const std::shared_ptr<ScenePlayerStatusBatteryOS15View> batteryView = ui::make<ScenePlayerStatusBatteryOS15View>();
    const std::shared_ptr<HeightBasedAspectRatioImageView> sosView = ui::make<HeightBasedAspectRatioImageView>();
    const std::shared_ptr<ui::View> signalLevelParentView = ui::make<ui::View>();
    // The signal view of the current look; rebuildForAppearance replaces it when the style changes.
    const std::shared_ptr<ScenePlayerStatusSignalView>& signalLevelView() const { return signalLevelView_; }

    // Airplane glyph on, signal and network away (the picture signal view draws the glyph itself).
    void updateAirplaneMode();
    void updateTimeVisibility(bool animated);
    // A screen's wish for the time, from the root's state. hidesTimeForCue follows it only when the wish
    // changes, so a switch written straight on the bar (the lock screen's) holds until a screen asks again.
    void followCueTimeWish(bool hides, bool animated);
    // Text min(level, 100) + "%"; the battery picture takes level / 100 unclamped.
    void setBatteryLevel(int level);
    void updateStatusDot();
    // Running system 26 and later, while set: the bar takes the label colour over a scrolling screen (the
    // time, the pictures as templates, the battery by interface style), through every later update. The
    // toolkit has no scroll-edge element interactions yet, so no scroll view is tied to the bar.
    bool followsScrollEdge() const { return followsScrollEdge_; }
    void setFollowsScrollEdge(bool follows);
    // The slide of the incoming-call pop-up: both groups 50 pt apart, then hidden.
    void slideApartAndHide();

    // Layout per device and look.
    void rebuildForAppearance();
    void buildViews(const std::shared_ptr<ui::View>& islandView);
    void layoutForDevice();
    void updateLockIcon();
    // Colours and pictures per look.
    void updateAppearance();
    void updateIndicators();

    // Where the privacy dot's microphone and camera states go (the shared recorder's start and stop,
    // queued on the main queue by the host); none by default.
    std::function<void()> startMicrophoneIndicator;
    std::function<void()> stopMicrophoneIndicator;

protected:
    void setUp() override;

private:
    // The icons of each stack, left to right, for the device and look; the time in the bar's middle or in a stack.
    struct IconOrder {
        std::vector<std::shared_ptr<ui::View>> left, right;
        bool timeInBar;
    };
    bool followsScrollEdge_ = false;
    void applyScrollEdgeColours();
    IconOrder iconOrder() const;
    void placeIcons(const IconOrder& order);
    void placeSignalView();
    void applyDrawnSignalWidth();
    void arrangeIcons(double airplaneWidth);
    void placeTimeInBar();
    void placeDot();
    void placeMouseViews();
    ui::Color textColor() const;
    void applyNetworkPicture();
    void applyRightStackSpacing();
    void transitionLayers(const std::vector<std::shared_ptr<ui::View>>& views);
    void removeLayerAnimations(const std::shared_ptr<ui::View>& view);
    double pictureScale() const { return device_.scale; }

    StatusBarDevice device_;
    bool lockScreenMode_ = false;
    LocationMode locationMode_ = LocationMode::none;
    bool enableMicIndicator_ = false;
    bool visible_ = true;
    bool cueTimeWish_ = false;
    bool built_ = false;
    std::shared_ptr<ScenePlayerStatusSignalView> signalLevelView_;
    std::shared_ptr<ui::View> dotContainer_;
    std::vector<ui::LayoutConstraintPtr> signalViewConstraints_;
    std::vector<ui::LayoutConstraintPtr> iconSizeConstraints_;
    // The signal slot's width, held while the look draws its bars rather than showing a picture.
    ui::LayoutConstraintPtr drawnSignalWidth_;
    // What the bar queues on the main queue goes with it.
    foundation::Lifetime lifetime_;
};

}  // namespace velkaro
