/*
 * Recolours pictures byte by byte in premultiplied RGBA. Most functions give a per-pixel change to
 * one shared routine, which prepares the bitmap, runs the change over it and wraps the result as
 * an image. Bitmaps are sized either in stored pixels, keeping scale and orientation, or in
 * points, upright at scale 1. A picture that is null or has no addressable size gives a null
 * image.
 */
#include "Velkaro/uikit/image_recoloring.h"

#include "Velkaro/uikit/image_helpers.h"

#include "platform/imaging/image_ops.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace velkaro {
namespace {

// A bitmap's byte count has to fit the int that QImage indexes it with.
std::optional<QSize> addressableSize(double width, double height) {
    // Written as negated comparisons so that NaN is refused too, as well as sizes under one.
    if (!(width >= 1) || !(height >= 1)) return std::nullopt;
    const double columns = std::floor(width), rows = std::floor(height);
    // Four bytes a pixel: 23170 x 23170 needs 2147395600 bytes and passes, 23171 x 23171 does not.
    // The product is taken in double, where it cannot overflow an int.
    if (!(columns * rows * 4 <= static_cast<double>(std::numeric_limits<int>::max()))) return std::nullopt;
    return QSize(static_cast<int>(columns), static_cast<int>(rows));
}

enum class BitmapSize { Pixels, Points };

// The source drawn over a cleared RGBA bitmap of the asked size, its bytes changed by `change`,
// then made an image again (at the source's scale and orientation, or at scale 1 upright for
// bitmaps counted in points).
QImage withPixelRatio(QImage pixels, double ratio) {
    pixels.setDevicePixelRatio(ratio);
    return pixels;
}

template <class Change>
ui::Image recolored(const ui::Image& image, BitmapSize sizing, Change change) {
    if (image.isNull()) return {};
    const QImage stored = image.pixels();
    const auto size = sizing == BitmapSize::Pixels ? addressableSize(stored.width(), stored.height())
                                                   : addressableSize(image.size().width, image.size().height);
    if (!size) return {};
    QImage bitmap;
    if (sizing == BitmapSize::Pixels) {
        // Same size: a format conversion gives the bytes a drawing would, without the painter.
        bitmap = stored.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        // If the stored pixels already have this format the conversion shares them; the change
        // must write to bytes of its own.
        bitmap.detach();
    } else {
        bitmap = QImage(*size, QImage::Format_RGBA8888_Premultiplied);
        if (bitmap.isNull()) return {};
        // A new QImage has undefined contents, which would show through the picture's transparent
        // parts.
        bitmap.fill(Qt::transparent);
        // The painter ends with this block, before the bytes are changed directly.
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Drawn from a ratio-1 view of the same bytes: forgetting the scale on the picture itself would copy it.
        const QImage upright = image.uprightPixels();
        // This view borrows the bytes without owning them, so the upright picture has to live
        // until the drawing is done.
        QImage source(upright.constBits(), upright.width(), upright.height(), upright.bytesPerLine(), upright.format());
        if (upright.colorCount() > 0) source.setColorTable(upright.colorTable());
        painter.drawImage(QRect(QPoint(0, 0), *size), source);
    }
    if (bitmap.isNull()) return {};
    for (int y = 0; y < bitmap.height(); ++y) {
        // Each row is fetched anew because rows may be padded; the step of 4 is one RGBA pixel.
        auto* pixel = bitmap.scanLine(y);
        for (int x = 0; x < bitmap.width(); ++x, pixel += 4) change(pixel);
    }
    // The scale is noted while the bitmap has one holder, so the image shares it instead of copying it.
    if (sizing == BitmapSize::Points) return ui::Image(withPixelRatio(std::move(bitmap), 1), 1);
    return ui::Image(withPixelRatio(std::move(bitmap), image.scale()), image.scale(), image.orientation());
}

// Truncates instead of rounding: 177.5 becomes 177.
std::uint8_t toByte(double value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0)); }

}  // namespace

// Blends each pixel towards the colour by the colour's alpha and keeps the pixel's own alpha. The
// bytes are premultiplied, so they are divided by alpha, blended and multiplied back. With channel
// 64, alpha 128 and a target of 1 at alpha 0.5, the straight value 0.5 becomes 0.75, and 0.75 x
// 128 gives 96 before truncation.
ui::Image colorizedImage(const ui::Image& image, const ui::Color& color) {
    static const auto tables = [] {
        std::array<std::array<double, 256>, 2> t{};
        for (int i = 0; i < 256; ++i) {
            t[0][i] = i / 255.0;
            // Entry 0 avoids a division by zero; the loop below handles alpha 0 before it reads
            // this table.
            t[1][i] = i == 0 ? 0 : 255.0 / i;
        }
        return t;
    }();
    const auto& [fraction, reciprocal] = tables;
    const auto c = rgbaComponents(color);
    const std::array<double, 3> target{c.red, c.green, c.blue};
    return recolored(image, BitmapSize::Pixels, [&](std::uint8_t* p) {
        const int alpha = p[3];
        for (int channel = 0; channel < 3; ++channel) {
            if (alpha == 0) {
                p[channel] = 0;
                continue;
            }
            // The clamp catches a channel larger than its alpha, which would otherwise give a
            // value above 1.
            const double straight = std::clamp(fraction[p[channel]] * reciprocal[alpha], 0.0, 1.0);
            const double blended = straight * (1 - c.alpha) + target[channel] * c.alpha;
            p[channel] = toByte(std::clamp(blended * fraction[alpha], 0.0, 1.0) * 255);
        }
    });
}

ui::Image tintedImage(const ui::Image& image, const ui::Color& color) {
    if (image.isNull()) return {};
    const QImage pixels = image.pixels();
    if (!addressableSize(pixels.width(), pixels.height())) return {};
    QColor opaque = color.toQt();
    // The colour's own alpha is dropped, so a half-transparent colour tints like the solid one.
    opaque.setAlphaF(1);
    return ui::Image(withPixelRatio(imaging::tinted(pixels, opaque), image.scale()), image.scale(), image.orientation());
}

ui::Image whiteSilhouetteImage(const ui::Image& image) {
    // In premultiplied bytes, channels equal to alpha mean white at that coverage, so the shape
    // and its soft edges stay.
    return recolored(image, BitmapSize::Points, [](std::uint8_t* p) { p[0] = p[1] = p[2] = p[3]; });
}

ui::Image tintedImageWithAlpha(const ui::Image& image, const ui::Color& color, double factor) {
    const auto c = rgbaComponents(color);
    const std::array<double, 3> target{c.red, c.green, c.blue};
    // The factor alone sets the mix; the colour's alpha is not used. An opaque channel of 100 with
    // target 1 and factor 0.5 gives 50 + 127.5, stored as 177.
    return recolored(image, BitmapSize::Points, [&](std::uint8_t* p) {
        const double coverage = p[3] / 255.0;
        for (int channel = 0; channel < 3; ++channel)
            p[channel] = toByte((p[channel] * (1 - factor) + 255 * target[channel] * factor) * coverage);
    });
}

ui::Image dimmedImage(const ui::Image& image, double factor) {
    // Clamping does not remove NaN, so it is turned into 0 first, which makes the picture fully
    // transparent.
    const double f = std::clamp(std::isnan(factor) ? 0.0 : factor, 0.0, 1.0);
    return recolored(image, BitmapSize::Pixels, [f](std::uint8_t* p) {
        // Alpha is scaled with the colours, so the bytes stay premultiplied and the picture fades
        // without changing hue.
        for (int channel = 0; channel < 4; ++channel) p[channel] = toByte(p[channel] * f);
    });
}

ui::Image invertedWhiteMaskImage(const ui::Image& image) {
    // Opaque pixels become clear and clear ones opaque white; alpha 55 turns into 200 in all four
    // bytes.
    return recolored(image, BitmapSize::Points, [](std::uint8_t* p) { p[0] = p[1] = p[2] = p[3] = 255 - p[3]; });
}

// Gives the whole-number size of the bitmap that the point-sized functions draw, so 10.5 x 20
// answers 10 x 20. It is empty where the size check would make them return a null image.
std::optional<ui::Size> pointRecolouringSize(const ui::Image& image) {
    if (image.isNull()) return std::nullopt;
    const auto size = addressableSize(image.size().width, image.size().height);
    if (!size) return std::nullopt;
    return ui::Size{static_cast<double>(size->width()), static_cast<double>(size->height())};
}

}  // namespace velkaro
