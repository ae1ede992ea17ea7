#include "Velkaro/chrome/scene_player_status_bar_view.h"

#include "Velkaro/chrome/status_bar_asset_names.h"
#include "Velkaro/chrome/status_bar_assets.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/values/device.h"

#include <algorithm>

namespace velkaro {

namespace {

// The time's least width, kept also when it moves between the bar's middle and a stack.
void holdTimeWidth(const std::shared_ptr<ui::Label>& time) { activate(ui::anchors(time).width.constraintGreaterThanOrEqualToConstant(40)); }

using enum Appearance;

constexpr double fadeDuration = 0.2;
constexpr double noServiceDissolveDuration = 0.3;
constexpr double slideDistance = 50;
constexpr double iconSpacing = 4;
constexpr float zoneWidthPriority = 800;
const QString padlockCentredText = QStringLiteral("     ");

const ui::Color cameraDotColor{0.27, 0.86, 0.29, 1};
const ui::Color microphoneDotColor{0.97, 0.55, 0.01, 1};

// The right icon group's spacing and offset on notched phones, by whether the network is off.
struct RightStackMetrics {
    double spacing;
    std::optional<double> constant;  // none: the offset stays
};

RightStackMetrics rightStackMetrics(const StatusBarDevice& device, bool networkOff) {
    if (device.hasDynamicIsland) return networkOff ? RightStackMetrics{3, 0} : RightStackMetrics{3.5, -4};
    if (device.isIphone13) return networkOff ? RightStackMetrics{3, -2} : RightStackMetrics{6.5, -7};
    if (device.isIphonePro && device.isIphoneXMax) return networkOff ? RightStackMetrics{3, 0} : RightStackMetrics{6, -2};
    if (device.isIphonePro) return networkOff ? RightStackMetrics{2, 3} : RightStackMetrics{5, -2};
    return {5, std::nullopt};
}

// The zones' width on each side of the middle gap.
double zoneWidth(const StatusBarDevice& device) {
    if (device.isClassic()) return device.screenSize.width / 3;
    if (device.hasDynamicIsland) return device.isIphoneXMax ? 152 : 134;
    if (device.isIphone13) return device.isIphoneXMax ? 138 : 114;
    if (device.isIphoneXMax) return 128;
    if (device.isIphonePro) return 110;
    return device.screenSize.width == 375 ? device.screenSize.width / 4.5 : device.screenSize.width / 3.5;
}

double notchedBarHeight(const StatusBarDevice& device) {
    if (!device.hasDynamicIsland) return 32;
    if (device.isIphoneAir) return 46;
    return device.isIphone16Pro ? 40 : 36;
}

}  // namespace

void RoundHeightView::layoutSubviews() {
    ui::View::layoutSubviews();
    layer()->setCornerRadius(bounds().size.height / 2);
}

ScenePlayerStatusBarView::ScenePlayerStatusBarView(const StatusBarDevice& device)
    : device_(device), signalLevelView_(ui::make<ScenePlayerStatusSignalView>()) {}

void ScenePlayerStatusBarView::setUp() {
    ui::View::setUp();
    const auto self = std::static_pointer_cast<ScenePlayerStatusBarView>(shared_from_this());
    batteryView->statusBar = self;
    signalLevelView_->statusBar = self;
    setUserInteractionEnabled(false);
    for (const auto& stack : {leftStackView, rightStackView}) {
        stack->setAxis(ui::LayoutAxis::Horizontal);
        stack->setDistribution(ui::StackViewDistribution::EqualSpacing);
    }
    for (const auto& view : {statusIconView, std::static_pointer_cast<ui::ImageView>(silentImageView),
                             std::static_pointer_cast<ui::ImageView>(sosView), std::static_pointer_cast<ui::ImageView>(wifiView)}) {
        view->setContentMode(ui::ContentMode::ScaleAspectFit);
    }
    batteryNumberView->setText(QStringLiteral("100%"));
}

// --- Fields with observers ---

void ScenePlayerStatusBarView::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    if (disableAnimation) {
        setAlpha(visible ? 1 : 0);
        return;
    }
    std::weak_ptr<ScenePlayerStatusBarView> weak = std::static_pointer_cast<ScenePlayerStatusBarView>(shared_from_this());
    ui::View::animate(fadeDuration, foundation::guard(weak, [visible](ScenePlayerStatusBarView& bar) {
        bar.setAlpha(visible ? 1 : 0);
        if (visible) {
            bar.leftStackView->setTransform(ui::AffineTransform());
            bar.rightSpaceView->setTransform(ui::AffineTransform());
        }
    }));
}

void ScenePlayerStatusBarView::setLockScreenMode(bool enabled) {
    if (player && player->appearance == mouse) {
        lockScreenMode_ = true;
        layoutForDevice();
        return;
    }
    if (lockScreenMode_ == enabled) return;
    lockScreenMode_ = enabled;
    if (enabled || disableAnimation) {
        layoutForDevice();
        return;
    }
    std::weak_ptr<ScenePlayerStatusBarView> weak = std::static_pointer_cast<ScenePlayerStatusBarView>(shared_from_this());
    ui::View::transition(shared_from_this(), fadeDuration, ui::AnimationOptionTransitionCrossDissolve,
                         foundation::guard(weak, [](ScenePlayerStatusBarView& bar) { bar.layoutForDevice(); }));
}

void ScenePlayerStatusBarView::setLocationMode(LocationMode mode) {
    if (player && player->appearance == mouse) mode = LocationMode::none;
    if (mode == locationMode_) return;
    locationMode_ = mode;
    updateAppearance();
}

void ScenePlayerStatusBarView::setEnableMicIndicator(bool enabled) {
    if (enableMicIndicator_ == enabled) return;
    enableMicIndicator_ = enabled;
    updateAppearance();
}

// --- Small operations ---

void ScenePlayerStatusBarView::updateAirplaneMode() {
    if (signalLevelView_->isImageStyle()) {
        signalLevelView_->refreshLevel();
        return;
    }
    airplaneImageView->setHidden(!enableAirplane);
    const double alpha = enableDynamicIslandMode || enableAirplane ? 0 : 1;
    wifiView->setAlpha(alpha);
    signalLevelParentView->setAlpha(alpha);
    signalLevelParentView->setHidden(enableAirplane || !enableSignal || enableDynamicIslandMode2);
}

void ScenePlayerStatusBarView::updateTimeVisibility(bool animated) {
    const double alpha = hidesTimeForScene || hidesTimeForCue ? 0 : 1;
    if (!animated) {
        timeLabel->setAlpha(alpha);
        return;
    }
    std::weak_ptr<ui::Label> label = timeLabel;
    ui::View::animate(fadeDuration, foundation::guard(label, [alpha](ui::Label& time) { time.setAlpha(alpha); }));
}

void ScenePlayerStatusBarView::followCueTimeWish(bool hides, bool animated) {
    if (hides == cueTimeWish_) return;
    cueTimeWish_ = hides;
    hidesTimeForCue = hides;
    updateTimeVisibility(animated);
}

void ScenePlayerStatusBarView::setBatteryLevel(int level) {
    batteryNumberView->setText(QString::number(std::min(level, 100)) + QLatin1Char('%'));
    batteryView->setPercentage(level / 100.0);
}

void ScenePlayerStatusBarView::updateStatusDot() {
    const bool homeButtonPhone = device_.isIphoneNormal();
    const std::optional<Appearance> look = player ? std::optional(player->appearance) : std::nullopt;
    auto queue = [this](std::function<void()> ScenePlayerStatusBarView::*action, double delay) {
        std::weak_ptr<ScenePlayerStatusBarView> weak = std::static_pointer_cast<ScenePlayerStatusBarView>(shared_from_this());
        foundation::DispatchQueue::main().asyncAfter(
            delay,
            foundation::guard(weak, [action](ScenePlayerStatusBarView& bar) {
                if (bar.*action) (bar.*action)();
            }),
            lifetime_.token());
    };
    if (statusDotMode == SatusDotMode::none) {
        if (!homeButtonPhone && look && lookAtLeast(*look, os14)) queue(&ScenePlayerStatusBarView::stopMicrophoneIndicator, 0);
        dotIconView->setHidden(true);
        return;
    }
    if (homeButtonPhone) {
        dotIconView->setHidden(false);
    } else if (look && lookAtLeast(*look, os14)) {
        if (statusDotMode == SatusDotMode::camera) {
            queue(&ScenePlayerStatusBarView::stopMicrophoneIndicator, 0);
        } else {
            queue(&ScenePlayerStatusBarView::startMicrophoneIndicator, 0.1);
        }
        dotIconView->setHidden(!(device_.isIPad && lookAtLeast(*look, os26)));
    }
    const ui::Color color = statusDotMode == SatusDotMode::camera ? cameraDotColor : microphoneDotColor;
    dotIconView->color = player ? player->calibratedColor(color) : color;
    dotIconView->setBackgroundColor(dotIconView->color);
}

void ScenePlayerStatusBarView::setFollowsScrollEdge(bool follows) {
    if (followsScrollEdge_ == follows) return;
    followsScrollEdge_ = follows;
    updateAppearance();
}

void ScenePlayerStatusBarView::applyScrollEdgeColours() {
    if (!ui::Device::current().isSystemVersionAtLeast(26)) return;
    const ui::Color label = ui::Color::dynamic(ui::Color::black(), ui::Color::whiteColor());
    timeLabel->setTextColor(label);
    auto asTemplate = [&label](auto& view) {
        view.setTintColor(label);
        if (!view.image().isNull()) view.setImage(view.image().withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
    };
    if (const auto pictured = std::dynamic_pointer_cast<ScenePlayerStatusSignalOS15View>(signalLevelView_)) {
        asTemplate(*pictured->imageView());
    }
    asTemplate(*signalImageView);
    asTemplate(*batteryImageView);
    asTemplate(*wifiView);
    batteryView->setFollowsLabelColor(true);
}

void ScenePlayerStatusBarView::slideApartAndHide() {
    leftStackView->setTransform(ui::AffineTransform::translation(-slideDistance, 0));
    rightSpaceView->setTransform(ui::AffineTransform::translation(slideDistance, 0));
    setVisible(false);
}

// --- Layout per device and look ---

void ScenePlayerStatusBarView::placeSignalView() {
    const auto& view = signalLevelView_;
    signalLevelParentView->addSubview(view);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto own = ui::anchors(view), parent = ui::anchors(signalLevelParentView);
    signalViewConstraints_ = {own.left.constraintEqualTo(parent.left), own.right.constraintEqualTo(parent.right),
                              own.centerY.constraintEqualTo(parent.centerY)};
    if (device_.isClassic() && !device_.isNewIPad) {
        signalViewConstraints_.push_back(own.height.constraintEqualToConstant(12));
    } else {
        signalViewConstraints_.push_back(own.bottom.constraintEqualTo(parent.bottom));
    }
    ui::LayoutConstraint::activate(signalViewConstraints_);
}

void ScenePlayerStatusBarView::rebuildForAppearance() {
    if (!player) return;
    ui::LayoutConstraint::deactivate(signalViewConstraints_);
    signalViewConstraints_.clear();
    removePlacementConstraints(*signalLevelView_);
    signalLevelView_->removeFromSuperview();
    dotIconView->setHidden(false);
    const bool wantsPicture = lookAtLeast(player->appearance, os15);
    const bool isPlaceholder = !std::dynamic_pointer_cast<ScenePlayerStatusSignalOS13View>(signalLevelView_) &&
                               !signalLevelView_->isImageStyle();
    if (isPlaceholder || signalLevelView_->isImageStyle() != wantsPicture) {
        std::shared_ptr<ScenePlayerStatusSignalView> view;
        if (wantsPicture) {
            view = ui::make<ScenePlayerStatusSignalOS15View>();
        } else {
            view = ui::make<ScenePlayerStatusSignalOS13View>();
        }
        view->level = signalLevelView_->level;
        view->statusBar = std::static_pointer_cast<ScenePlayerStatusBarView>(shared_from_this());
        signalLevelView_ = view;
    }
    placeSignalView();
    applyDrawnSignalWidth();
    // The looks order the icons differently, and on iPads the time moves between the bar's middle and the left stack.
    if (built_) {
        const IconOrder order = iconOrder();
        if (order.timeInBar != (timeLabel->superview().get() == this)) {
            removePlacementConstraints(*timeLabel);
            timeLabel->removeFromSuperview();
            holdTimeWidth(timeLabel);
        }
        placeIcons(order);
        if (order.timeInBar && !timeLabel->superview()) {
            placeTimeInBar();
            updateLockIcon();
        }
    }
    layoutForDevice();
}

void ScenePlayerStatusBarView::applyDrawnSignalWidth() {
    // The drawn bars have no size of their own: without the width they collapse or spread over the bar.
    if (drawnSignalWidth_) drawnSignalWidth_->setActive(!signalLevelView_->isImageStyle());
}

void ScenePlayerStatusBarView::buildViews(const std::shared_ptr<ui::View>& islandView) {
    const auto superview = this->superview();
    if (!superview || !player) return;
    const auto self = shared_from_this();
    const auto bar = ui::anchors(self), outer = ui::anchors(superview);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    activate(bar.left.constraintEqualTo(outer.left));
    activate(bar.right.constraintEqualTo(outer.right));
    if (device_.hasDynamicIsland && islandView) {
        activate(bar.centerY.constraintEqualTo(ui::anchors(islandView).centerY));
    } else {
        activate(bar.top.constraintEqualTo(outer.top), 1);
    }

    for (const auto& zone : {leftSpaceView, middleSpaceView, rightSpaceView}) {
        zone->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(zone);
    }
    const auto left = ui::anchors(leftSpaceView), middle = ui::anchors(middleSpaceView), right = ui::anchors(rightSpaceView);
    activate(left.top.constraintEqualTo(bar.top));

    const double width = zoneWidth(device_);
    activate(left.width.constraintEqualToConstant(width), zoneWidthPriority);
    middleSpaceXConstraint = activate(middle.centerX.constraintEqualTo(bar.centerX));
    activate(middle.top.constraintEqualTo(bar.top));
    activate(middle.height.constraintEqualToConstant(100));
    middleSpaceWidthConstraint = activate(middle.width.constraintEqualToConstant(0));
    activate(right.left.constraintGreaterThanOrEqualTo(middle.right, -20));
    activate(left.right.constraintLessThanOrEqualTo(middle.left, 20));

    const bool proInset = device_.isIphoneX && !device_.hasDynamicIsland && !device_.isIphone13 &&
                          !device_.isIphoneXMax && device_.isIphonePro;
    activate(right.top.constraintEqualTo(bar.top));
    activate(right.right.constraintEqualTo(bar.right, proInset ? 4 : 0));
    if (device_.hasDynamicIsland) {
        activate(right.centerY.constraintEqualTo(bar.centerY));
    } else {
        activate(right.bottom.constraintEqualTo(bar.bottom));
    }
    activate(right.width.constraintEqualToConstant(width), zoneWidthPriority);

    timeLabel->setTextAlignment(ui::TextAlignment::Center);
    if (!signalLevelView_->superview()) placeSignalView();
    activate(left.left.constraintEqualTo(bar.left));
    activate(device_.hasDynamicIsland ? left.centerY.constraintEqualTo(bar.centerY) : left.bottom.constraintEqualTo(bar.bottom));
    for (const auto& [stack, zone] : {std::pair{leftStackView, leftSpaceView}, std::pair{rightStackView, rightSpaceView}}) {
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        zone->addSubview(stack);
    }

    double stackHeight = std::max(device_.longerNativeSide() / 230 * (device_.isIphone13 ? 1.15 : 1), 10.0);
    const double airplaneWidth = device_.isIphone13 ? 20.7 : 18;
    const auto leftStack = ui::anchors(leftStackView), rightStack = ui::anchors(rightStackView);
    if (device_.isIphoneX) {
        activate(leftStack.centerY.constraintEqualTo(left.centerY));
        if (device_.hasDynamicIsland) {
            rightStackView->setSpacing(4.5);
            activate(leftStack.centerX.constraintEqualTo(left.centerX, 4));
            rightCenterContraint = activate(rightStack.centerX.constraintEqualTo(right.centerX, -4));
            stackHeight *= 1.2;
            activate(rightStack.centerY.constraintEqualTo(right.centerY));
        } else if (device_.isIphone13) {
            activate(leftStack.centerX.constraintEqualTo(left.centerX, 7));
            rightCenterContraint = activate(rightStack.centerX.constraintEqualTo(right.centerX, -7));
            rightStackView->setSpacing(6.5);
            activate(rightStack.bottom.constraintEqualTo(right.bottom));
        } else if (device_.isIphonePro) {
            activate(leftStack.centerX.constraintEqualTo(left.centerX, 1));
            activate(rightStack.bottom.constraintEqualTo(right.bottom, -1));
            stackHeight = std::max(stackHeight, 12.0);
            rightStackView->setSpacing(device_.isIphoneXMax ? 6 : 5);
            rightCenterContraint = activate(rightStack.centerX.constraintEqualTo(right.centerX, device_.isIphoneXMax ? -2 : -4));
        } else {
            activate(leftStack.centerX.constraintEqualTo(left.centerX, 1));
            activate(rightStack.bottom.constraintEqualTo(right.bottom));
            rightStackView->setSpacing(5);
            stackHeight = std::max(stackHeight, 13.0);
            rightCenterContraint = activate(rightStack.centerX.constraintEqualTo(right.centerX, -1));
        }
        activate(leftStack.height.constraintEqualToConstant(stackHeight));
        activate(rightStack.height.constraintEqualToConstant(stackHeight));
        leftStackView->setSpacing(iconSpacing);
    } else {
        stackHeight = std::max(stackHeight, 12.0);
        activate(leftStack.centerY.constraintEqualTo(left.centerY, 1));
        leftStackView->setSpacing(iconSpacing);
        activate(leftStack.height.constraintEqualToConstant(stackHeight));
        activate(rightStack.height.constraintEqualToConstant(stackHeight));
        activate(rightStack.centerY.constraintEqualTo(right.centerY));
        const double edgeInset = device_.isNewIPad ? 14 : 4;
        activate(rightStack.right.constraintEqualTo(right.right, -edgeInset));
        activate(leftStack.left.constraintEqualTo(left.left, edgeInset));
        rightStackView->setSpacing(iconSpacing);
    }

    arrangeIcons(airplaneWidth);
    holdTimeWidth(timeLabel);

    micIndicatorView->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(micIndicatorView);
    activate(ui::anchors(micIndicatorView).centerY.constraintEqualTo(rightStack.centerY));
    activate(ui::anchors(micIndicatorView).right.constraintEqualTo(right.left, 20));
    micIndicatorView->setImage(StatusBarAssets::image(StatusBarAssetNames::micIndicator, pictureScale()));
    micIndicatorView->setContentMode(ui::ContentMode::ScaleAspectFit);
    micIndicatorView->setHidden(true);

    heightLayout = activate(bar.height.constraintEqualToConstant(20));

    // The pill lies behind the time.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{statusIconView, statusColorView}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        insertSubview(view, 0);
    }
    const auto pill = ui::anchors(statusColorView), glyph = ui::anchors(statusIconView);
    const bool large = device_.isIphoneXMax;
    activate(pill.width.constraintEqualToConstant(large ? 62 : 54));
    activate(pill.height.constraintEqualToConstant(large ? 24 : 21));
    activate(pill.centerX.constraintEqualTo(leftStack.centerX, large ? 2 : 4));
    activate(pill.bottom.constraintEqualTo(left.bottom, large ? 0 : -1));
    activate(glyph.centerX.constraintEqualTo(pill.centerX));
    activate(glyph.centerY.constraintEqualTo(pill.centerY));

    placeDot();
    built_ = true;

    layoutForDevice();
    const bool previous = disableAnimation;
    disableAnimation = true;
    updateAppearance();
    disableAnimation = previous;
}

void ScenePlayerStatusBarView::arrangeIcons(double airplaneWidth) {
    const std::shared_ptr<ui::View> signal = signalLevelParentView, network = wifiView, airplane = airplaneImageView,
                                    battery = batteryView;
    ui::LayoutConstraint::deactivate(iconSizeConstraints_);
    for (const auto& view : {airplane, signal, network, battery}) removePlacementConstraints(*view);
    if (!signalLevelView_->superview()) placeSignalView();
    iconSizeConstraints_ = {ui::anchors(airplane).width.constraintEqualToConstant(airplaneWidth)};
    ui::LayoutConstraint::activate(iconSizeConstraints_);
    drawnSignalWidth_ = ui::anchors(signal).width.constraintEqualToConstant(airplaneWidth);
    applyDrawnSignalWidth();

    const IconOrder order = iconOrder();
    placeIcons(order);
    if (device_.isClassic()) {
        timeLabel->setFont(ui::Font::boldSystemFont(12));
        timeLabel->setTextColor(ui::Color::whiteColor());
        if (order.timeInBar) placeTimeInBar();
    }

    ui::setContentHuggingPriority(*wifiView, 10, ui::LayoutAxis::Vertical);
    ui::setContentCompressionResistancePriority(*wifiView, 10, ui::LayoutAxis::Vertical);
    // The network icon takes the battery's height where both stand in one row; a home-button phone's left
    // row sits a point lower than its right one, so there the row alone places it.
    if (std::ranges::find(order.right, network) != order.right.end()) {
        activate(ui::anchors(network).top.constraintEqualTo(ui::anchors(battery).top));
        activate(ui::anchors(network).bottom.constraintEqualTo(ui::anchors(battery).bottom));
    }
    airplaneImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    airplaneImageView->setHidden(true);
    locationView->setContentMode(ui::ContentMode::ScaleAspectFit);
}

ScenePlayerStatusBarView::IconOrder ScenePlayerStatusBarView::iconOrder() const {
    const std::shared_ptr<ui::View> signal = signalLevelParentView, network = wifiView, airplane = airplaneImageView,
                                    location = locationView, battery = batteryView, percentage = batteryNumberView;
    const Appearance look = player->appearance;
    if (device_.isIphoneX) return {{carrierLabel, timeLabel, location, silentImageView}, {signal, network, airplane, battery}, false};
    if (lookAtLeast(look, os15) && device_.isIPad) return {{timeLabel}, {location, signal, airplane, network, percentage, battery}, false};
    if (lookAtLeast(look, os15)) return {{location, signal, airplane, network}, {percentage, battery}, true};
    if (look == os11) return {{location, airplane, signal, network}, {percentage, battery}, true};
    if (device_.isIPad) return {{airplane, signal}, {network, percentage, battery}, true};
    return {{network, location, airplane, signal}, {percentage, battery}, true};
}

void ScenePlayerStatusBarView::placeIcons(const IconOrder& order) {
    for (const auto& view : order.left) leftStackView->addArrangedSubview(view);
    for (const auto& view : order.right) rightStackView->addArrangedSubview(view);
    leftStackView->insertArrangedSubview(sosView, 0);
}

void ScenePlayerStatusBarView::placeTimeInBar() {
    addSubview(timeLabel);
    timeLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto time = ui::anchors(timeLabel), bar = ui::anchors(shared_from_this());
    activate(time.centerX.constraintEqualTo(bar.centerX, 1.5));
    activate(time.centerY.constraintEqualTo(bar.centerY));
}

void ScenePlayerStatusBarView::placeDot() {
    dotIconView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto dot = ui::anchors(dotIconView);
    if (lookAtLeast(player->appearance, os14)) {
        activate(dot.width.constraintEqualToConstant(6));
        activate(dot.height.constraintEqualToConstant(6));
    }
    if (device_.isIphoneX && !device_.isIPad) {
        addSubview(dotIconView);
        const auto signal = ui::anchors(signalLevelParentView);
        activate(dot.left.constraintEqualTo(signal.left, 1));
        activate(dot.bottom.constraintEqualTo(signal.top, -5));
    } else {
        dotContainer_ = ui::make<ui::View>();
        dotContainer_->addSubview(dotIconView);
        const auto container = ui::anchors(dotContainer_);
        activate(dot.centerX.constraintEqualTo(container.centerX));
        activate(dot.centerY.constraintEqualTo(container.centerY));
        activate(dot.left.constraintGreaterThanOrEqualTo(container.left));
        activate(dot.right.constraintLessThanOrEqualTo(container.right));
        rightStackView->insertArrangedSubview(dotContainer_, 0);
    }
    dotIconView->setHidden(true);
}

void ScenePlayerStatusBarView::placeMouseViews() {
    // Placed on first need and kept.
    if (batteryImageView->superview()) return;
    for (const auto& view : {batteryImageView, signalImageView}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        view->setContentMode(ui::ContentMode::ScaleAspectFit);
        addSubview(view);
    }
    const auto network = ui::anchors(wifiView), battery = ui::anchors(batteryImageView), signal = ui::anchors(signalImageView);
    if (device_.isIphoneX) {
        activate(battery.left.constraintEqualTo(network.right, 8));
        activate(battery.centerY.constraintEqualTo(ui::anchors(batteryView).centerY));
        activate(signal.right.constraintEqualTo(network.left, -4));
        activate(signal.centerY.constraintEqualTo(battery.centerY));
        return;
    }
    removePlacementConstraints(*wifiView);
    activate(network.right.constraintEqualTo(ui::anchors(batteryNumberView).right, 6));
    activate(network.centerY.constraintEqualTo(ui::anchors(signalLevelParentView).centerY, 1));
    activate(battery.left.constraintEqualTo(network.right, 8));
    activate(battery.centerY.constraintEqualTo(network.centerY));
    activate(signal.right.constraintEqualTo(network.left, -4));
    activate(signal.centerY.constraintEqualTo(network.centerY));
    carrierLabel->sizeToFit();
    for (auto axis : {ui::LayoutAxis::Horizontal, ui::LayoutAxis::Vertical}) {
        ui::setContentHuggingPriority(*carrierLabel, 1000, axis);
        ui::setContentCompressionResistancePriority(*carrierLabel, 1000, axis);
    }
    if (!carrierLabel->superview()) addSubview(carrierLabel);
    carrierLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
    activate(ui::anchors(carrierLabel).left.constraintEqualTo(ui::anchors(shared_from_this()).left, 10));
    activate(ui::anchors(carrierLabel).centerY.constraintEqualTo(ui::anchors(leftSpaceView).centerY));
}

void ScenePlayerStatusBarView::layoutForDevice() {
    if (!player || !built_) return;
    statusColorView->setBackgroundColor(player->calibratedColor(statusColor));
    statusColorView->setHidden(!enableStatusColor);
    silentImageView->setHidden(!enableSilent);
    const bool mouseLook = player->appearance == mouse;
    // The mouse look's pictures stay placed once made; every other look draws its own battery and signal.
    batteryImageView->setHidden(!mouseLook);
    signalImageView->setHidden(!mouseLook);
    if (!mouseLook) batteryView->setHidden(false);

    if (device_.isIphoneX) {
        carrierLabel->setHidden(!lockScreenMode_);
        timeLabel->setHidden(lockScreenMode_);
        if (enablePhoneIcon) {
            statusIconView->setImage(
                player->calibratedImage(StatusBarAssets::image(StatusBarAssetNames::phoneGlyph, pictureScale())));
            statusIconView->setHidden(false);
            timeLabel->setHidden(true);
        } else {
            statusIconView->setHidden(true);
        }
        if (mouseLook) {
            placeMouseViews();
            for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{signalLevelView_, signalLevelParentView, batteryView}) {
                view->setHidden(true);
            }
        }
        heightLayout->setConstant(notchedBarHeight(device_));
        const ui::Font font = ui::Font::systemFont(adjustFontSize + (device_.isIphoneXMax ? 18 : 16), ui::FontWeight::Semibold);
        timeLabel->setFont(font);
        carrierLabel->setFont(font);
        std::weak_ptr<ui::Label> label = timeLabel;
        foundation::DispatchQueue::main().asyncAfter(
            2,
            foundation::guard(label, [](ui::Label& time) {
                time.setNeedsLayout();
                time.layoutIfNeeded();
            }),
            lifetime_.token());
        batteryNumberView->setHidden(true);
        return;
    }

    const bool tallPad = lookAtLeast(player->appearance, os26) && device_.isNewIPad;
    if (lockScreenMode_) {
        timeLabel->setHidden(true);
        batteryNumberView->setHidden(false);
        heightLayout->setConstant(tallPad ? 33 : 21);
        carrierLabel->setFont(ui::Font::boldSystemFont(adjustFontSize + 14));
        batteryNumberView->setFont(ui::Font::systemFont(adjustFontSize + 14));
        if (mouseLook) {
            for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{signalLevelView_, signalLevelParentView, batteryView, batteryNumberView}) {
                view->setHidden(true);
            }
            carrierLabel->setHidden(false);
            placeMouseViews();
        }
    } else {
        heightLayout->setConstant(tallPad ? 33 : device_.isNewIPad ? 23 : 20);
        carrierLabel->setFont(ui::Font::systemFont(adjustFontSize + 12));
        timeLabel->setHidden(false);
        batteryNumberView->setFont(ui::Font::systemFont(adjustFontSize + 12));
    }
    headphoneImageView->setHidden(!useHeadphone);
}

void ScenePlayerStatusBarView::updateLockIcon() {
    const auto bar = shared_from_this();
    if (!lockImageView->superview() || timeLabel->superview() != bar) {
        timeLabel->setNeedsLayout();
        return;
    }
    removePlacementConstraints(*lockImageView);
    lockImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto padlock = ui::anchors(lockImageView), time = ui::anchors(timeLabel);
    activate(padlock.centerY.constraintEqualTo(time.centerY));
    if (timeLabel->text() == padlockCentredText) {
        activate(padlock.centerX.constraintEqualTo(ui::anchors(bar).centerX));
    } else {
        activate(padlock.right.constraintEqualTo(time.left, -6));
    }
}

// --- Colours and pictures per look ---

ui::Color ScenePlayerStatusBarView::textColor() const {
    return statusBarStyle == StatusBarStyle::lightContent ? whiteModeColor : blackModeColor;
}

void ScenePlayerStatusBarView::transitionLayers(const std::vector<std::shared_ptr<ui::View>>& views) {
    for (const auto& view : views) {
        auto fade = std::make_shared<ui::Transition>();
        fade->type = ui::TransitionType::Fade;
        fade->duration = fadeDuration;
        fade->timingFunction = ui::MediaTimingFunction::easeInEaseOut();
        view->layer()->addAnimation(fade);
    }
}

void ScenePlayerStatusBarView::removeLayerAnimations(const std::shared_ptr<ui::View>& view) {
    view->layer()->removeAllAnimations();
    for (const auto& sublayer : view->layer()->sublayers()) sublayer->removeAllAnimations();
}

void ScenePlayerStatusBarView::applyNetworkPicture() {
    const QStringList candidates =
        StatusBarAssetNames::network(connectionType, statusBarStyle, player->appearance, player->wifiLevel);
    if (candidates.isEmpty()) {
        wifiView->setImage({});
        return;
    }
    ui::Image picture = StatusBarAssets::firstImage(candidates, pictureScale());
    if (connectionType == Network::wifi && device_.isIPad && !picture.isNull()) {
        picture = picture.withAlignmentRectInsets({10, 0, 10, 0});
    }
    wifiView->setImage(player->calibratedImage(picture));
}

void ScenePlayerStatusBarView::applyRightStackSpacing() {
    if (device_.isIphoneX) {
        const RightStackMetrics metrics = rightStackMetrics(device_, connectionType == Network::off);
        rightStackView->setSpacing(metrics.spacing);
        if (metrics.constant && rightCenterContraint) rightCenterContraint->setConstant(*metrics.constant);
        leftStackView->setDistribution(ui::StackViewDistribution::EqualSpacing);
        leftStackView->setSpacing(iconSpacing);
    } else {
        leftStackView->setSpacing(iconSpacing);
        rightStackView->setSpacing(iconSpacing);
    }
}

void ScenePlayerStatusBarView::updateAppearance() {
    if (!player || !built_) return;
    const Appearance look = player->appearance;
    const double scale = pictureScale();
    auto picture = [&](const QString& name) { return player->calibratedImage(StatusBarAssets::image(name, scale)); };

    statusColorView->setBackgroundColor(player->calibratedColor(statusColor));
    statusColorView->setHidden(!enableStatusColor);
    const ui::Color text = textColor();
    for (const auto& label : {timeLabel, carrierLabel, batteryNumberView}) label->setTextColor(text);
    batteryView->setFollowsLabelColor(false);
    batteryView->setColor(text);
    signalLevelView_->setColor(text);
    if (disableAnimation) {
        removeLayerAnimations(batteryView);
        removeLayerAnimations(signalLevelView_);
    }
    locationView->setHidden(locationMode_ == LocationMode::none);
    wifiView->setHidden(connectionType == Network::off);
    micIndicatorView->setHidden(!enableMicIndicator_);
    if (!player->isPreparing && !disableAnimation) transitionLayers({wifiView, batteryView, signalLevelParentView, locationView});

    if (const QString location = StatusBarAssetNames::location(statusBarStyle, locationMode_); !location.isEmpty()) {
        locationView->setImage(picture(location));
    }
    locationView->setContentMode(ui::ContentMode::ScaleAspectFit);
    lockImageView->setImage(picture(StatusBarAssetNames::padlock));
    wifiView->setContentMode(ui::ContentMode::ScaleAspectFit);
    headphoneImageView->setContentMode(ui::ContentMode::ScaleAspectFit);

    const bool light = statusBarStyle == StatusBarStyle::lightContent;
    const ui::Image headphone = StatusBarAssets::image(StatusBarAssetNames::headphone, scale);
    headphoneImageView->setImage(
        player->calibratedImage(light || headphone.isNull() ? headphone : headphone.withTintColor(ui::Color::black())));
    const ui::Image airplane = StatusBarAssets::image(StatusBarAssetNames::airplane, scale);
    airplaneImageView->setImage(airplane.isNull() ? airplane
                                                  : player->calibratedImage(airplane.withTintColor(
                                                        light ? ui::Color::whiteColor() : ui::Color::black())));
    silentImageView->setImage(picture(StatusBarAssetNames::silent(statusBarStyle)));

    if (look == mouse) {
        wifiView->setImage(picture(StatusBarAssetNames::mouseSignal(signalLevelView_->level)));
        signalImageView->setImage(picture(StatusBarAssetNames::mouseWifi));
        batteryImageView->setImage(picture(StatusBarAssetNames::mouseBattery(batteryView->percentage())));
    } else {
        applyNetworkPicture();
    }
    applyRightStackSpacing();
    updateIndicators();
    if (followsScrollEdge_) applyScrollEdgeColours();
    if (disableAnimation) {
        removeLayerAnimations(rightStackView);
        rightStackView->setNeedsLayout();
        rightStackView->layoutIfNeeded();
    }
}

void ScenePlayerStatusBarView::updateIndicators() {
    const auto& signal = signalLevelView_;
    if (signal->level > 0) {
        sosView->setHidden(true);
        signal->setHidden(false);
    } else if (player) {
        const Appearance look = player->appearance;
        const bool legacy = device_.isIphoneNormal();
        const double scale = pictureScale();
        std::weak_ptr<ScenePlayerStatusBarView> weak = std::static_pointer_cast<ScenePlayerStatusBarView>(shared_from_this());
        auto showNoService = foundation::guard(weak, [look, legacy, scale](ScenePlayerStatusBarView& bar) {
            if (!bar.player) return;
            if (legacy) {
                bar.sosView->setImage(bar.player->calibratedImage(
                    StatusBarAssets::image(StatusBarAssetNames::signalNoService(bar.statusBarStyle), scale)));
            } else if (auto pictured = std::dynamic_pointer_cast<ScenePlayerStatusSignalOS15View>(bar.signalLevelView_)) {
                pictured->imageView()->setImage(bar.player->calibratedImage(
                    StatusBarAssets::image(StatusBarAssetNames::signalSos(look, bar.statusBarStyle), scale)));
            }
        });
        if (disableAnimation) {
            showNoService();
        } else {
            ui::View::transition(shared_from_this(), noServiceDissolveDuration, ui::AnimationOptionTransitionCrossDissolve,
                                 showNoService);
        }
        sosView->setHidden(false);
        signal->setHidden(legacy);
    }
    if (!enableAirplane && !enableSignal) {
        signalLevelParentView->setHidden(true);
    } else {
        signalLevelParentView->setHidden(enableMicIndicator_ || enableDynamicIslandMode2);
    }
    // The mouse look's network view carries the signal; its Wi-Fi picture stands where the bars would.
    if (player && player->appearance == mouse) {
        signal->setHidden(true);
        signalLevelParentView->setHidden(true);
    }
}

}  // namespace velkaro
