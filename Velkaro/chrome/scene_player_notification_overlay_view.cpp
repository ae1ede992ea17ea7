/*
 * Drives an imitated notification banner through its life: build the views, fill the card, drop
 * in, wait or be dragged, leave, and report the end. The top constraint places the banner on each
 * path, while isVisible decides whether a showing or hiding request does anything. A timer, a tap,
 * an upward release or an outside call to hide() ends it, and reportEnd() keeps that to one
 * report. In the newest look on a phone in portrait, the banner instead grows out of the status
 * bar clock and shrinks back into a small pill there. Delayed work holds the banner weakly, so it
 * can go away at any time.
 */
#include "Velkaro/chrome/scene_player_notification_overlay_view.h"

#include "Velkaro/chrome/chrome_assets.h"
#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/uikit/view_constraints.h"
#include "Velkaro/cues/device_family.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/images/square_crop.h"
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

// Each backslash-n pair of a setting's text is a line break.
QString withLineBreaks(QString text) { return text.replace(QStringLiteral("\\n"), QStringLiteral("\n")); }

// The springs of the clock-anchored motion: mass 1, each lasting its own settling time, filled backwards.
std::shared_ptr<ui::SpringAnimation> spring(const QString& keyPath, double stiffness, double damping, double velocity,
                                            double from, double to, double delay) {
    auto animation = std::make_shared<ui::SpringAnimation>(keyPath);
    animation->stiffness = stiffness;
    animation->damping = damping;
    animation->initialVelocity = velocity;
    animation->fromValue = from;
    animation->toValue = to;
    // Read only after stiffness, damping and velocity are set, since the settling time follows
    // from them.
    animation->duration = animation->settlingDuration();
    animation->fillMode = ui::FillMode::Backwards;
    if (delay > 0) animation->beginTime = foundation::Clock::shared().now() + delay;
    return animation;
}

// The fixed-length counterpart of spring(). With a delay, the backwards fill shows the from value
// until the start; without it the layer would flash its final value first.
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
    // The layer gets its final radius before the animation is added, so the blur stays at that
    // value once the animation is over.
    layer->setGaussianBlurRadius(to);
    auto blur = basic(QStringLiteral("filters.gaussianBlur.inputRadius"), from, to, duration, delay);
    if (to == 0) {
        blur->completion = foundation::guard(layer, [](ui::Layer& blurred, bool) { blurred.setGaussianBlurRadius(0); });
    }
    layer->addAnimation(blur, QStringLiteral("dynamicIslandChargingBlur"));
}

// White goes with light clock text and black with dark text; grabberImageName() chooses between
// them.
const QString grabberWhite = QStringLiteral("notification_overlay_grabber_white_os27");
const QString grabberBlack = QStringLiteral("notification_overlay_grabber_black_os27");

}  // namespace

ScenePlayerNotificationOverlayView::ScenePlayerNotificationOverlayView(std::weak_ptr<ScenePlayer> player)
    : player_{std::move(player)} {}

void ScenePlayerNotificationOverlayView::setUp() { ui::View::setUp(); }

// The order matters: setupViews() makes the card that configure() fills, and attachToSuperview()
// makes the constraint that configure() moves above the screen. layoutParent() then settles that
// starting position, so show() has a place to animate from. The banner must already be in a
// parent, or it gets no constraints.
void ScenePlayerNotificationOverlayView::show(const OverlaySettings& settings) {
    setupViews();
    attachToSuperview();
    configure(settings);
    layoutParent();
    show();
}

void ScenePlayerNotificationOverlayView::setupViews() {
    // A second call must not add another card or a second pair of recognisers.
    if (isSetUp_) return;
    isSetUp_ = true;
    const auto self = shared_from_this();
    layer()->setShadowColor(ui::Color::black());
    layer()->setShadowOpacity(0.1);
    layer()->setShadowOffset({0, 0});
    layer()->setShadowRadius(20);

    // The banner owns its recognisers, so their handlers hold it weakly; a strong reference would
    // form a cycle and keep it alive.
    std::weak_ptr<ScenePlayerNotificationOverlayView> weak =
        std::static_pointer_cast<ScenePlayerNotificationOverlayView>(self);
    panGesture_ = std::make_shared<ui::PanGestureRecognizer>(
        foundation::guard(weak, [](ScenePlayerNotificationOverlayView& banner, ui::GestureRecognizer& recognizer) {
            const auto parent = banner.superview();
            if (!parent) return;
            auto& pan = static_cast<ui::PanGestureRecognizer&>(recognizer);
            // Translation and velocity are measured in the parent, because the banner itself moves
            // under the finger and would distort its own readings.
            banner.handlePan(pan.state(), pan.translation(parent.get()).y, pan.velocity(parent.get()).y);
        }));
    tapGesture_ = std::make_shared<ui::TapGestureRecognizer>(
        foundation::guard(weak, [](ScenePlayerNotificationOverlayView& banner, ui::GestureRecognizer& recognizer) {
            if (recognizer.state() == ui::GestureRecognizerState::Recognized) banner.dismissByTap();
        }));
    addGestureRecognizer(panGesture_);
    addGestureRecognizer(tapGesture_);

    // The card's style is fixed here from the current look and dark mode; a later change of either
    // does not restyle a banner already set up.
    card = ui::make<NotificationCardView>(player_, NotificationCardStyle::forLook(player_.look(), player_.isDarkMode()));
    addSubview(card);
    pinEdgesToSuperview(card);
}

// A forced landscape orientation of the root wins. Any other value, or no root, leaves the answer
// to the device's screen: 852 by 393 counts as landscape, and a square screen does not.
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
    // The top constraint doubles as the mark that placement is done, so the edges are pinned once.
    if (!parent || topSpaceConstraint) return;
    const Appearance look = player_.look();
    // Decided once, at placement. Show, hide and the resting offset all read this flag, so they
    // agree on the kind of motion even if the device is turned while the banner is up.
    usesOS27Motion = lookAtLeast(look, Appearance::os27) && !DeviceFamily().isIPad() && !isLandscape() && player_.root() != nullptr;
    const OverlayEdges edges = pinOverlayToSafeArea(shared_from_this(), lookAtLeast(look, Appearance::os16) ? 75 : 115, -230);
    topSpaceConstraint = edges.top;
    leftSpaceConstraint = edges.left;
    rightSpaceConstraint = edges.right;
}

// Picks the picture by icon type and card layout. Only cards with the icon beside the text get a
// badge; there the main picture is the custom icon or, failing that, the sender's initials. The
// sender must therefore already be in content when this is called.
void ScenePlayerNotificationOverlayView::chooseIcon(const NotificationSettings& settings, NotificationCardContent& content) const {
    const auto custom = settings.customIcon.as<ImageFileSetting>();
    // Scenes carry "Message" (what the authoring side offers); data-file lines may say "Messages".
    const QString chosen = settings.iconType.text();
    const QString value = chosen == QLatin1String("Message") ? QStringLiteral("Messages") : chosen;
    const auto asset = [this](const QString& name) { return player_.calibrated(ChromeAssets::image(name)); };
    const auto initials = [this, &content] { return player_.initialsPicture(content.sender); };
    content.badge = {};
    if (value == QLatin1String("Custom")) {
        // A custom type without a custom image leaves the icon empty; no initials or stock picture
        // step in.
        content.icon = custom ? ui::Image(custom->loadImage()) : ui::Image();
        return;
    }
    const bool beside = card->style().layout == NotificationCardStyle::Layout::iconBeside;
    if (value == QLatin1String("Phone") && beside) {
        content.badge = asset(QStringLiteral("Phone"));
        // The phone picture is cropped to a square, so 300 by 200 becomes 200 by 200. The crop can
        // be null when the image fails to load, and then the initials are used.
        const ui::Image icon = custom ? ui::squareCropped(ui::Image(custom->loadImage())) : ui::Image();
        content.icon = icon.isNull() ? initials() : icon;
        return;
    }
    if (value == QLatin1String("Messages") && beside) {
        content.badge = asset(QStringLiteral("Messages"));
        // Unlike the phone case, the picture is read straight from the path of a resolved setting
        // and is not cropped.
        const ui::Image icon = custom && custom->isResolved() ? ui::Image(QImage(custom->path)) : ui::Image();
        content.icon = icon.isNull() ? initials() : icon;
        return;
    }
    // Reached by the layouts without a badge and by unknown types; whatever is not a message type
    // shows the phone picture.
    content.icon = asset(value == QLatin1String("Messages") ? QStringLiteral("Messages") : QStringLiteral("Phone"));
}

// Copies the settings that are present over the defaults of the card's content and of the banner's
// own fields. An absent setting leaves its default alone, which is why each read is tested first.
void ScenePlayerNotificationOverlayView::configure(const OverlaySettings& settings) {
    NotificationCardContent content;
    const NotificationSettings notification = notificationSettingsTable().read(settings);
    const NotificationOverlayCue::Settings banner = NotificationOverlayCue::settingsTable().read(settings);
    const auto textOf = [](const SettingRead& setting, QString& into) {
        if (setting) into = setting.text();
    };
    const auto numberOf = [](const SettingRead& setting, double& into) {
        if (setting) into = setting.number();
    };
    textOf(notification.message, content.message);
    content.message = withLineBreaks(content.message);
    textOf(notification.appName, content.appName);
    textOf(notification.when, content.when);
    numberOf(banner.whenFontSize, content.whenSize);
    numberOf(notification.messageFontSize, content.messageSize);
    numberOf(notification.appNameFontSize, content.appNameSize);
    numberOf(notification.senderFontSize, content.senderSize);
    textOf(notification.senderName, content.sender);
    content.sender = withLineBreaks(content.sender);
    // Comes after the sender has been read, because the initials picture is drawn from it.
    chooseIcon(notification, content);
    if (const auto pattern = banner.vibrate.choice<VibratePattern>()) startVibration(*pattern);
    // Has to be known before show(), which starts the hide timer with this value.
    if (banner.timeToStay) autoHideTime = banner.timeToStay.number();
    // With the setting present, anything but the next-cue choice makes the banner's end report
    // true. With it absent, ignoreAction stays false and the end reports false.
    if (banner.onDismiss) ignoreAction = banner.onDismiss.choice<DismissAction>() != DismissAction::nextCue;
    const auto attachment = notification.attachmentImage.as<ImageFileSetting>();
    content.attachment = attachment ? attachment->loadImage() : QImage();
    card->fill(content);

    // The height depends on the texts just filled in, so layout has to run before bounds() is
    // read.
    layoutIfNeeded();
    // Twice the height puts the banner clear above its resting place: one 80 high starts at -160.
    if (topSpaceConstraint) topSpaceConstraint->setConstant(-2 * bounds().height());
}

// The constant for the top constraint. A hidden banner sits three heights up, or at -345 while it
// has no height yet. For a visible one the checks run from general to specific and the last match
// wins, so landscape overrides every device and look value.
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
    if (lookAtLeast(player_.look(), Appearance::os26)) offset = -4;
    if (isLandscape()) offset = 0;
    const auto parent = superview();
    if (usesOS27Motion && parent) {
        // The anchor is in the parent's coordinates while the constraint counts from the safe
        // area, hence the subtraction. With the anchor at 40 and a top inset of 59, the offset is
        // 40 + 9.17 - 59 = -9.83.
        if (const auto anchor = statusBarClockAnchor(*parent)) return anchor->y + 9.17 - parent->safeAreaInsets().top;
    }
    return offset;
}

void ScenePlayerNotificationOverlayView::layoutSubviews() {
    ui::View::layoutSubviews();
    // Layout can run before the banner is attached, when there are no constraints to update.
    if (!leftSpaceConstraint) return;
    applyOverlaySideInset(leftSpaceConstraint, rightSpaceConstraint, superview().get());
    // A drag owns the offset until it is released.
    if (isVisible && !isDragged_) topSpaceConstraint->setConstant(visibleTopOffset());
}

void ScenePlayerNotificationOverlayView::layoutParent() {
    if (const auto parent = superview()) parent->layoutIfNeeded();
}

// Meant to run inside an animation block as well: laying out the parent there is what turns the
// new constant into an animated frame change.
void ScenePlayerNotificationOverlayView::moveToVisibleTop() {
    if (!topSpaceConstraint) return;
    topSpaceConstraint->setConstant(visibleTopOffset());
    layoutParent();
}

// Gives the same offset as visibleTopOffset() does for a hidden banner, so a later layout pass and
// the hiding motion do not disagree.
void ScenePlayerNotificationOverlayView::moveAboveScreen() {
    if (!topSpaceConstraint) return;
    const double height = frame().height();
    topSpaceConstraint->setConstant(height == 0 ? -345 : -3 * height);
    layoutParent();
}

// Undoes the squeeze that show() applies; it touches the transform only, so it can overlap the
// spring that moves the constraint.
void ScenePlayerNotificationOverlayView::springToFullSize() {
    std::weak_ptr<ui::View> weak = shared_from_this();
    ui::View::animateWithSpring(1.0, 0, 0.6, 0.3, 0,
                                foundation::guard(weak, [](ui::View& view) { view.setTransform(ui::AffineTransform::identity()); }));
}

void ScenePlayerNotificationOverlayView::show() {
    // A banner already up keeps its running timer. To restart it, handlePan() clears isVisible
    // first.
    if (isVisible) return;
    setHidden(false);
    // Set before any motion, because visibleTopOffset() returns the off-screen value while this is
    // false.
    isVisible = true;
    if (hideTimer) hideTimer->invalidate();
    std::weak_ptr<ScenePlayerNotificationOverlayView> weak =
        std::static_pointer_cast<ScenePlayerNotificationOverlayView>(shared_from_this());
    // The time to stay counts from the start of the drop, not from its end. With the default 3
    // seconds the hide begins at 3.0 and the end is reported about 3.3 seconds after show().
    hideTimer = foundation::Clock::shared().schedule(
        autoHideTime, foundation::guard(weak, [](ScenePlayerNotificationOverlayView& banner) { banner.hide(false); }),
        lifetime_.token());
    const auto moveIn = foundation::guard(weak, [](ScenePlayerNotificationOverlayView& banner) { banner.moveToVisibleTop(); });
    if (usesOS27Motion) {
        // The growth out of the clock plays once per banner. A later show(), such as after a
        // released drag, only springs back to the resting place.
        if (!os27Arrived) {
            os27Arrived = true;
            playClockArrival();
        } else {
            ui::View::animateWithSpring(0.6, 0, 0.8, 0, 0, moveIn);
        }
        return;
    }
    if (lookAtLeast(player_.look(), Appearance::os26)) {
        // The squeezed transform is set outside the animation so that the drop begins with it; a
        // tenth of a second later a second spring restores the full size while the banner is still
        // moving.
        setTransform(ui::AffineTransform::scale(0.66, 0.9));
        ui::View::animateWithSpring(1.0, 0, 0.6, 0.3, 0, moveIn);
        foundation::DispatchQueue::main().asyncAfter(
            0.1, foundation::guard(weak, [](ScenePlayerNotificationOverlayView& banner) { banner.springToFullSize(); }),
            lifetime_.token());
    } else {
        ui::View::animate(hideDuration, moveIn, [](bool) {});
    }
}

void ScenePlayerNotificationOverlayView::hide(bool skip) {
    // The first hide wins: its skip value is the one carried to the end, and later calls do
    // nothing.
    if (!isVisible) return;
    vibration_.stop();
    // Cleared before the motion starts, so that layoutSubviews() does not pull the leaving banner
    // back to its resting place.
    isVisible = false;
    if (hideTimer) hideTimer->invalidate();
    hideTimer.reset();
    std::weak_ptr<ScenePlayerNotificationOverlayView> weak =
        std::static_pointer_cast<ScenePlayerNotificationOverlayView>(shared_from_this());
    const auto finish = foundation::guard(weak, [skip](ScenePlayerNotificationOverlayView& banner) { banner.finishHiding(skip); });
    if (usesOS27Motion) {
        playClockDeparture();
        // The clock motion has no single completion, so the end is timed instead. It comes after
        // the same 0.3 seconds as in the other looks, even when playClockDeparture() hides the
        // banner at once.
        foundation::DispatchQueue::main().asyncAfter(hideDuration, finish, lifetime_.token());
        return;
    }
    ui::View::animate(
        hideDuration,
        foundation::guard(weak, [](ScenePlayerNotificationOverlayView& banner) { banner.moveAboveScreen(); }),
        [finish](bool) { finish(); });
}

void ScenePlayerNotificationOverlayView::reportEnd(bool skip) {
    if (!didEndAction) return;
    // Cleared before the call: the end is reported once, whatever the action does.
    const auto action = std::move(didEndAction);
    didEndAction = nullptr;
    action(skip);
}

// The common last step of both hiding motions. didHideAction runs while the banner is not yet
// marked hidden and is then dropped, so it cannot run twice. After a tap the end has already been
// reported and reportEnd() does nothing.
void ScenePlayerNotificationOverlayView::finishHiding(bool skip) {
    if (didHideAction) didHideAction();
    setHidden(true);
    didHideAction = nullptr;
    reportEnd(skip || ignoreAction);
}

// A tap reports at once and lets the hiding motion play on behind it. didHideAction is dropped
// first, so finishHiding() will not call it.
void ScenePlayerNotificationOverlayView::dismissByTap() {
    didHideAction = nullptr;
    hide(false);
    reportEnd(ignoreAction);
}

void ScenePlayerNotificationOverlayView::handlePan(ui::GestureRecognizerState state, double translationY, double velocityY) {
    // Gesture events may still arrive while the banner is leaving; they must not move it or
    // restart it.
    if (!isVisible || !superview() || !topSpaceConstraint) return;
    switch (state) {
    case ui::GestureRecognizerState::Began:
        isDragged_ = true;
        // A held banner must not time out under the finger; a release without upward speed starts
        // a fresh timer.
        if (hideTimer) hideTimer->invalidate();
        hideTimer.reset();
        break;
    case ui::GestureRecognizerState::Changed:
        // Downward pulls are damped to a third and upward ones followed fully: 90 gives 30, while
        // -20 stays -20. The translation becomes the constant itself; it is not added to the
        // resting offset.
        topSpaceConstraint->setConstant(translationY > 0 ? translationY / 3 : translationY);
        layoutParent();
        break;
    case ui::GestureRecognizerState::Ended:
        isDragged_ = false;
        // The speed at release decides, not the distance: any upward speed hides the banner, while
        // zero or downward speed sends it back.
        if (velocityY < 0) {
            hide(false);
        } else {
            // Without this show() would return early, and neither the return motion nor the new
            // timer would start.
            isVisible = false;
            show();
        }
        break;
    default:
        break;
    }
}

// Starts on the next turn of the main queue, not during configure(). The lifetime token ties both
// the start and the later pulses to the banner.
void ScenePlayerNotificationOverlayView::startVibration(VibratePattern pattern) {
    std::weak_ptr<ScenePlayerNotificationOverlayView> weak =
        std::static_pointer_cast<ScenePlayerNotificationOverlayView>(shared_from_this());
    foundation::DispatchQueue::main().asyncAfter(
        0,
        foundation::guard(weak, [pattern](ScenePlayerNotificationOverlayView& banner) { banner.vibration_.start(pattern, banner.lifetime_.token()); }),
        lifetime_.token());
}

// The horizontal centre of the clock and a height just below its baseline. The line box is taken
// as centred in the view: centre 30, line height 20 and ascender 16 give 30 - 10 + 16 + 9.83 =
// 45.83. Empty without a status bar.
std::optional<ui::Point> ScenePlayerNotificationOverlayView::statusBarClockAnchor(const ui::View& view) const {
    const auto bar = player_.rootStatusBar();
    if (!bar) return std::nullopt;
    std::shared_ptr<ui::View> reference = bar->timeLabel;
    // A hidden clock or one without width has no usable place, so the left stack stands in for it;
    // the font still comes from the clock.
    if (bar->timeLabel->isHidden() || bar->timeLabel->bounds().width() == 0) reference = bar->leftStackView;
    const ui::Font font = bar->timeLabel->font();
    const ui::Rect rect = reference->convertRect(reference->bounds(), &view);
    return ui::Point{rect.x() + rect.width() / 2,
                     rect.y() + rect.height() / 2 - 0.5 * font.lineHeight() + font.ascender() + 9.83};
}

// The point is in the coordinates of the status bar's superview and matters only when the bar is
// not visible and fromText is false. Otherwise the clock's text colour alone decides.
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
        // Pixels per point of the rendering: 1179 pixels across 393 points give 3. The clamping
        // below keeps a point outside the screen on an edge pixel.
        const double scale = rendered.width() / std::max(1.0, screen->bounds().width());
        const ui::Point inScreen = parent->convertPoint(point, screen.get());
        const QPoint pixel(std::clamp(static_cast<int>(inScreen.x * scale), 0, rendered.width() - 1),
                           std::clamp(static_cast<int>(inScreen.y * scale), 0, rendered.height() - 1));
        const QColor under = rendered.pixelColor(pixel);
        r = 1 - under.redF(), g = 1 - under.greenF(), b = 1 - under.blueF();
    }
    // Weighted brightness, with green counting most. White text gives 1 and the white pill;
    // exactly 0.5 falls to black.
    return 0.299 * r + 0.587 * g + 0.114 * b > 0.5 ? grabberWhite : grabberBlack;
}

void ScenePlayerNotificationOverlayView::playClockArrival() {
    const auto parent = superview();
    const auto anchor = parent ? statusBarClockAnchor(*parent) : std::nullopt;
    if (!anchor) return;
    // Pills of an earlier banner may still be fading under the clock. The loop walks a copy
    // because removal changes the parent's own list.
    for (const auto& subview : std::vector(parent->subviews())) {
        if (std::dynamic_pointer_cast<NotificationOverlayGrabberView>(subview)) subview->removeFromSuperview();
    }
    // The banner is laid out at its resting place first; the animations then only offset it from
    // there and end at zero.
    moveToVisibleTop();
    const ui::Point middle = center();
    // From the resting centre to the clock. With the centre at (196.5, 100) and the anchor at (90,
    // 45.83), dx is -106.5 and dy is 45.83 + 3.17 - 100 = -51.
    const double dy = anchor->y + 3.17 - middle.y, dx = anchor->x - middle.x;
    const auto bannerLayer = layer();
    bannerLayer->addAnimation(spring(QStringLiteral("transform.scale"), 129.5044, 16.93344, 0, 0.111, 1.0, 0.108),
                              QStringLiteral("os27.transform.scale"));
    bannerLayer->addAnimation(spring(QStringLiteral("transform.translation.x"), 129.5044, 16.93344, 0, dx, 0, 0.108),
                              QStringLiteral("os27.transform.translation.x"));
    // The vertical move starts at once, while scale and sideways motion wait 0.108 seconds. Its
    // start velocity is divided by the distance, so a dy of -51 gives about 10.6; a zero distance
    // would divide by zero.
    bannerLayer->addAnimation(spring(QStringLiteral("transform.translation.y"), 124.9924, 13.72904,
                                     dy == 0 ? 0 : 539 / std::abs(dy), dy, 0, 0),
                              QStringLiteral("os27.transform.translation.y"));
    for (const auto& area : {card->contentAreaView, card->timeAreaView}) blurTextArea(area, 1.5, 0, 0.3, 0.108);
}

// Swaps the banner for a pill of the same motion. Both run between the card's current shape and
// the pill's, and a short cross-fade hides the exchange. Whenever this is impossible the banner is
// simply hidden, and hide() still reports the end.
void ScenePlayerNotificationOverlayView::playClockDeparture() {
    const auto parent = superview();
    const auto anchor = parent ? statusBarClockAnchor(*parent) : std::nullopt;
    const auto outer = parent ? parent->superview() : nullptr;
    const QString name = anchor ? grabberImageName(outer ? parent->convertPoint(*anchor, outer.get()) : *anchor, false) : QString();
    const ui::Image grabber = player_.calibrated(ChromeAssets::image(name));
    // A clock slid away (a call pop-up took the bar's place) has nowhere for the banner to go into.
    const auto bar = player_.rootStatusBar();
    if (!anchor || grabber.isNull() || !bar || !bar->visible()) {
        setHidden(true);
        return;
    }
    const auto bannerLayer = layer();
    // A hide can come in the middle of the arrival, so the motion starts from what is on screen.
    // These values must be read before removeAllAnimations() drops them.
    const auto shown = bannerLayer->presentationLayer();
    const ui::Transform3D current = (shown ? shown : bannerLayer)->transform();
    const double sx0 = current.m11, sy0 = current.m22, tx0 = current.m41, ty0 = current.m42;
    bannerLayer->removeAllAnimations();

    // The card's background is inset 8 on each side, so its visible width is 16 less than the
    // banner's.
    const double w = bounds().width() - 16, h = bounds().height();
    const ui::Point middle = center();
    const double dx = anchor->x - middle.x, dy = anchor->y - middle.y;
    const double gw = grabber.size().width, gh = grabber.size().height;
    // All four sizes are divisors further down, for the banner's scale or for the pill's.
    if (w <= 0 || h <= 0 || gw <= 0 || gh <= 0) {
        setHidden(true);
        return;
    }
    // The end state of the banner: the size of the pill, centred on the clock. A banner 376 wide
    // has w = 360, so a pill 36 wide gives a horizontal scale of 0.1.
    bannerLayer->setTransform(ui::Transform3D::scale(gw / w, gh / h).concatenating(ui::Transform3D::translation(dx, dy)));
    struct Motion {
        const char* keyPath;
        // Chooses the first of the two springs in play(); the vertical moves use it and the others
        // use the second.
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
    // The vertical move waits 0.079 seconds, so the banner begins to shrink and slide sideways
    // before it rises.
    play(bannerLayer, {{"transform.scale.x", false, sx0, gw / w, 0}, {"transform.scale.y", false, sy0, gh / h, 0},
                       {"transform.translation.x", false, tx0, dx, 0}, {"transform.translation.y", true, ty0, dy, 0.079}});
    // The banner fades from 0.07 to 0.13 seconds and the pill appears from 0.09 to 0.14, so the
    // two overlap briefly.
    bannerLayer->addAnimation(basic(QStringLiteral("opacity"), 1, 0, 0.06, 0.07), QStringLiteral("os27.fade"));
    // Keeps the banner invisible once the fade animation is over.
    bannerLayer->setOpacity(0);
    for (const auto& area : {card->contentAreaView, card->timeAreaView}) blurTextArea(area, 0, 3, 0.06, 0.07);

    const auto pill = ui::make<NotificationOverlayGrabberView>(grabber);
    // The pill's frame is its final place, so its own animations end at scale 1 and offset 0. It
    // is a child of the parent, because the banner is hidden after 0.3 seconds.
    pill->setFrame({{anchor->x - gw / 2, anchor->y - gh / 2}, {gw, gh}});
    parent->insertSubviewBelow(pill, shared_from_this());
    const auto pillLayer = pill->layer();
    // The inverse of the banner's scales makes the pill start as large as the card: with sx0 = 1,
    // 360 / 36 stretches it tenfold. Springs and delays match the banner's, which keeps the two
    // shapes on top of each other.
    play(pillLayer, {{"transform.scale.x", false, sx0 * w / gw, 1, 0}, {"transform.scale.y", false, sy0 * h / gh, 1, 0},
                     {"transform.translation.x", false, middle.x + tx0 - anchor->x, 0, 0},
                     {"transform.translation.y", true, middle.y + ty0 - anchor->y, 0, 0.079}});
    pillLayer->addAnimation(basic(QStringLiteral("opacity"), 0, 1, 0.05, 0.09), QStringLiteral("os27.fade"));
    pill->setAlpha(1);
    std::weak_ptr<ui::View> weakPill = pill;
    // The pill outlives the banner's end on purpose; it removes itself when it has faded.
    foundation::DispatchQueue::main().asyncAfter(1.52, foundation::guard(weakPill, [weakPill](ui::View&) {
        // The fade starts 1.52 seconds after the departure and the pill leaves the parent at about
        // 1.77. The weak references let both steps pass quietly if a new arrival has already
        // removed it.
        ui::View::animate(0.25, foundation::guard(weakPill, [](ui::View& fading) { fading.setAlpha(0); }),
                          foundation::guard(weakPill, [](ui::View& faded, bool) { faded.removeFromSuperview(); }));
    }));
}

}  // namespace velkaro
