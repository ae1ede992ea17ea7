/*
 * Shows the island's charging banner and collapses it into the island with pre-drawn frames.
 * showCharging starts from reset and fills the background layer, labels and pictures; minimize
 * swaps the background for a layer stepping through the frames while the content fades; fadeOut
 * ends in reset. The three share a generation counter: reset and minimize raise it, fadeOut only
 * reads it, and a completion acts only if its number is still current. Artwork and text colours
 * pass through the player's calibration before they are shown.
 */
#include "Velkaro/chrome/dynamic_island_charging_view.h"

#include "Velkaro/chrome/chrome_assets.h"
#include "Velkaro/cues/cue_player.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layers/transaction.h"
#include "platform/ui/layout/layout_anchor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

const QString blurKey = QStringLiteral("dynamicIslandChargingBlur");
const QString blurKeyPath = QStringLiteral("filters.gaussianBlur.inputRadius");
// The island gets this much narrower than its final width while it springs back.
constexpr double narrowestIslandFactor = 0.8880956974725064;

// Rebuilds the image around the calibrated pixels, carrying over scale and asset name, which the
// bitmap alone would lose. A null image comes back as it is.
ui::Image calibrated(const ui::Image& image, const CuePlayer& player) {
    if (image.isNull()) return image;
    return ui::Image(player.calibratedImage(image.pixels()), image.scale()).withAssetName(image.assetName());
}

// Replaces the colour of every pixel but keeps the shape: SourceIn multiplies the fill by the
// alpha already there, so transparent pixels stay transparent and soft edges stay soft. The result
// keeps the scale but not the asset name.
ui::Image recoloured(const ui::Image& image, const ui::Color& color) {
    if (image.isNull()) return image;
    QImage pixels = image.pixels().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&pixels);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixels.rect(), color.toQt());
    // The painter must let go of the bitmap before it is handed on.
    painter.end();
    return ui::Image(pixels, image.scale());
}

// Runs the changes of one step together, without implicit animations; completion when its animations end.
template <class F>
void inStillTransaction(F changes, std::function<void()> completion = {}) {
    // Everything set up to the commit belongs to this transaction, so the completion has to be
    // registered before changes() adds the animations it waits for.
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    if (completion) ui::Transaction::setCompletionBlock(std::move(completion));
    changes();
    ui::Transaction::commit();
}

}  // namespace

void addChargingBlurAnimation(const std::shared_ptr<ui::Layer>& layer, double fromRadius, double toRadius, double duration,
                              double delay) {
    if (!layer) return;
    // The layer holds the end radius from the start; the animation only covers it while it runs,
    // so nothing jumps back when it is removed.
    layer->setGaussianBlurRadius(toRadius);
    auto blur = std::make_shared<ui::BasicAnimation>(blurKeyPath);
    blur->fromValue = fromRadius;
    blur->toValue = toRadius;
    blur->duration = duration;
    // The begin time is a moment on the shared clock, not an offset, hence the current time plus
    // the delay.
    if (delay > 0) blur->beginTime = foundation::Clock::shared().now() + delay;
    // During a delay the layer already holds the end radius; filling backwards shows the start
    // radius until the animation begins.
    blur->fillMode = ui::FillMode::Backwards;
    if (toRadius == 0) {
        std::weak_ptr<ui::Layer> weak = layer;
        blur->completion = foundation::guard(weak, [](ui::Layer& blurred, bool finished) {
            if (finished && blurred.gaussianBlurRadius() == 0) blurred.setGaussianBlurRadius(0);
        });
    }
    layer->addAnimation(blur, blurKey);
}

std::optional<ui::Rect> opaqueContentRect(const ui::Image& image) {
    if (image.isNull()) return std::nullopt;
    const QImage alpha = image.uprightPixels().convertToFormat(QImage::Format_Alpha8);
    if (alpha.isNull() || alpha.width() == 0 || alpha.height() == 0) return std::nullopt;
    const int width = alpha.width(), height = alpha.height();
    // Coverage of one pixel from 0 to 1; an alpha of 51 gives 0.2.
    const auto at = [&alpha](int x, int y) { return alpha.constScanLine(y)[x] / 255.0; };

    const int row = height / 2;
    std::optional<double> left, right;
    for (int i = 0; i < width && !left; ++i) {
        // A partly covered edge pixel counts by its coverage. With alpha 0.2 in pixel 1 the left
        // edge lies at 1 + 1 - 0.2 = 1.8; a full pixel 7 on the right puts that edge at 7 + 1 = 8,
        // so the width is 6.2.
        if (const double a = at(i, row); a > 0) left = i + 1 - a;
    }
    for (int j = width - 1; j >= 0 && !right; --j) {
        if (const double a = at(j, row); a > 0) right = j + a;
    }
    if (!left || !right) return std::nullopt;

    // The vertical scan runs through the middle of the extent just found, not of the bitmap, so a
    // shape drawn off centre is still measured through its own middle.
    const int column = std::min(width - 1, static_cast<int>((*left + *right) / 2));
    std::optional<double> top, bottom;
    for (int y = 0; y < height && !top; ++y) {
        if (const double a = at(column, y); a > 0) top = y + 1 - a;
    }
    for (int y = height - 1; y >= 0 && !bottom; --y) {
        if (const double a = at(column, y); a > 0) bottom = y + a;
    }
    if (!top || !bottom) return std::nullopt;
    // Edges are in pixels up to here; a scale that is not positive counts as 1 to keep the
    // division valid.
    const double scale = image.scale() > 0 ? image.scale() : 1;
    return ui::Rect{{*left / scale, *top / scale}, {(*right - *left) / scale, (*bottom - *top) / scale}};
}

// Progress of the collapse in 35 samples, one per sixtieth of a second of minimizeDuration. From 0
// to 1 the width shrinks from the first frame's to the narrowest, reached at sample 16; from 1 to
// 2 it widens again to the target's.
const std::vector<double>& DynamicIslandChargingView::minimizeWidthCurve() {
    static const std::vector<double> curve = {
        0,     0.0488, 0.1595, 0.248, 0.3424, 0.4391, 0.5305, 0.6164, 0.6958, 0.7671, 0.8299, 0.8861,
        0.9336, 0.9658, 0.9855, 0.9967, 1,     1.007,  1.071,  1.162, 1.26,   1.36,   1.471,  1.586,
        1.676, 1.757,  1.814,  1.864, 1.902,  1.934,  1.962,  1.976, 1.986,  1.994,  2,
    };
    return curve;
}

// Takes the first bucket whose upper limit reaches the level, so the table must stay in ascending
// order. Level 26 misses 25 and lands in 30; anything above 94 keeps the preset 100. The level is
// not clamped here: a negative one falls into bucket 10.
QString DynamicIslandChargingView::batteryAssetName(int level) {
    struct Bucket {
        int upTo;  // the highest level of the bucket
        int bucket;
    };
    static constexpr Bucket buckets[] = {{14, 10}, {24, 20}, {25, 25}, {34, 30}, {44, 40}, {55, 50},
                                         {64, 60}, {74, 70}, {75, 75}, {84, 80}, {94, 90}};
    int bucket = 100;
    for (const Bucket& candidate : buckets) {
        if (level <= candidate.upTo) {
            bucket = candidate.bucket;
            break;
        }
    }
    if (bucket == 20 && level >= 21) return QStringLiteral("dynamic_island_charging_battery_20_green");
    return QStringLiteral("dynamic_island_charging_battery_%1").arg(bucket);
}

// Pads the index to three digits, so 7 ends in "007".
QString DynamicIslandChargingView::minimizeFrameName(int index) {
    return QStringLiteral("dynamic_island_charging_minimize_%1").arg(index, 3, 10, QLatin1Char('0'));
}

DynamicIslandChargingView::DynamicIslandChargingView()
    : islandLayer_(ui::make<ui::Layer>()),
      minimizingLayer_(ui::make<ui::Layer>()),
      contentView_(ui::make<ui::View>()),
      chargingLabel_(ui::make<ui::Label>()),
      percentageLabel_(ui::make<ui::Label>()),
      percentSignView_(ui::make<ui::ImageView>()),
      batteryView_(ui::make<ui::ImageView>()) {}

// Builds the fixed layout once and leaves the view hidden until showCharging. Only the labels use
// constraints, because their text sets their width; the pictures have fixed frames.
void DynamicIslandChargingView::setUp() {
    ui::View::setUp();
    setHidden(true);
    setUserInteractionEnabled(false);
    for (const auto& frameLayer : {islandLayer_, minimizingLayer_}) {
        frameLayer->setContentsScale(3);
        frameLayer->setContentsGravity(ui::ContentsGravity::Resize);
        // Both frame layers go in before the content view, which keeps text and battery above the
        // background.
        layer()->addSublayer(frameLayer);
    }
    islandLayer_->setFrame({{0, 0}, {bannerWidth, 110.0 / 3}});
    minimizingLayer_->setFrame({{0, 0}, {bannerWidth, bannerHeight}});
    minimizingLayer_->setHidden(true);

    contentView_->setFrame({{0, 0}, {bannerWidth, bannerHeight}});
    addSubview(contentView_);
    chargingLabel_->setFont(ui::Font::systemFont(14.5, ui::FontWeight::Medium));
    percentageLabel_->setFont(ui::Font::systemFont(15, ui::FontWeight::Semibold));
    percentageLabel_->setTextAlignment(ui::TextAlignment::Center);
    for (const auto& label : {chargingLabel_, percentageLabel_}) {
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        contentView_->addSubview(label);
    }
    const auto content = ui::anchors(contentView_);
    ui::LayoutConstraint::activate({
        ui::anchors(chargingLabel_).leading.constraintEqualTo(content.leading, 32.0 / 3),
        ui::anchors(chargingLabel_).firstBaseline.constraintEqualTo(content.top, 70.0 / 3),
        ui::anchors(percentageLabel_).trailing.constraintEqualTo(content.leading, 293),
        ui::anchors(percentageLabel_).firstBaseline.constraintEqualTo(content.top, 71.0 / 3),
    });
    percentSignView_->setFrame({{294, 14}, {34.0 / 3, 10}});
    batteryView_->setFrame({{934.0 / 3, 29.0 / 3}, {110.0 / 3, 52.0 / 3}});
    contentView_->addSubview(percentSignView_);
    contentView_->addSubview(batteryView_);
}

// Can be called at any time, also during a collapse or fade: reset drops their animations and
// outdates their completions, then every property they changed is set again. Levels outside 0 to
// 100 are shown clamped.
void DynamicIslandChargingView::showCharging(int level, const QString& caption, const CuePlayer& player) {
    inStillTransaction([&] {
        reset();
        const int shown = std::clamp(level, 0, 100);
        islandLayer_->setContents(calibrated(ChromeAssets::image(QStringLiteral("dynamic_island_charging_bg")), player).pixels());
        islandLayer_->setHidden(false);
        minimizingLayer_->setHidden(true);
        // The same limit as the green picture in batteryAssetName, so number and battery switch
        // together: 20 gives the red accent and the plain 20, 21 the green accent and the green
        // 20.
        const ui::Color accent = level > 20 ? chargingGreenColor : lowBatteryRedColor;
        chargingLabel_->setText(caption);
        chargingLabel_->setTextColor(player.calibratedColor(ui::Color::whiteColor(), 1));
        percentageLabel_->setText(QString::number(shown));
        percentageLabel_->setTextColor(player.calibratedColor(accent, 1));
        // Coloured first and calibrated afterwards, so the sign's accent goes through the
        // calibration just as the number's does.
        percentSignView_->setImage(
            calibrated(recoloured(ChromeAssets::image(QStringLiteral("dynamic_island_charging_percent")), accent), player));
        batteryView_->setImage(calibrated(ChromeAssets::image(batteryAssetName(shown)), player));
        // A collapse leaves the content at alpha 0 and reset does not restore it.
        contentView_->setAlpha(1);
        setHidden(false);
        setAlpha(1);
    });
}

// Hides the banner and abandons whatever is running. The content's alpha and the choice between
// the two frame layers stay as they were; showCharging sets those.
void DynamicIslandChargingView::reset() {
    inStillTransaction([this] {
        // Raised before the animations are removed, so a completion that ran during the removal
        // would already find itself outdated.
        ++generation_;
        for (const auto& each : {layer(), islandLayer_, minimizingLayer_, contentView_->layer()}) each->removeAllAnimations();
        contentView_->layer()->setGaussianBlurRadius(0);
        contentView_->layer()->setTransform(ui::Transform3D::identity());
        minimizingLayer_->setTransform(ui::Transform3D::identity());
        setHidden(true);
        setAlpha(1);
    });
}

// Works out one picture, one frame transform and one content transform per curve sample, then
// plays them as stepped keyframes. The generation rises even when the collapse cannot run, so a
// pending fade's completion is outdated in that case too.
void DynamicIslandChargingView::minimize(const CuePlayer& player, const ui::Rect& target, std::function<void()> completion) {
    const int captured = ++generation_;
    std::vector<QImage> bitmaps;
    std::vector<ui::Rect> shapes;
    for (int index = 0; index < minimizeFrameCount; ++index) {
        const ui::Image frame = calibrated(ChromeAssets::image(minimizeFrameName(index)), player);
        if (frame.isNull()) continue;
        bitmaps.push_back(frame.pixels());
        if (const auto shape = opaqueContentRect(frame)) shapes.push_back(*shape);
    }
    // The collapse needs every frame with a measurable shape; one missing frame is enough to skip
    // it.
    if (bitmaps.size() != minimizeFrameCount || shapes.size() != minimizeFrameCount || target.width() <= 0) {
        if (completion) completion();
        return;
    }

    const ui::Rect& first = shapes.front();
    const double startWidth = first.width();
    const ui::Rect bounds = minimizingLayer_->bounds();
    const ui::Point middle{bounds.x() + bounds.width() / 2, bounds.y() + bounds.height() / 2};
    const double targetWidth = target.width();
    // For a target 125 points wide this is about 111 points.
    const double narrowest = targetWidth * narrowestIslandFactor;
    const auto& curve = minimizeWidthCurve();
    const int samples = static_cast<int>(curve.size());

    std::vector<ui::AnimatableValue> contents, frameTransforms, contentTransforms;
    std::vector<double> keyTimes;
    for (int t = 0; t < samples; ++t) {
        const double c = curve[t];
        const double p = static_cast<double>(t) / (samples - 1);
        // Two straight stretches joined at c = 1. With a target of 125 and a narrowest width of
        // about 111, c = 1.36 gives 111 + 0.36 * 14, about 116, and the last sample, c = 2, gives
        // exactly 125.
        const double width = c <= 1 ? startWidth - c * (startWidth - narrowest) : narrowest + (c - 1) * (targetWidth - narrowest);
        int chosen = 0;
        for (int k = 1; k < minimizeFrameCount; ++k) {
            // Picks the frame nearest in width, so the scaling left to do stays small and the
            // drawn corners are distorted little. On a tie the earlier frame wins.
            if (std::abs(shapes[k].width() - width) < std::abs(shapes[chosen].width() - width)) chosen = k;
        }
        const ui::Rect& shape = shapes[chosen];
        // Height and position move evenly with time (p), not along the width curve; at p = 1 they
        // equal the target's.
        const double height = shape.height() + p * (target.height() - shape.height());
        const double sx = width / shape.width(), sy = height / shape.height();
        const double midX = shape.x() + shape.width() / 2, midY = shape.y() + shape.height() / 2;
        const double wantedX = middle.x + p * (target.x() + target.width() / 2 - middle.x);
        const double wantedY = midY + p * (target.y() + target.height() / 2 - midY);
        // Where the shape's centre lands once the layer is scaled about its middle; the
        // translation then covers the rest of the way to the wanted centre.
        const double scaledX = middle.x + sx * (midX - middle.x);
        const double scaledY = middle.y + sy * (midY - middle.y);
        contents.emplace_back(bitmaps[chosen]);
        frameTransforms.emplace_back(ui::Transform3D::scale(sx, sy).concatenating(
            ui::Transform3D::translation(wantedX - scaledX, wantedY - scaledY)));
        contentTransforms.emplace_back(ui::Transform3D::scale(width / startWidth, width / startWidth));
        // Dividing by samples rather than samples - 1 leaves the last picture its own slot of
        // 1/35. With the closing 1 there are 36 key times for 35 values, the bounds that discrete
        // steps need.
        keyTimes.push_back(static_cast<double>(t) / samples);
    }
    keyTimes.push_back(1);

    // A weak pointer, so a pending collapse does not keep the view alive. shared_from_this
    // requires the view to be owned by a shared pointer.
    std::weak_ptr<DynamicIslandChargingView> weak = std::static_pointer_cast<DynamicIslandChargingView>(shared_from_this());
    auto finished = foundation::guard(weak, [captured, completion = std::move(completion)](DynamicIslandChargingView& self) {
        if (self.generation_ == captured && completion) completion();
    });
    inStillTransaction(
        [&] {
            islandLayer_->setHidden(true);
            minimizingLayer_->setHidden(false);
            // The layer itself takes the last picture and transform, so the collapsed shape stays
            // when the keyframes end.
            minimizingLayer_->setContents(std::get<QImage>(contents.back()));
            minimizingLayer_->setTransform(std::get<ui::Transform3D>(frameTransforms.back()));
            const auto keyframes = [&](const QString& keyPath, const std::vector<ui::AnimatableValue>& values) {
                auto animation = std::make_shared<ui::KeyframeAnimation>(keyPath);
                animation->values = values;
                animation->keyTimes = keyTimes;
                animation->calculationMode = ui::CalculationMode::Discrete;
                animation->duration = minimizeDuration;
                return animation;
            };
            minimizingLayer_->addAnimation(keyframes(QStringLiteral("contents"), contents), QStringLiteral("contents"));
            minimizingLayer_->addAnimation(keyframes(QStringLiteral("transform"), frameTransforms), QStringLiteral("transform"));
            const auto contentLayer = contentView_->layer();
            contentLayer->addAnimation(keyframes(QStringLiteral("transform"), contentTransforms), QStringLiteral("transform"));
            contentLayer->setTransform(ui::Transform3D::identity());
            // The content is gone after 0.1 s, blurring as it fades, while the frames go on for
            // about 0.58 s.
            auto fade = std::make_shared<ui::BasicAnimation>(QStringLiteral("opacity"));
            fade->fromValue = 1.0;
            fade->toValue = 0.0;
            fade->duration = 0.1;
            contentLayer->addAnimation(fade, QStringLiteral("opacity"));
            contentView_->setAlpha(0);
            addChargingBlurAnimation(contentLayer, 0, 4, 0.1, 0);
        },
        std::move(finished));
}

// Fades the whole view and then resets it, which hides it and puts alpha back to 1. The generation
// is read, not raised: a banner or collapse started within the 0.2 s raises it, and the late
// completion then leaves the view alone.
void DynamicIslandChargingView::fadeOut() {
    const int captured = generation_;
    std::weak_ptr<DynamicIslandChargingView> weak = std::static_pointer_cast<DynamicIslandChargingView>(shared_from_this());
    ui::View::animate(0.2, [this] { setAlpha(0); }, foundation::guard(weak, [captured](DynamicIslandChargingView& self, bool) {
        if (self.generation_ == captured) self.reset();
    }));
}

}  // namespace velkaro
