#include "platform/imaging/color_calibration.h"

#include <algorithm>

namespace imaging {

QColor calibratedColor(const QColor& color, const ColorCalibration& calibration, double level) {
    if (!calibration.enabled) return color;
    const QColor rgb = color.toRgb();
    const double calAlpha = calibration.color.alpha;
    auto channel = [&](double c, double cal) { return c * (1 - level) + cal * calAlpha * c * level; };
    QColor result;
    result.setRgbF(static_cast<float>(channel(rgb.redF(), calibration.color.red)),
                   static_cast<float>(channel(rgb.greenF(), calibration.color.green)),
                   static_cast<float>(channel(rgb.blueF(), calibration.color.blue)), rgb.alphaF());
    return result;
}

QImage ColorMatrixFilter::apply(const QImage& image) const {
    if (image.isNull()) return {};
    QImage work = image.convertToFormat(QImage::Format_ARGB32);
    auto scaled = [](int value, float factor) { return std::clamp(static_cast<int>(value * factor + 0.5f), 0, 255); };
    for (int y = 0; y < work.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(work.scanLine(y));
        for (int x = 0; x < work.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(scaled(qRed(pixel), factors_.red), scaled(qGreen(pixel), factors_.green),
                            scaled(qBlue(pixel), factors_.blue), scaled(qAlpha(pixel), factors_.alpha));
        }
    }
    QImage result = work.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

std::optional<ColorMatrixFilter> makeCalibrationFilter(const ColorCalibration& calibration) {
    if (!calibration.enabled) return std::nullopt;
    return ColorMatrixFilter(calibration.color);
}

QImage calibratedImage(const QImage& image, const ColorCalibration& calibration) {
    const auto filter = makeCalibrationFilter(calibration);
    if (!filter) return image;
    return filter->apply(image);
}

}  // namespace imaging
