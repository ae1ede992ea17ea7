#include "platform/ui/effects/visual_effect.h"

#include "platform/imaging/gaussian_blur.h"
#include "platform/imaging/image_ops.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Points of radius to pixels of standard deviation, as shadows count them.
double sigmaFor(double radius, double scale) { return std::max(0.0, radius) * scale / 2; }

// Magnifies the middle slightly, as a thick lens over the backdrop does.
QImage lensed(const QImage& image, double amount) {
    if (!(amount > 0) || !(amount < 1)) return image;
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

QImage FilterBackdrop::filter(const QImage& beneath, double scale, const imaging::RowSplitter& split) const {
    if (beneath.isNull() || filters_.empty()) return beneath;
    // Live backdrops work on a picture reduced so the widest blur is about two pixels: the chain
    // costs the same whatever the radius. The reduced result is answered as it is; the renderer
    // stretches it over the area beneath with smooth scaling.
    double sigma = 0;
    for (const auto& step : filters_) {
        if (step.type == backdrop_filter::gaussianBlur) sigma = std::max(sigma, sigmaFor(step.value(backdrop_filter::inputRadius), scale));
        if (step.type == backdrop_filter::glass) sigma = std::max(sigma, sigmaFor(step.value(backdrop_filter::inputBlurRadius), scale));
    }
    // A whole reduction factor lets every block be averaged exactly in one pass on this thread;
    // rounding it down keeps the working blur at two pixels or more. Narrow blurs (clear glass's 6
    // pixels at 3x) work at 1.5, on a third of the picture: their blocks of a few pixels are far
    // finer than anything the blur keeps, where wide blocks would alias fine detail into the
    // result. Past one pixel left there is nothing more to reduce.
    constexpr double narrowBlur = 6;
    const double workingSigma = sigma <= narrowBlur ? 1.5 : 2;
    const double widest = std::max(beneath.width(), beneath.height());
    const int reduction = std::max(1, int(std::min(sigma / workingSigma, widest)));
    const double factor = 1.0 / reduction;
    QImage image = imaging::boxDownscaled(beneath, reduction, split);
    for (const auto& step : filters_) {
        if (step.type == backdrop_filter::gaussianBlur) {
            image = imaging::gaussianBlur(image, sigmaFor(step.value(backdrop_filter::inputRadius), scale) * factor, split);
        } else if (step.type == backdrop_filter::colorSaturate) {
            image = saturated(image, step.value(backdrop_filter::inputAmount, 1));
        } else if (step.type == backdrop_filter::glass) {
            QImage lens = lensed(image, step.value(backdrop_filter::inputLensing));
            QImage blurred = imaging::gaussianBlur(lens, sigmaFor(step.value(backdrop_filter::inputBlurRadius), scale) * factor, split);
            image = mixed(lens, blurred, step.value(backdrop_filter::inputBlurOpacity0, 1));
        }
    }
    return image;
}

std::shared_ptr<FilterBackdrop> FilterBackdrop::of(const Layer& layer) {
    return std::dynamic_pointer_cast<FilterBackdrop>(layer.backdropEffect());
}

}  // namespace ui
