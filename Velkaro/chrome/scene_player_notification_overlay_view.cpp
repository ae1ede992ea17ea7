#include "Velkaro/chrome/scene_player_notification_overlay_view.h"

#include "Velkaro/chrome/chrome_assets.h"
#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/chrome/view_pinning.h"
#include "Velkaro/cues/device_family.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/values/device.h"

#include <QImage>

#include <cmath>

namespace velkaro {

namespace {

using LC = ui::LayoutConstraint;

ui::LayoutConstraintPtr at(ui::LayoutConstraintPtr constraint, float priority) {
    constraint->setPriority(priority);
    return constraint;
}

// Each backslash-n pair of a setting's text is a line break.
QString withLineBreaks(QString text) { return text.replace(QStringLiteral("\\n"), QStringLiteral("\n")); }

ui::Image squareCropped(const QImage& image) {
    if (image.isNull()) return {};
    const int side = std::min(image.width(), image.height());
    return ui::Image(image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side));
}

// The springs of the clock-anchored motion: mass 1, each lasting its own settling time, filled backwards.
std::shared_ptr<ui::SpringAnimation> spring(const QString& keyPath, double stiffness, double damping, double velocity,
                                            double from, double to, double delay) {
    auto animation = std::make_shared<ui::SpringAnimation>(keyPath);
    animation->stiffness = stiffness;
    animation->damping = damping;
    animation->initialVelocity = velocity;
    animation->fromValue = from;
    animation->toValue = to;
    animation->duration = animation->settlingDuration();
    animation->fillMode = ui::FillMode::Backwards;
    if (delay > 0) animation->beginTime = foundation::Clock::shared().now() + delay;
    return animation;
}

std::shared_ptr<ui::BasicAnimation> basic(const QString& keyPath, double from, double to, double duration, double delay) {
    auto animation = std::make_shared<ui::BasicAnimation>(keyPath);
    animation->fromValue = from;
    animation->toValue = to;
    animation->duration = duration;
    animation->fillMode = ui::FillMode::Backwards;
    if (delay > 0) animation->beginTime = foundation::Clock::shared().now() + delay;
    return animation;
}

// The text areas blur while they grow in or shrink away.
void blurTextArea(const std::shared_ptr<ui::View>& area, double from, double to, double duration, double delay) {
    const auto layer = area->layer();
    layer->setGaussianBlurRadius(to);
    auto blur = basic(QStringLiteral("filters.gaussianBlur.inputRadius"), from, to, duration, delay);
    if (to == 0) {
        std::weak_ptr<ui::Layer> weak = layer;
        blur->completion = [weak](bool) {
            if (const auto blurred = weak.lock()) blurred->setGaussianBlurRadius(0);
        };
    }
    layer->addAnimation(blur, QStringLiteral("dynamicIslandChargingBlur"));
}

const QString grabberWhite = QStringLiteral("notification_overlay_grabber_white_os27");
const QString grabberBlack = QStringLiteral("notification_overlay_grabber_black_os27");

}  // namespace

ScenePlayerNotificationOverlayView::ScenePlayerNotificationOverlayView(std::weak_ptr<ScenePlayer> player)
    : attachmentView(ui::make<ui::ImageView>()),
      iconImageView(ui::make<ui::ImageView>()),
      iconSubImageView(ui::make<ui::ImageView>()),
      timeLabel(ui::make<ui::Label>()),
      titleLabel(ui::make<ui::Label>()),
      senderLabel(ui::make<ui::Label>()),
      contentLabel(ui::make<ui::Label>()),
      blurEffectView(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light))),
      titleAreaView(ui::make<ui::View>()),
      contentAreaView(ui::make<ui::View>()),
      timeAreaView(ui::make<ui::View>()),
      whiteArea(ui::make<ui::View>()),
      player_{std::move(player)} {}

void ScenePlayerNotificationOverlayView::setUp() { ui::View::setUp(); }

ScenePlayerNotificationOverlayView::LookGroup ScenePlayerNotificationOverlayView::group() const {
    return player_.tests().os15AndLater() ? LookGroup::card : LookGroup::classic;
}

void ScenePlayerNotificationOverlayView::show(const OverlaySettings& settings) {
    setupViews();
    attachToSuperview();
    configure(settings);
    layoutParent();
    show();
}

void ScenePlayerNotificationOverlayView::setupViews() {
    if (isSetUp_) return;
    isSetUp_ = true;
    const auto self = shared_from_this();
    layer()->setShadowColor(ui::Color::black());
    layer()->setShadowOpacity(0.1);
    layer()->setShadowOffset({0, 0});
    layer()->setShadowRadius(20);

    std::weak_ptr<ScenePlayerNotificationOverlayView> weak =
        std::static_pointer_cast<ScenePlayerNotificationOverlayView>(self);
    panGesture_ = std::make_shared<ui::PanGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
        const auto banner = weak.lock();
        const auto parent = banner ? banner->superview() : nullptr;
        if (!parent) return;
        auto& pan = static_cast<ui::PanGestureRecognizer&>(recognizer);
        banner->handlePan(pan.state(), pan.translation(parent.get()).y, pan.velocity(parent.get()).y);
    });
    tapGesture_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
        const auto banner = weak.lock();
        if (banner && recognizer.state() == ui::GestureRecognizerState::Recognized) banner->dismissByTap();
    });
    addGestureRecognizer(panGesture_);
    addGestureRecognizer(tapGesture_);

    addSubview(blurEffectView);
    blurEffectView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto own = ui::anchors(self), blur = ui::anchors(blurEffectView);
    LC::activate({blur.left.constraintEqualTo(own.left, 8), blur.right.constraintEqualTo(own.right, -8),
                  blur.top.constraintEqualTo(own.top), blur.bottom.constraintEqualTo(own.bottom)});
    const auto& content = blurEffectView->contentView();
    content->addSubview(whiteArea);
    content->setBackgroundColor(ui::Color::white(1, 0.5));
    whiteArea->setBackgroundColor(ui::Color::white(1, 0.2));
    pinLeftRightTopToSuperview(whiteArea);
    LC::activate({ui::anchors(whiteArea).height.constraintEqualToConstant(40)});
    blurEffectView->setClipsToBounds(true);

    const LookTests tests = player_.tests();
    if (tests.os27AndLater() && !player_.isDarkMode()) setupPlate();
    if (group() == LookGroup::classic) setupClassicViews();
    else setupCardViews();
}

void ScenePlayerNotificationOverlayView::setupPlate() {
    const ui::Image plate = ChromeAssets::image(QStringLiteral("notification_overlay_plate_os27"));
    plateView = ui::make<ui::ImageView>();
    if (!plate.isNull()) plateView->setImage(plate.resizable({24, 28, 34, 28}, ui::ImageResizingMode::Tile));
    insertSubviewAbove(plateView, blurEffectView);
    plateView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto image = ui::anchors(plateView), blur = ui::anchors(blurEffectView);
    LC::activate({image.left.constraintEqualTo(blur.left, -4), image.right.constraintEqualTo(blur.right, 4),
                  image.top.constraintEqualTo(blur.top, -1), image.bottom.constraintEqualTo(blur.bottom, 11)});
}

void ScenePlayerNotificationOverlayView::setupClassicViews() {
    const auto self = shared_from_this();
    for (const auto& view : {titleAreaView, contentAreaView, std::static_pointer_cast<ui::View>(attachmentView)}) {
        addSubview(view);
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    blurEffectView->layer()->setCornerRadius(12);
    blurEffectView->setCornerConfiguration(ui::CornerConfiguration::fixed(12));
    attachmentView->setContentMode(ui::ContentMode::ScaleAspectFit);
    attachmentView->setBackgroundColor(ui::Color::clear());
    attachmentView->setClipsToBounds(true);
    attachmentView->layer()->setCornerRadius(4);

    const auto own = ui::anchors(self), title = ui::anchors(titleAreaView), area = ui::anchors(contentAreaView),
               attachment = ui::anchors(attachmentView);
    attachmentWidthConstraint = attachment.width.constraintEqualToConstant(0);
    attachmentHeightConstraint = attachment.height.constraintEqualToConstant(0);
    LC::activate({
        title.height.constraintEqualTo(ui::anchors(whiteArea).height), title.left.constraintEqualTo(own.left, 8),
        title.right.constraintEqualTo(own.right, -8), title.top.constraintEqualTo(own.top, 8),
        attachment.right.constraintEqualTo(own.right, -20), attachment.centerY.constraintEqualTo(area.centerY),
        attachmentWidthConstraint, attachmentHeightConstraint,
        area.left.constraintEqualTo(own.left, 8), area.right.constraintEqualTo(attachment.left, 4),
        area.bottom.constraintEqualTo(own.bottom), area.top.constraintEqualTo(title.bottom),
    });
    for (const auto& view : {std::static_pointer_cast<ui::View>(iconImageView), std::static_pointer_cast<ui::View>(timeLabel),
                             std::static_pointer_cast<ui::View>(titleLabel)}) {
        titleAreaView->addSubview(view);
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    for (const auto& label : {senderLabel, contentLabel}) {
        contentAreaView->addSubview(label);
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        label->setNumberOfLines(0);
        label->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    }
    titleLabel->setNumberOfLines(0);
    const auto icon = ui::anchors(iconImageView), titleText = ui::anchors(titleLabel), time = ui::anchors(timeLabel),
               sender = ui::anchors(senderLabel), message = ui::anchors(contentLabel);
    LC::activate({
        icon.centerY.constraintEqualTo(title.centerY), icon.left.constraintEqualTo(title.left, 8),
        icon.width.constraintEqualToConstant(28), icon.height.constraintEqualToConstant(28),
        titleText.centerY.constraintEqualTo(title.centerY), titleText.left.constraintEqualTo(icon.right, 10),
        time.centerY.constraintEqualTo(title.centerY), time.right.constraintEqualTo(title.right, -8),
        sender.top.constraintEqualTo(area.top), sender.left.constraintEqualTo(area.left, 12),
        sender.right.constraintEqualTo(area.right),
        message.left.constraintEqualTo(area.left, 12), message.right.constraintEqualTo(area.right),
        message.top.constraintEqualTo(sender.bottom), message.bottom.constraintEqualTo(area.bottom, -8),
    });
}

void ScenePlayerNotificationOverlayView::setupCardViews() {
    const auto self = shared_from_this();
    const LookTests tests = player_.tests();
    addSubview(contentAreaView);
    contentAreaView->setTranslatesAutoresizingMaskIntoConstraints(false);
    blurEffectView->layer()->setCornerRadius(24);
    blurEffectView->setCornerConfiguration(ui::CornerConfiguration::fixed(24));
    attachmentView->setContentMode(ui::ContentMode::ScaleAspectFit);
    attachmentView->setClipsToBounds(true);
    attachmentView->layer()->setCornerRadius(4);
    iconImageView->setContentMode(ui::ContentMode::ScaleAspectFill);

    const auto textStack = ui::make<ui::View>();
    contentAreaView->addSubview(iconImageView);
    textStack->addSubview(senderLabel);
    textStack->addSubview(contentLabel);
    contentAreaView->addSubview(textStack);
    timeAreaView->addSubview(timeLabel);
    timeAreaView->addSubview(attachmentView);
    addSubview(timeAreaView);
    for (const auto& view : {std::static_pointer_cast<ui::View>(iconImageView), textStack, timeAreaView,
                             std::static_pointer_cast<ui::View>(attachmentView)}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    const double inset = tests.os26AndLater() ? 12 : 6;
    const auto own = ui::anchors(self), area = ui::anchors(contentAreaView), timeArea = ui::anchors(timeAreaView),
               attachment = ui::anchors(attachmentView), blur = ui::anchors(blurEffectView);
    // The yellow shows behind a picture that does not fill its box.
    attachmentView->setBackgroundColor(ui::Color(1, 0.8, 0));
    attachmentHeightConstraint = attachment.height.constraintEqualToConstant(32);
    attachmentWidthConstraint = attachment.width.constraintEqualToConstant(32);
    LC::activate({
        area.left.constraintEqualTo(own.left, 8), area.right.constraintEqualTo(timeArea.left, 4),
        area.top.constraintEqualTo(own.top, inset), area.bottom.constraintEqualTo(own.bottom, -inset),
        timeArea.top.constraintEqualTo(own.top, 15), timeArea.centerY.constraintEqualTo(own.centerY),
        timeArea.right.constraintEqualTo(own.right, -26),
    });
    pinLeftRightTopToSuperview(timeLabel);
    // The time column is as wide as its text; the message takes the rest.
    ui::setContentHuggingPriority(*timeLabel, 760, ui::LayoutAxis::Horizontal);
    ui::setContentCompressionResistancePriority(*timeLabel, 1000, ui::LayoutAxis::Horizontal);
    LC::activate({
        ui::anchors(timeLabel).bottom.constraintLessThanOrEqualTo(attachment.top, -4),
        attachment.bottom.constraintEqualTo(timeArea.bottom), attachment.right.constraintEqualTo(timeArea.right),
        attachment.left.constraintGreaterThanOrEqualTo(timeArea.left), attachmentHeightConstraint, attachmentWidthConstraint,
    });
    contentAreaView->addSubview(iconSubImageView);
    iconSubImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto icon = ui::anchors(iconImageView), stack = ui::anchors(textStack), badge = ui::anchors(iconSubImageView);
    LC::activate({
        icon.centerY.constraintEqualTo(stack.centerY), icon.left.constraintEqualTo(area.left, 14),
        // Required, not preferred: the text stack's labels, not the icon, take the spare width.
        at(icon.top.constraintEqualTo(blur.top, 14), 500), icon.height.constraintEqualToConstant(38),
        icon.width.constraintEqualToConstant(38),
        badge.centerY.constraintEqualTo(icon.bottom, -6), badge.centerX.constraintEqualTo(icon.right, -6),
        badge.width.constraintEqualToConstant(16), badge.height.constraintEqualToConstant(16),
        stack.top.constraintGreaterThanOrEqualTo(area.top), stack.bottom.constraintLessThanOrEqualTo(area.bottom),
        stack.left.constraintEqualTo(icon.right, 10), stack.right.constraintEqualTo(area.right),
        stack.centerY.constraintEqualTo(blur.centerY),
    });
    iconImageView->layer()->setCornerRadius(tests.os16AndLater() ? 4 : 20);
    iconImageView->setClipsToBounds(true);
    pinLeftRightTopToSuperview(senderLabel);
    pinLeftRightBottomToSuperview(contentLabel);
    LC::activate({ui::anchors(senderLabel).bottom.constraintEqualTo(ui::anchors(contentLabel).top, -2)});
    for (const auto& label : {senderLabel, contentLabel}) {
        label->setNumberOfLines(0);
        label->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    }
}

bool ScenePlayerNotificationOverlayView::isLandscape() const {
    if (const auto root = player_.root()) {
        const auto orientation = root->forceOrientation();
        if (orientation == ForceOrientation::landscapeLeft || orientation == ForceOrientation::landscapeRight) return true;
    }
    const ui::Size screen = ui::Device::current().screenSize();
    return screen.width > screen.height;
}

void ScenePlayerNotificationOverlayView::attachToSuperview() {
    const auto parent = superview();
    if (!parent || topSpaceConstraint) return;
    const LookTests tests = player_.tests();
    usesOS27Motion = tests.os27AndLater() && !DeviceFamily().isIPad() && !isLandscape() && player_.root() != nullptr;
    const OverlayEdges edges = pinOverlayToSafeArea(shared_from_this(), tests.os16AndLater() ? 75 : 115, -230);
    topSpaceConstraint = edges.top;
    leftSpaceConstraint = edges.left;
    rightSpaceConstraint = edges.right;
}

ui::Image ScenePlayerNotificationOverlayView::iconFor(const NotificationSettings& settings, const QString& sender) {
    const auto custom = settings.customIcon.as<ImageFileSetting>();
    // Scenes carry "Message" (what the authoring side offers); data-file lines may say "Messages".
    const QString chosen = settings.iconType.text();
    const QString value = chosen == QLatin1String("Message") ? QStringLiteral("Messages") : chosen;
    const auto asset = [this](const QString& name) { return player_.calibrated(ChromeAssets::image(name)); };
    const auto initials = [this, &sender] { return player_.initialsPicture(sender); };
    iconSubImageView->setImage({});
    if (value == QLatin1String("Custom")) return custom ? ui::Image(custom->loadImage()) : ui::Image();
    const bool card = group() == LookGroup::card;
    if (value == QLatin1String("Phone") && card) {
        iconSubImageView->setImage(asset(QStringLiteral("Phone")));
        const ui::Image icon = custom ? squareCropped(custom->loadImage()) : ui::Image();
        return icon.isNull() ? initials() : icon;
    }
    if (value == QLatin1String("Messages") && card) {
        iconSubImageView->setImage(asset(QStringLiteral("Messages")));
        const ui::Image icon = custom && custom->isResolved() ? ui::Image(QImage(custom->path)) : ui::Image();
        return icon.isNull() ? initials() : icon;
    }
    if (value == QLatin1String("Messages")) return asset(QStringLiteral("Messages"));
    return asset(QStringLiteral("Phone"));
}

void ScenePlayerNotificationOverlayView::configure(const OverlaySettings& settings) {
    const LookTests tests = player_.tests();
    const bool dark = player_.isDarkMode();
    const auto owner = player_.get();
    const auto& content = blurEffectView->contentView();
    if (dark) content->setBackgroundColor(ui::Color::clear());
    else if (!tests.os26AndLater()) content->setBackgroundColor(ui::Color::white(1, 0.5));
    applyPlayerBlurStyle(*blurEffectView, player_.look(), dark);
    if (ui::Device::current().isSystemVersionAtLeast(26) && tests.os26AndLater()) {
        blurEffectView->setCornerConfiguration(ui::CornerConfiguration::capsuleShape(tests.os27AndLater() ? 24 : 20));
    }

    const NotificationSettings notification = notificationSettingsTable().read(settings);
    const NotificationOverlayCue::Settings banner = NotificationOverlayCue::settingsTable().read(settings);
    const QString message = withLineBreaks(notification.message.text());
    const QString appName = notification.appName.text();
    const QString when = notification.when.text();
    const double whenSize = banner.whenFontSize.number();
    const double messageSize = notification.messageFontSize.number();
    const double appNameSize = notification.appNameFontSize.number();
    const double senderSize = notification.senderFontSize.number();
    const QString sender = withLineBreaks(notification.senderName.text());
    iconImageView->setImage(iconFor(notification, sender));
    if (const auto& vibrate = banner.vibrate) {
        if (vibrate.text() == QLatin1String("Continuously")) isRnningVibrationTimer = true;
        if (vibrate.text() == QLatin1String("Once") || vibrate.text() == QLatin1String("Continuously")) startVibration();
    }
    if (banner.timeToStay) autoHideTime = banner.timeToStay.number();
    if (banner.onDismiss) ignoreAction = banner.onDismiss.text() != QLatin1String("Next Cue");

    if (attachmentWidthConstraint) attachmentWidthConstraint->setConstant(0);
    const auto attachment = notification.attachmentImage.as<ImageFileSetting>();
    const QImage picture = attachment ? attachment->loadImage() : QImage();
    attachmentView->setImage(picture.isNull() ? ui::Image() : ui::Image(picture));
    for (const auto& constraint : {attachmentWidthConstraint, attachmentHeightConstraint}) {
        if (constraint) constraint->setConstant(picture.isNull() ? 0 : 33);
    }
    whiteArea->setHidden(player_.look() != Appearance::os9);

    contentLabel->setText(message);
    contentLabel->setFont(ui::Font::systemFont(messageSize));
    timeLabel->setText(when);
    timeLabel->setTextAlignment(ui::TextAlignment::Right);
    timeLabel->setFont(ui::Font::systemFont(whenSize, ui::FontWeight::Light));
    titleLabel->setText(appName);
    titleLabel->setFont(ui::Font::systemFont(appNameSize, ui::FontWeight::Light));
    senderLabel->setText(sender);
    senderLabel->setFont(ui::Font::systemFont(senderSize, ui::FontWeight::Semibold));
    for (const auto& label : {titleLabel, contentLabel, senderLabel}) label->setTextColor(ui::Color::black());
    const ui::Color timeColour = group() == LookGroup::classic ? ui::Color::white(2.0 / 3)
                                 : dark                       ? ui::Color::white(160 / 255.0, 0.8)
                                                              : ui::Color::white(1.0 / 3);
    timeLabel->setTextColor(owner ? owner->calibratedColor(timeColour, 1.0) : timeColour);
    iconImageView->setClipsToBounds(true);

    layoutIfNeeded();
    if (topSpaceConstraint) topSpaceConstraint->setConstant(-2 * bounds().height());
}

double ScenePlayerNotificationOverlayView::visibleTopOffset() const {
    if (!isVisible) {
        const double height = frame().height();
        return height == 0 ? -345 : -3 * height;
    }
    const DeviceFamily device;
    double offset = 0;
    if (device.isIphoneX()) offset = -12;
    if (device.isIphone13()) offset = -15;
    if (device.hasDynamicIsland()) offset = -10;
    if (player_.tests().os26AndLater()) offset = -4;
    if (isLandscape()) offset = 0;
    const auto parent = superview();
    if (usesOS27Motion && parent) {
        if (const auto anchor = statusBarClockAnchor(*parent)) return anchor->y + 9.17 - parent->safeAreaInsets().top;
    }
    return offset;
}

void ScenePlayerNotificationOverlayView::layoutSubviews() {
    ui::View::layoutSubviews();
    if (!leftSpaceConstraint) return;
    applyOverlaySideInset(leftSpaceConstraint, rightSpaceConstraint, superview().get());
    // A drag owns the offset until it is released.
    if (isVisible && !isDragged_) topSpaceConstraint->setConstant(visibleTopOffset());
}

void ScenePlayerNotificationOverlayView::layoutParent() {
    if (const auto parent = superview()) parent->layoutIfNeeded();
}

void ScenePlayerNotificationOverlayView::moveToVisibleTop() {
    if (!topSpaceConstraint) return;
    topSpaceConstraint->setConstant(visibleTopOffset());
    layoutParent();
}

void ScenePlayerNotificationOverlayView::moveAboveScreen() {
    if (!topSpaceConstraint) return;
    const double height = frame().height();
    topSpaceConstraint->setConstant(height == 0 ? -345 : -3 * height);
    layoutParent();
}

void ScenePlayerNotificationOverlayView::springToFullSize() {
    std::weak_ptr<ui::View> weak = shared_from_this();
    ui::View::animateWithSpring(1.0, 0, 0.6, 0.3, 0, [weak] {
        if (const auto self = weak.lock()) self->setTransform(ui::AffineTransform::identity());
    });
}

void ScenePlayerNotificationOverlayView::show() {
    if (isVisible) return;
    setHidden(false);
    isVisible = true;
    if (hideTimer) hideTimer->invalidate();
    std::weak_ptr<ScenePlayerNotificationOverlayView> weak =
        std::static_pointer_cast<ScenePlayerNotificationOverlayView>(shared_from_this());
    hideTimer = foundation::Clock::shared().schedule(
        autoHideTime, [weak] {
            if (const auto self = weak.lock()) self->hide(false);
        },
        lifetime_.token());
    const auto moveIn = [weak] {
        if (const auto self = weak.lock()) self->moveToVisibleTop();
    };
    if (usesOS27Motion) {
        if (!os27Arrived) {
            os27Arrived = true;
            playClockArrival();
        } else {
            ui::View::animateWithSpring(0.6, 0, 0.8, 0, 0, moveIn);
        }
        return;
    }
    if (player_.tests().os26AndLater()) {
        setTransform(ui::AffineTransform::scale(0.66, 0.9));
        ui::View::animateWithSpring(1.0, 0, 0.6, 0.3, 0, moveIn);
        foundation::DispatchQueue::main().asyncAfter(
            0.1, [weak] {
                if (const auto self = weak.lock()) self->springToFullSize();
            },
            lifetime_.token());
    } else {
        ui::View::animate(hideDuration, moveIn, [](bool) {});
    }
}

void ScenePlayerNotificationOverlayView::hide(bool skip) {
    if (!isVisible) return;
    isRnningVibrationTimer = false;
    if (vibrationCheckTimer) vibrationCheckTimer->invalidate();
    vibrationCheckTimer.reset();
    isVisible = false;
    if (hideTimer) hideTimer->invalidate();
    hideTimer.reset();
    std::weak_ptr<ScenePlayerNotificationOverlayView> weak =
        std::static_pointer_cast<ScenePlayerNotificationOverlayView>(shared_from_this());
    const auto finish = [weak, skip] {
        if (const auto self = weak.lock()) self->finishHiding(skip);
    };
    if (usesOS27Motion) {
        playClockDeparture();
        foundation::DispatchQueue::main().asyncAfter(hideDuration, finish, lifetime_.token());
        return;
    }
    ui::View::animate(
        hideDuration,
        [weak] {
            if (const auto self = weak.lock()) self->moveAboveScreen();
        },
        [finish](bool) { finish(); });
}

void ScenePlayerNotificationOverlayView::reportEnd(bool skip) {
    if (!didEndAction) return;
    // Cleared before the call: the end is reported once, whatever the action does.
    const auto action = std::move(didEndAction);
    didEndAction = nullptr;
    action(skip);
}

void ScenePlayerNotificationOverlayView::finishHiding(bool skip) {
    if (didHideAction) didHideAction();
    setHidden(true);
    didHideAction = nullptr;
    reportEnd(skip || ignoreAction);
}

void ScenePlayerNotificationOverlayView::dismissByTap() {
    didHideAction = nullptr;
    hide(false);
    reportEnd(ignoreAction);
}

void ScenePlayerNotificationOverlayView::handlePan(ui::GestureRecognizerState state, double translationY, double velocityY) {
    if (!isVisible || !superview() || !topSpaceConstraint) return;
    switch (state) {
    case ui::GestureRecognizerState::Began:
        isDragged_ = true;
        if (hideTimer) hideTimer->invalidate();
        hideTimer.reset();
        break;
    case ui::GestureRecognizerState::Changed:
        topSpaceConstraint->setConstant(translationY > 0 ? translationY / 3 : translationY);
        layoutParent();
        break;
    case ui::GestureRecognizerState::Ended:
        isDragged_ = false;
        if (velocityY < 0) {
            hide(false);
        } else {
            isVisible = false;
            show();
        }
        break;
    default:
        break;
    }
}

void ScenePlayerNotificationOverlayView::startVibration() {
    std::weak_ptr<ScenePlayerNotificationOverlayView> weak =
        std::static_pointer_cast<ScenePlayerNotificationOverlayView>(shared_from_this());
    foundation::DispatchQueue::main().asyncAfter(
        0, [weak] {
            if (const auto self = weak.lock()) self->vibrateOnce();
        },
        lifetime_.token());
}

void ScenePlayerNotificationOverlayView::vibrateOnce() {
    if (const auto& vibrate = ScenePlayerViewController::vibrate()) vibrate();
    if (!isRnningVibrationTimer) return;
    if (vibrationCheckTimer) vibrationCheckTimer->invalidate();
    vibrationCheckTimer = foundation::Clock::shared().schedule(
        1.0, [] {
            if (const auto& vibrate = ScenePlayerViewController::vibrate()) vibrate();
        },
        lifetime_.token(), 1.0);
}

std::optional<ui::Point> ScenePlayerNotificationOverlayView::statusBarClockAnchor(const ui::View& view) const {
    const auto bar = player_.rootStatusBar();
    if (!bar) return std::nullopt;
    std::shared_ptr<ui::View> reference = bar->timeLabel;
    if (bar->timeLabel->isHidden() || bar->timeLabel->bounds().width() == 0) reference = bar->leftStackView;
    const ui::Font font = bar->timeLabel->font();
    const ui::Rect rect = reference->convertRect(reference->bounds(), &view);
    return ui::Point{rect.x() + rect.width() / 2,
                     rect.y() + rect.height() / 2 - 0.5 * font.lineHeight() + font.ascender() + 9.83};
}

QString ScenePlayerNotificationOverlayView::grabberImageName(ui::Point point, bool fromText) const {
    const auto bar = player_.rootStatusBar();
    if (!bar) return grabberBlack;
    ui::Color colour = bar->timeLabel->textColor();
    const auto parent = bar->superview();
    double r = 0, g = 0, b = 0;
    if (fromText || bar->visible() || !parent) {
        const QColor resolved = colour.resolved(bar->traitCollection()).toQt();
        r = resolved.redF(), g = resolved.greenF(), b = resolved.blueF();
    } else {
        // What lies under the clock, inverted: a dark screen gets the white pill.
        const auto screen = player_.root() ? player_.root()->viewIfLoaded() : parent;
        const QImage rendered = ui::OffscreenHost(screen).render();
        const double scale = rendered.width() / std::max(1.0, screen->bounds().width());
        const ui::Point inScreen = parent->convertPoint(point, screen.get());
        const QPoint pixel(std::clamp(static_cast<int>(inScreen.x * scale), 0, rendered.width() - 1),
                           std::clamp(static_cast<int>(inScreen.y * scale), 0, rendered.height() - 1));
        const QColor under = rendered.pixelColor(pixel);
        r = 1 - under.redF(), g = 1 - under.greenF(), b = 1 - under.blueF();
    }
    return 0.299 * r + 0.587 * g + 0.114 * b > 0.5 ? grabberWhite : grabberBlack;
}

void ScenePlayerNotificationOverlayView::playClockArrival() {
    const auto parent = superview();
    const auto anchor = parent ? statusBarClockAnchor(*parent) : std::nullopt;
    if (!anchor) return;
    for (const auto& subview : std::vector(parent->subviews())) {
        if (std::dynamic_pointer_cast<NotificationOverlayGrabberView>(subview)) subview->removeFromSuperview();
    }
    moveToVisibleTop();
    const ui::Point middle = center();
    const double dy = anchor->y + 3.17 - middle.y, dx = anchor->x - middle.x;
    const auto bannerLayer = layer();
    bannerLayer->addAnimation(spring(QStringLiteral("transform.scale"), 129.5044, 16.93344, 0, 0.111, 1.0, 0.108),
                              QStringLiteral("os27.transform.scale"));
    bannerLayer->addAnimation(spring(QStringLiteral("transform.translation.x"), 129.5044, 16.93344, 0, dx, 0, 0.108),
                              QStringLiteral("os27.transform.translation.x"));
    bannerLayer->addAnimation(spring(QStringLiteral("transform.translation.y"), 124.9924, 13.72904,
                                     dy == 0 ? 0 : 539 / std::abs(dy), dy, 0, 0),
                              QStringLiteral("os27.transform.translation.y"));
    for (const auto& area : {contentAreaView, timeAreaView}) blurTextArea(area, 1.5, 0, 0.3, 0.108);
}

void ScenePlayerNotificationOverlayView::playClockDeparture() {
    const auto parent = superview();
    const auto anchor = parent ? statusBarClockAnchor(*parent) : std::nullopt;
    const auto outer = parent ? parent->superview() : nullptr;
    const QString name = anchor ? grabberImageName(outer ? parent->convertPoint(*anchor, outer.get()) : *anchor, false) : QString();
    const ui::Image grabber = player_.calibrated(ChromeAssets::image(name));
    if (!anchor || grabber.isNull()) {
        setHidden(true);
        return;
    }
    const auto bannerLayer = layer();
    const auto shown = bannerLayer->presentationLayer();
    const ui::Transform3D current = (shown ? shown : bannerLayer)->transform();
    const double sx0 = current.m11, sy0 = current.m22, tx0 = current.m41, ty0 = current.m42;
    bannerLayer->removeAllAnimations();

    const double w = bounds().width() - 16, h = bounds().height();
    const ui::Point middle = center();
    const double dx = anchor->x - middle.x, dy = anchor->y - middle.y;
    const double gw = grabber.size().width, gh = grabber.size().height;
    if (w <= 0 || h <= 0 || gw <= 0 || gh <= 0) {
        setHidden(true);
        return;
    }
    bannerLayer->setTransform(ui::Transform3D::scale(gw / w, gh / h).concatenating(ui::Transform3D::translation(dx, dy)));
    struct Motion {
        const char* keyPath;
        bool springB;
        double from, to, delay;
    };
    const auto play = [](const std::shared_ptr<ui::Layer>& target, std::initializer_list<Motion> motions) {
        for (const Motion& motion : motions) {
            const QString keyPath = QString::fromLatin1(motion.keyPath);
            target->addAnimation(motion.springB ? spring(keyPath, 433.8889, 50.95018, 0, motion.from, motion.to, motion.delay)
                                                : spring(keyPath, 502.6564, 45.5126, 0, motion.from, motion.to, motion.delay),
                                 QStringLiteral("os27.") + keyPath);
        }
    };
    play(bannerLayer, {{"transform.scale.x", false, sx0, gw / w, 0}, {"transform.scale.y", false, sy0, gh / h, 0},
                       {"transform.translation.x", false, tx0, dx, 0}, {"transform.translation.y", true, ty0, dy, 0.079}});
    bannerLayer->addAnimation(basic(QStringLiteral("opacity"), 1, 0, 0.06, 0.07), QStringLiteral("os27.fade"));
    bannerLayer->setOpacity(0);
    for (const auto& area : {contentAreaView, timeAreaView}) blurTextArea(area, 0, 3, 0.06, 0.07);

    const auto pill = ui::make<NotificationOverlayGrabberView>(grabber);
    pill->setFrame({{anchor->x - gw / 2, anchor->y - gh / 2}, {gw, gh}});
    parent->insertSubviewBelow(pill, shared_from_this());
    const auto pillLayer = pill->layer();
    play(pillLayer, {{"transform.scale.x", false, sx0 * w / gw, 1, 0}, {"transform.scale.y", false, sy0 * h / gh, 1, 0},
                     {"transform.translation.x", false, middle.x + tx0 - anchor->x, 0, 0},
                     {"transform.translation.y", true, middle.y + ty0 - anchor->y, 0, 0.079}});
    pillLayer->addAnimation(basic(QStringLiteral("opacity"), 0, 1, 0.05, 0.09), QStringLiteral("os27.fade"));
    pill->setAlpha(1);
    std::weak_ptr<ui::View> weakPill = pill;
    // The pill outlives the banner's end on purpose; it removes itself when it has faded.
    foundation::DispatchQueue::main().asyncAfter(1.52, [weakPill] {
        const auto lingering = weakPill.lock();
        if (!lingering) return;
        ui::View::animate(0.25, [weakPill] {
            if (const auto fading = weakPill.lock()) fading->setAlpha(0);
        }, [weakPill](bool) {
            if (const auto faded = weakPill.lock()) faded->removeFromSuperview();
        });
    });
}

}  // namespace velkaro
