#include "platform/ui/effects/visual_effect.h"

#include "platform/imaging/gaussian_blur.h"
#include "platform/imaging/image_ops.h"

#include <QPainter>

#include <algorithm>
#include <bit>
#include <cmath>

namespace ui {

namespace {

// Points of radius to pixels of standard deviation, as shadows count them.
double sigmaFor(double radius, double scale) { return std::max(0.0, radius) * scale / 2; }

// Whether a glass step lays a lens on: a share kept of the middle, magnified.
bool lenses(double amount) { return amount > 0 && amount < 1; }

std::uint64_t mixed64(std::uint64_t seed, std::uint64_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
    return seed * 0xff51afd7ed558ccdull;
}

// Magnifies the middle slightly, as a thick lens over the backdrop does.
QImage lensed(const QImage& image, double amount) {
    if (!lenses(amount)) return image;
    const double w = image.width(), h = image.height();
    QImage out = imaging::bilinearStretched(image, QRectF(w * amount / 2, h * amount / 2, w * (1 - amount), h * (1 - amount)),
                                            image.size());
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

QImage mixed(const QImage& sharp, const QImage& blurred, double blurOpacity) {
    if (blurOpacity >= 1) return blurred;
    QImage out = sharp.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&out);
    painter.setOpacity(std::clamp(blurOpacity, 0.0, 1.0));
    painter.drawImage(0, 0, blurred);
    painter.end();
    return out;
}

}  // namespace

QImage saturated(const QImage& image, double amount) {
    if (image.isNull() || amount == 1) return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Fixed point: luminance weights and the amount in 1/256ths.
    const int s = int(std::lround(std::clamp(amount, -8.0, 8.0) * 256));
    const int width = out.width(), height = out.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            const int r = qRed(p), g = qGreen(p), b = qBlue(p), a = qAlpha(p);
            const int l = (54 * r + 183 * g + 19 * b) >> 8;
            auto channel = [&](int c) { return std::clamp(l + ((s * (c - l)) >> 8), 0, a); };
            line[x] = qRgba(channel(r), channel(g), channel(b), a);
        }
    }
    return out;
}

void FilterBackdrop::setFilters(std::vector<BackdropFilter> filters) {
    if (filters == filters_) return;
    filters_ = std::move(filters);
    ++revision_;
}

double FilterBackdrop::widestSigma(double scale) const {
    double sigma = 0;
    for (const auto& step : filters_) {
        if (step.type == backdrop_filter::gaussianBlur) sigma = std::max(sigma, sigmaFor(step.value(backdrop_filter::inputRadius), scale));
        if (step.type == backdrop_filter::glass) sigma = std::max(sigma, sigmaFor(step.value(backdrop_filter::inputBlurRadius), scale));
    }
    return sigma;
}

int FilterBackdrop::reduction(double scale, QSize size) const {
    // Live backdrops work on a picture reduced so the widest blur is about two pixels: the chain
    // costs the same whatever the radius. A whole reduction factor lets every block be averaged
    // exactly in one pass on this thread; rounding it down keeps the working blur at two pixels or
    // more. Narrow blurs (clear glass's 6 pixels at 3x) work at 1.5, on a third of the picture: their
    // blocks of a few pixels are far finer than anything the blur keeps, where wide blocks would alias
    // fine detail into the result. Past one pixel left there is nothing more to reduce.
    const double sigma = widestSigma(scale);
    constexpr double narrowBlur = 6;
    const double workingSigma = sigma <= narrowBlur ? 1.5 : 2;
    const double widest = std::max(size.width(), size.height());
    return std::max(1, int(std::min(sigma / workingSigma, widest)));
}

double FilterBackdrop::lensing() const {
    for (const auto& step : filters_)
        if (step.type == backdrop_filter::glass && lenses(step.value(backdrop_filter::inputLensing))) return step.value(backdrop_filter::inputLensing);
    return 0;
}

QImage FilterBackdrop::run(const QImage& beneath, double scale, const imaging::RowSplitter& split, bool lensLater) const {
    if (beneath.isNull() || filters_.empty()) return beneath;
    // The reduced result is answered as it is; the renderer stretches it over the area beneath with
    // smooth scaling.
    const int factor = reduction(scale, beneath.size());
    const double inverse = 1.0 / factor;
    QImage image = imaging::boxDownscaled(beneath, factor, split);
    // A lens left for later magnifies the blurs made before it: those at and after it are narrowed to match.
    double narrowed = 1;
    for (const auto& step : filters_) {
        if (step.type == backdrop_filter::gaussianBlur) {
            image = imaging::gaussianBlur(image, sigmaFor(step.value(backdrop_filter::inputRadius), scale) * inverse * narrowed, split);
        } else if (step.type == backdrop_filter::colorSaturate) {
            image = saturated(image, step.value(backdrop_filter::inputAmount, 1));
        } else if (step.type == backdrop_filter::glass) {
            const double lensAmount = step.value(backdrop_filter::inputLensing);
            if (lensLater && lenses(lensAmount)) narrowed = 1 - lensAmount;
            QImage lens = lensLater ? image : lensed(image, lensAmount);
            QImage blurred = imaging::gaussianBlur(lens, sigmaFor(step.value(backdrop_filter::inputBlurRadius), scale) * inverse * narrowed, split);
            image = mixed(lens, blurred, step.value(backdrop_filter::inputBlurOpacity0, 1));
        }
    }
    return image;
}

QImage FilterBackdrop::filter(const QImage& beneath, double scale, const imaging::RowSplitter& split) const {
    return run(beneath, scale, split, false);
}

std::uint64_t FilterBackdrop::wholeStamp(double scale) const {
    // One lens, moved to the end of the chain, works on the layer's cut alone; two would not.
    int lensSteps = 0;
    for (const auto& step : filters_) lensSteps += step.type == backdrop_filter::glass && lenses(step.value(backdrop_filter::inputLensing));
    if (filters_.empty() || lensSteps > 1) return 0;
    std::uint64_t stamp = mixed64(0x57111, std::bit_cast<std::uint64_t>(scale));
    for (const auto& step : filters_) {
        stamp = mixed64(stamp, qHash(step.type));
        QList<QString> keys = step.values.keys();
        std::sort(keys.begin(), keys.end());
        for (const QString& key : keys) stamp = mixed64(mixed64(stamp, qHash(key)), std::bit_cast<std::uint64_t>(step.values.value(key)));
    }
    return stamp | 1;
}

QImage FilterBackdrop::filterWhole(const QImage& picture, double scale, const imaging::RowSplitter& split) const {
    return run(picture, scale, split, true);
}

QImage FilterBackdrop::cutFromWhole(const QImage& answer, const QRect& picture, const QRect& area, const QRect& whole, double scale) const {
    if (answer.isNull() || area.isEmpty()) return {};
    const int factor = reduction(scale, picture.size());
    // As large as the area's own reduced answer would be.
    const QSize size((area.width() + factor - 1) / factor, (area.height() + factor - 1) / factor);
    // The lens magnifies the middle of the layer: its area reads a smaller part around the layer's centre.
    const double keep = 1 - lensing();
    const QPointF centre = QRectF(whole).center();
    const QRectF read(centre + (QPointF(area.topLeft()) - centre) * keep, QSizeF(area.size()) * keep);
    const QRectF inAnswer((read.x() - picture.x()) / factor, (read.y() - picture.y()) / factor, read.width() / factor, read.height() / factor);
    QImage out = imaging::bilinearStretched(answer, inAnswer, size);
    out.setDevicePixelRatio(answer.devicePixelRatio());
    return out;
}

std::shared_ptr<FilterBackdrop> FilterBackdrop::of(const Layer& layer) {
    return std::dynamic_pointer_cast<FilterBackdrop>(layer.backdropEffect());
}

}  // namespace ui
