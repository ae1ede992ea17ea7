#include "platform/imaging/color_calibration.h"

#include "platform/imaging/image_ops.h"
#include "platform/imaging/pixel_arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// A factor in 16.16 fixed point, clamped to what keeps a channel's product within 32 bits.
std::uint32_t fixedPoint(float factor) { return std::uint32_t(std::lround(std::clamp(factor, 0.0f, 255.0f) * 65536.0f)); }

// value * factor rounded, at most 255.
inline std::uint32_t scaled(std::uint32_t value, std::uint32_t factor) { return std::min<std::uint32_t>(255, (value * factor + 0x8000) >> 16); }

// The rows' loops are plain integer arithmetic on whole pixels, so the compiler vectorises them.
struct RowFilter {
    std::uint32_t red, green, blue, alpha;

    // Straight colour in, premultiplied out; opaque pixels (RGB32) take their alpha as full.
    template <bool opaque>
    void straight(const QRgb* in, QRgb* out, int width) const {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = in[x];
            const std::uint32_t a = scaled(opaque ? 255u : pixel >> 24, alpha);
            const std::uint32_t r = divideBy255(scaled((pixel >> 16) & 0xff, red) * a);
            const std::uint32_t g = divideBy255(scaled((pixel >> 8) & 0xff, green) * a);
            const std::uint32_t b = divideBy255(scaled(pixel & 0xff, blue) * a);
            out[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // Opaque pixels staying opaque (what cameras hand over): each byte times its channel's 8.8 factor, four
    // pixels at a time in 16-bit lanes where the processor has them. Factors stop below 128 so a lane's
    // result stays positive; a brighter channel saturates at 255 long before.
    void opaqueBytes(const QRgb* in, QRgb* out, int width) const {
        const std::uint16_t b = narrow(blue), g = narrow(green), r = narrow(red);
        int x = 0;
#if defined(__SSE2__)
        const __m128i factors = _mm_set_epi16(short(256), short(r), short(g), short(b), short(256), short(r), short(g), short(b));
        const __m128i zero = _mm_setzero_si128();
        const __m128i lowestBit = _mm_set1_epi16(1);
        const __m128i opaqueAlpha = _mm_set1_epi32(int(0xff000000u));
        // v * f / 256 rounded from the product's two halves: its bits 8 to 23, plus bit 7.
        const auto scaledLanes = [&](__m128i values) {
            const __m128i low = _mm_mullo_epi16(values, factors), high = _mm_mulhi_epu16(values, factors);
            const __m128i whole = _mm_or_si128(_mm_slli_epi16(high, 8), _mm_srli_epi16(low, 8));
            return _mm_add_epi16(whole, _mm_and_si128(_mm_srli_epi16(low, 7), lowestBit));
        };
        for (; x + 4 <= width; x += 4) {
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
            const __m128i low = scaledLanes(_mm_unpacklo_epi8(pixels, zero)), high = scaledLanes(_mm_unpackhi_epi8(pixels, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_packus_epi16(low, high), opaqueAlpha));
        }
#endif
        for (; x < width; ++x) {
            const std::uint32_t pixel = in[x];
            const auto channel = [pixel](int shift, std::uint32_t factor) {
                return std::min<std::uint32_t>(255, (((pixel >> shift) & 0xff) * factor + 0x80) >> 8);
            };
            out[x] = 0xff000000u | (channel(16, r) << 16) | (channel(8, g) << 8) | channel(0, b);
        }
    }
    static std::uint16_t narrow(std::uint32_t factor) { return std::uint16_t(std::min<std::uint32_t>(0x7fff, (factor + 0x80) >> 8)); }
    // Premultiplied in and out, alpha kept: a channel clamped at white stops at the pixel's alpha.
    void premultiplied(const QRgb* in, QRgb* out, int width) const {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = in[x];
            const std::uint32_t a = pixel >> 24;
            const std::uint32_t r = std::min(a, scaled((pixel >> 16) & 0xff, red));
            const std::uint32_t g = std::min(a, scaled((pixel >> 8) & 0xff, green));
            const std::uint32_t b = std::min(a, scaled(pixel & 0xff, blue));
            out[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
};

}  // namespace

QImage ColorMatrixFilter::apply(const QImage& image) const {
    if (image.isNull()) return {};
    const RowFilter filter{fixedPoint(factors_.red), fixedPoint(factors_.green), fixedPoint(factors_.blue),
                           fixedPoint(factors_.alpha)};
    QImage source;
    if (image.format() == QImage::Format_Indexed8) {
        // A palette picture (most decoded PNG frames): filtering the palette filters every pixel, and
        // each pixel is then its index's filtered colour, already premultiplied.
        QList<QRgb> palette = image.colorTable();
        for (QRgb& entry : palette) filter.straight<false>(&entry, &entry, 1);
        // An index past the palette's end reads as transparent black, as Qt reads it.
        palette.resize(256, 0);
        QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
        if (result.isNull()) return {};
        // One lookup a pixel: cheaper than handing rows to workers that a loaded machine keeps waiting.
        const QRgb* colors = palette.constData();
        const int width = image.width();
        for (int y = 0; y < image.height(); ++y) {
            const uchar* in = image.constScanLine(y);
            auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < width; ++x) out[x] = colors[in[x]];
        }
        result.setDevicePixelRatio(image.devicePixelRatio());
        return result;
    }
    const QImage::Format format = image.format();
    // Premultiplied pixels keep their alpha only while the alpha factor is one; otherwise they are read straight.
    const bool premultipliedPath = format == QImage::Format_ARGB32_Premultiplied && filter.alpha == 65536;
    const bool opaque = format == QImage::Format_RGB32;
    source = premultipliedPath || opaque || format == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) return {};
    const int width = source.width();
    parallelForRows(source.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
            if (premultipliedPath) {
                filter.premultiplied(in, out, width);
            } else if (opaque && filter.alpha >= 65536) {
                filter.opaqueBytes(in, out, width);
            } else if (opaque) {
                filter.straight<true>(in, out, width);
            } else {
                filter.straight<false>(in, out, width);
            }
        }
    });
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
