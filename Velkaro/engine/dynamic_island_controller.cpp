/*
 * Plays the styles of the imitated island by swapping pictures on an image view and adjusting the
 * status bar state lent through the chrome callbacks. applyStyle is the entry point. A call loads
 * its frames and expands through appear() after a short delay, the other styles show one still
 * picture at once, and no style leads to disappear(), which hands the bar back in two stages. The
 * delayed steps run on timers that applyStyle cancels before anything else, so steps of two styles
 * do not interleave. The timer callbacks hold weak pointers and do nothing once the controller is
 * gone.
 */
#include "Velkaro/engine/dynamic_island_controller.h"

#include "Velkaro/cues/device_family.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/values/device.h"
#include "platform/ui/values/font.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// The still picture of a style other than the call.
QString pillPictureName(DynamicIslandStyle style) {
    // The call has frames instead of a still picture, and applyStyle handles it before asking for
    // a name, so its case only falls through to the empty string.
    switch (style) {
    case DynamicIslandStyle::lock: return QStringLiteral("dynamic_island_unlock_018");
    case DynamicIslandStyle::blue: return QStringLiteral("dynamic_island_blue");
    case DynamicIslandStyle::green: return QStringLiteral("dynamic_island_green");
    case DynamicIslandStyle::gray: return QStringLiteral("dynamic_island_gray");
    case DynamicIslandStyle::call: break;
    }
    return {};
}

}  // namespace

// The controller has to be owned by a shared_ptr: the timers take weak_from_this(), which is empty
// for an object that is not, and their callbacks would then do nothing.
std::shared_ptr<DynamicIslandController> DynamicIslandController::make(Chrome chrome) {
    return std::make_shared<DynamicIslandController>(std::move(chrome));
}

DynamicIslandController::DynamicIslandController(Chrome chrome)
    : chrome_(std::move(chrome)),
      imageView_(ui::make<ui::ImageView>()),
      signalView_(ui::make<ui::ImageView>()),
      callTextLabel_(ui::make<ui::Label>()),
      chargingView_(DynamicIslandChargingSlot::make()) {
    // The slot may yield no view. A plain one takes its place so that placeViews and
    // updatePosition can use chargingView_ without a null check.
    if (!chargingView_) chargingView_ = ui::make<ui::View>();
}

DynamicIslandController::~DynamicIslandController() { cancelTimers(); }

// Reads centerY_ as it stands, so a change of the island line has to reach that field before this
// runs. The island is 126 by 37 points, hence the 63 and 18.5 for its halves. The signal ends 28
// points inside the right edge and the call time starts 36 points inside the left one.
void DynamicIslandController::placeViews(const ui::Rect& bounds) {
    imageView_->setFrame({{bounds.size.width / 2 - 63, centerY_ - 18.5}, {126, 37}});
    imageView_->setAutoresizingMask(ui::AutoresizingFlexibleLeftMargin | ui::AutoresizingFlexibleRightMargin);
    signalView_->setFrame({{bounds.size.width / 2 + 63 - 28 - 20, centerY_ + 3 - 8}, {20, 16}});
    callTextLabel_->setFrame({{bounds.size.width / 2 - 63 + 36, centerY_ + 3 - 9}, {60, 18}});
    // Centred, its left edge on a whole device pixel.
    const double shorter = std::min(bounds.size.width, bounds.size.height);
    const double scale = ui::Device::current().scale();
    const double chargingWidth = 1075.0 / 3;
    // The left margin is rounded down in device pixels and then turned into an offset from the
    // middle. With a shorter side of 402 at scale 3, the margin of 43.67 / 2 points is 65.5
    // pixels, floored to 65, or 21.67 points; the offset is 21.67 + 179.17 - 201, about -0.17.
    const double offset = std::floor((shorter - chargingWidth) * scale * 0.5) / scale + chargingWidth / 2 - shorter * 0.5;
    chargingView_->setFrame({{bounds.size.width / 2 + offset - chargingWidth / 2, centerY_ - 18.5}, {chargingWidth, 37}});
    chargingView_->setUserInteractionEnabled(false);
}

// Pictures go through the player's calibration; with no player they are returned as loaded.
QImage DynamicIslandController::asset(const QString& name) const {
    const auto owner = chrome_.player();
    const QImage picture = PlayerAssets::image(name);
    return owner ? owner->calibratedImage(picture) : picture;
}

void DynamicIslandController::updatePosition() {
    const DeviceFamily device;
    centerY_ = device.isIphoneAir() ? 38.5 : (device.isIphone16Pro() || device.isIphone17()) ? 32.5 : 29.5;
    // The charging banner stays centred on the island picture.
    for (const auto& view : {std::static_pointer_cast<ui::View>(imageView_), chargingView_}) {
        // Only y changes, so x and size stay as placeViews set them. A 37 point high view on the
        // 32.5 line gets y = 14.
        auto frame = view->frame();
        frame.origin.y = centerY_ - frame.size.height / 2;
        view->setFrame(frame);
    }
}

// Invalidated timers stay in their fields, so one may be invalidated again here after it has fired
// or been cancelled.
void DynamicIslandController::cancelTimers() {
    for (auto* timer : {&callTimeTimer_, &appearTimer_, &disappearTimer_, &disappearTimer2_}) {
        if (*timer) (*timer)->invalidate();
    }
}

// Drops the second island mode for the call and the lock. The bar is redrawn here only when
// airplane mode is on or the player's signal is switched off.
void DynamicIslandController::hideSignalWhenOff() {
    const auto owner = chrome_.player();
    StatusBarState& bar = chrome_.statusBar();
    bar.enableDynamicIslandMode2 = false;
    if (owner && (bar.enableAirplane || !owner->statusValues.enableSignal)) chrome_.statusBarDidChange();
}

void DynamicIslandController::applyStyle(std::optional<DynamicIslandStyle> style) {
    // No style equals no style too, so clearing an island that was never set starts no collapse.
    if (style == style_) return;
    style_ = style;
    // A collapse may still be pending from the previous style. Left running, its last timer would
    // clear the island modes underneath the new style.
    cancelTimers();
    const std::weak_ptr<DynamicIslandController> weak = weak_from_this();
    StatusBarState& bar = chrome_.statusBar();
    if (style == DynamicIslandStyle::call) {
        updatePosition();
        std::vector<ui::Image> frames;
        for (int number = 0; number <= 124; ++number) {
            const QImage frame = asset(QString::asprintf("icon_dynamic_island_call%03d", number));
            // Frames that fail to load are skipped, and the duration follows the number that did
            // load, so the pace stays at 60 a second: all 125 take about 2.08 seconds.
            if (!frame.isNull()) frames.emplace_back(frame);
        }
        imageView_->setAnimationImages(frames);
        imageView_->setAnimationRepeatCount(1);
        imageView_->setAnimationDuration(double(frames.size()) / 60);
        imageView_->setHidden(false);
        // The label stays transparent until appear() fades it in, by which time its text has been
        // set.
        callTextLabel_->setAlpha(0);
        callTextLabel_->setTextColor({59 / 255.0, 1, 111 / 255.0, 1});
        callTextLabel_->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));
        hideSignalWhenOff();
        updateCallTimeText();
        callTimeTimer_ = foundation::Clock::shared().schedule(0.2, [weak] {
            if (const auto self = weak.lock()) self->updateCallTimeText();
        }, 0.5);
        bar.middleSpaceWidth = 240;
        bar.middleSpaceX = -10;
        appearTimer_ = foundation::Clock::shared().schedule(0.2, [weak] {
            if (const auto self = weak.lock()) self->appear();
        });
        chrome_.statusBarDidChange();
        return;
    }
    if (style) {
        updatePosition();
        const bool lock = style == DynamicIslandStyle::lock;
        // The lock leaves the bar's middle width as it is; the coloured pills widen it.
        if (!lock) bar.middleSpaceWidth = 240;
        const QImage picture = asset(pillPictureName(*style));
        if (picture.isNull()) return;
        imageView_->setImage(ui::Image(picture));
        // An empty frame list marks a still style: the branch for no style then removes the
        // picture at once, and disappear() has nothing to play backwards.
        imageView_->setAnimationImages({});
        if (lock) {
            hideSignalWhenOff();
        } else {
            bar.enableDynamicIslandMode2 = true;
        }
        chrome_.statusBarDidChange();
        return;
    }
    // A call keeps its picture here, because disappear() still needs its frames for the collapse.
    if (imageView_->animationImages().empty()) imageView_->setImage(ui::Image());
    imageView_->stopAnimating();
    disappearTimer_ = foundation::Clock::shared().schedule(0.3, [weak] {
        if (const auto self = weak.lock()) self->disappear();
    });
}

void DynamicIslandController::appear() {
    if (appearTimer_) appearTimer_->invalidate();
    imageView_->startAnimating();
    const auto& frames = imageView_->animationImages();
    // The frames run once, so the last one is also set as the still picture to keep the island
    // expanded afterwards.
    imageView_->setImage(frames.empty() ? ui::Image() : frames.back());
    signalView_->setAlpha(0);
    const std::weak_ptr<DynamicIslandController> weak = weak_from_this();
    ui::View::animate(0.3, 0.6, 0, [weak] {
        if (const auto self = weak.lock()) {
            self->signalView_->setAlpha(1);
            self->callTextLabel_->setAlpha(1);
        }
    });
    chrome_.statusBar().enableDynamicIslandMode = true;
    chrome_.statusBarDidChange();
}

void DynamicIslandController::disappear() {
    if (disappearTimer_) disappearTimer_->invalidate();
    const auto frames = imageView_->animationImages();
    if (!frames.empty()) {
        // The collapse leaves out the last 70 frames and plays the rest backwards. From 125
        // frames, 0 to 54 are kept and run from 54 down to 0 in about 0.92 seconds. With 70 frames
        // or fewer nothing is kept and the picture is cleared.
        std::vector<ui::Image> kept(frames.begin(), frames.size() > 70 ? frames.end() - 70 : frames.begin());
        imageView_->setImage(kept.empty() ? ui::Image() : kept.back());
        std::reverse(kept.begin(), kept.end());
        imageView_->setAnimationDuration(double(kept.size()) / 60);
        imageView_->setAnimationImages(std::move(kept));
        imageView_->startAnimating();
    }
    signalView_->setAlpha(0);
    callTextLabel_->setAlpha(0);
    StatusBarState& bar = chrome_.statusBar();
    // The middle space is given back at once, while the island modes stay on until the second
    // timer fires.
    bar.middleSpaceWidth = 0;
    bar.middleSpaceX = 0;
    if (disappearTimer2_) disappearTimer2_->invalidate();
    const std::weak_ptr<DynamicIslandController> weak = weak_from_this();
    disappearTimer2_ = foundation::Clock::shared().schedule(0.5, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        StatusBarState& state = self->chrome_.statusBar();
        state.enableDynamicIslandMode = false;
        state.enableDynamicIslandMode2 = false;
        self->signalView_->stopAnimating();
        self->chrome_.statusBarDidChange();
    });
    chrome_.statusBarDidChange();
}

void DynamicIslandController::updateCallTimeText() {
    const auto owner = chrome_.player();
    // Without a player or a call start the label keeps its present text.
    if (!owner || !owner->globalCallStartTimer) return;
    const qint64 elapsed = owner->globalCallStartTimer->secsTo(foundation::Clock::shared().currentDateTime());
    // Minutes are not carried into hours: 75 seconds read 1:15 and 3675 read 61:15.
    callTextLabel_->setText(QString::asprintf("%d:%02d", int(elapsed / 60), int(elapsed % 60)));
}

}  // namespace velkaro
