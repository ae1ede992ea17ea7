#include "platform/imaging/color_calibration.h"

#include "platform/imaging/image_ops.h"

#include <algorithm>
#include <array>
#include <cstdint>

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
    // Each channel has 256 possible values: a table per channel replaces the multiply per pixel.
    using Table = std::array<std::uint8_t, 256>;
    auto table = [](float factor) {
        Table values{};
        for (int value = 0; value < 256; ++value)
            values[value] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(value * factor + 0.5f), 0, 255));
        return values;
    };
    const Table red = table(factors_.red), green = table(factors_.green), blue = table(factors_.blue),
                alpha = table(factors_.alpha);
    auto filtered = [&](QRgb pixel) {
        return qRgba(red[qRed(pixel)], green[qGreen(pixel)], blue[qBlue(pixel)], alpha[qAlpha(pixel)]);
    };
    QImage result;
    if (image.format() == QImage::Format_Indexed8) {
        // A palette picture (most decoded PNG frames): filtering the palette filters every pixel.
        QImage recoloured = image;
        QList<QRgb> palette = recoloured.colorTable();
        for (QRgb& entry : palette) entry = filtered(entry);
        recoloured.setColorTable(palette);
        result = recoloured.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        const QImage source = image.convertToFormat(QImage::Format_ARGB32);
        result = QImage(source.size(), QImage::Format_ARGB32_Premultiplied);
        if (result.isNull()) return {};
        const int width = source.width();
        parallelForRows(source.height(), [&](int begin, int end) {
            for (int y = begin; y < end; ++y) {
                const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
                auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
                for (int x = 0; x < width; ++x) out[x] = qPremultiply(filtered(in[x]));
            }
        });
    }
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
