#include "platform/imaging/gaussian_blur.h"

#include "platform/imaging/image_ops.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace imaging {

namespace {

// Below this many pixels starting threads costs more than the blur itself (live backdrops blur
// small reduced pictures many times a frame): such work stays on the calling thread.
constexpr qsizetype smallestParallelPixels = 256 * 256;

// With a splitter the caller's threads take the lines; without, large pictures go to workers.
void forLines(int lines, qsizetype pixels, const RowSplitter& split, const std::function<void(int begin, int end)>& body) {
    if (split) {
        split(lines, body);
        return;
    }
    if (pixels < smallestParallelPixels) {
        if (lines > 0) body(0, lines);
        return;
    }
    parallelForRows(lines, body);
}

// Premultiplied channels as floats, row-major, four per pixel.
struct Planes {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    float* row(int y) { return values.data() + std::size_t(y) * width * 4; }
};

Planes toPlanes(const QImage& source, const RowSplitter& split) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Planes planes{image.width(), image.height(), std::vector<float>(std::size_t(image.width()) * image.height() * 4)};
    forLines(planes.height, qsizetype(planes.width) * planes.height, split, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            float* out = planes.row(y);
            for (int x = 0; x < planes.width; ++x) {
                out[4 * x] = qRed(line[x]);
                out[4 * x + 1] = qGreen(line[x]);
                out[4 * x + 2] = qBlue(line[x]);
                out[4 * x + 3] = qAlpha(line[x]);
            }
        }
    });
    return planes;
}

QImage toImage(Planes& planes, qreal devicePixelRatio, const RowSplitter& split) {
    QImage image(planes.width, planes.height, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // Blurred channels are never below zero by more than rounding noise: adding a half and
    // truncating rounds like lround without a library call per channel.
    auto channel = [](float value) { return std::clamp(static_cast<int>(value + 0.5f), 0, 255); };
    forLines(planes.height, qsizetype(planes.width) * planes.height, split, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const float* in = planes.row(y);
            for (int x = 0; x < planes.width; ++x) {
                const int alpha = channel(in[4 * x + 3]);
                line[x] = qRgba(std::min(channel(in[4 * x]), alpha), std::min(channel(in[4 * x + 1]), alpha),
                                std::min(channel(in[4 * x + 2]), alpha), alpha);
            }
        }
    });
    return image;
}

// A line of pixels copied out of the planes: four floats per pixel, contiguous.
using Line = std::vector<float>;

// A box average of width 2r+1 with clamped positions, O(1) per pixel. The running sums are kept in fixed
// point, exact whatever the order: a line cut anywhere sums each box as the whole line does.
void boxLine(Line& line, Line& scratch, int radius) {
    const int count = static_cast<int>(line.size() / 4);
    scratch.resize(line.size());
    constexpr double unit = 1 << 16;
    const double scale = 1.0 / (double(2 * radius + 1) * unit);
    // Channels are never below zero: adding a half and truncating rounds.
    auto at = [&](int i, int c) { return std::int64_t(double(line[4 * std::size_t(std::clamp(i, 0, count - 1)) + c]) * unit + 0.5); };
    for (int c = 0; c < 4; ++c) {
        std::int64_t sum = (radius + 1) * at(0, c);
        for (int k = 1; k <= radius; ++k) sum += at(k, c);
        for (int i = 0; i < count; ++i) {
            scratch[4 * i + c] = float(double(sum) * scale);
            sum += at(i + radius + 1, c) - at(i - radius, c);
        }
    }
    line.swap(scratch);
}

std::vector<float> sampledKernel(double sigma) {
    const int radius = std::max(1, static_cast<int>(std::ceil(3 * sigma)));
    std::vector<float> weights(2 * radius + 1);
    double total = 0;
    for (int k = -radius; k <= radius; ++k) total += weights[k + radius] = float(std::exp(-k * k / (2 * sigma * sigma)));
    for (float& w : weights) w = float(w / total);
    return weights;
}

// Radii of three boxes whose combined variance is closest to sigma squared.
std::array<int, 3> boxRadii(double sigma) {
    constexpr int passes = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    const double lowerCount =
        (12 * sigma * sigma - passes * lower * lower - 4.0 * passes * lower - 3.0 * passes) / (-4.0 * lower - 4);
    const int useLower = static_cast<int>(std::lround(lowerCount));
    std::array<int, 3> radii{};
    for (int i = 0; i < passes; ++i) radii[i] = ((i < useLower ? lower : upper) - 1) / 2;
    return radii;
}

// Applies `pass` to every row, then every column. Each line is copied out contiguously with
// `margin` clamped copies of its end pixels on both sides, so successive passes see the source's
// clamped extension rather than their own blurred edges.
template <typename Pass>
void separable(Planes& planes, int margin, const RowSplitter& split, Pass pass) {
    auto run = [&](int lines, int count, std::size_t lineStep, std::size_t pixelStep) {
        forLines(lines, qsizetype(lines) * count, split, [&](int begin, int end) {
            Line line, scratch;
            for (int l = begin; l < end; ++l) {
                float* first = planes.values.data() + l * lineStep;
                line.resize(std::size_t(count + 2 * margin) * 4);
                for (int i = -margin; i < count + margin; ++i)
                    std::copy_n(first + std::clamp(i, 0, count - 1) * pixelStep, 4, &line[4 * std::size_t(i + margin)]);
                pass(line, scratch);
                for (int i = 0; i < count; ++i) std::copy_n(&line[4 * std::size_t(i + margin)], 4, first + i * pixelStep);
            }
        });
    };
    run(planes.height, planes.width, std::size_t(planes.width) * 4, 4);
    run(planes.width, planes.height, 4, std::size_t(planes.width) * 4);
}

// Below this sigma the sampled kernel is cheap and more exact than boxes.
constexpr double kernelSigmaLimit = 3.0;

// Outputs worked out together, their sums held in registers across every tap.
constexpr std::size_t convolutionBlock = 16;

// out[j] = (sum of weights[i] * taps of pair i at j + half) >> shift, for j < count: pair 0 is the
// centre tap alone (taps[0]), pair i the two taps taps[2i - 1] and taps[2i] a symmetric kernel
// weighs alike. Each tap is read up to convolutionBlock - 1 elements past count.
template <typename Tap, typename Out>
void convolvePlain(Out* __restrict out, const Tap* const* taps, const quint32* weights, int pairs, int shift, std::size_t count) {
    const quint32 half = 1u << (shift - 1);
    for (std::size_t j0 = 0; j0 < count; j0 += convolutionBlock) {
        quint32 sums[convolutionBlock];
        const Tap* centre = taps[0] + j0;
        for (std::size_t j = 0; j < convolutionBlock; ++j) sums[j] = weights[0] * centre[j];
        for (int i = 1; i <= pairs; ++i) {
            const Tap* before = taps[2 * i - 1] + j0;
            const Tap* after = taps[2 * i] + j0;
            const quint32 weight = weights[i];
            for (std::size_t j = 0; j < convolutionBlock; ++j) sums[j] += weight * (quint32(before[j]) + quint32(after[j]));
        }
        const std::size_t shown = std::min(convolutionBlock, count - j0);
        for (std::size_t j = 0; j < shown; ++j) out[j0 + j] = Out((sums[j] + half) >> shift);
    }
}

// A colour never above its alpha, as premultiplied pixels keep it.
void holdToAlpha(uchar* row, int width) {
    auto* pixel = reinterpret_cast<QRgb*>(row);
    for (int x = 0; x < width; ++x) {
        const int a = qAlpha(pixel[x]);
        pixel[x] = qRgba(std::min(qRed(pixel[x]), a), std::min(qGreen(pixel[x]), a), std::min(qBlue(pixel[x]), a), a);
    }
}

// Eight channels from a tap, widened to 32-bit lanes.
[[gnu::target("avx2")]] inline __m256i widened(const quint8* at) { return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at))); }
[[gnu::target("avx2")]] inline __m256i widened(const quint16* at) { return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at))); }

// The same sums sixteen channels at a time in 32-bit lanes, the two halves of a block in two registers.
template <typename Tap>
[[gnu::target("avx2")]] inline void blockSums(const Tap* const* taps, const quint32* weights, int pairs, std::size_t j0, __m256i& low,
                                              __m256i& high) {
    const __m256i centre = _mm256_set1_epi32(int(weights[0]));
    low = _mm256_mullo_epi32(widened(taps[0] + j0), centre);
    high = _mm256_mullo_epi32(widened(taps[0] + j0 + 8), centre);
    for (int i = 1; i <= pairs; ++i) {
        const __m256i weight = _mm256_set1_epi32(int(weights[i]));
        const Tap* before = taps[2 * i - 1] + j0;
        const Tap* after = taps[2 * i] + j0;
        low = _mm256_add_epi32(low, _mm256_mullo_epi32(_mm256_add_epi32(widened(before), widened(after)), weight));
        high = _mm256_add_epi32(high, _mm256_mullo_epi32(_mm256_add_epi32(widened(before + 8), widened(after + 8)), weight));
    }
}

// Sixteen rounded, shifted sums packed to 16 bits in their order (packing works within 128-bit lanes).
[[gnu::target("avx2")]] inline __m256i packedSums(__m256i low, __m256i high, int shift) {
    const __m256i half = _mm256_set1_epi32(int(1u << (shift - 1)));
    const __m128i count = _mm_cvtsi32_si128(shift);
    low = _mm256_srl_epi32(_mm256_add_epi32(low, half), count);
    high = _mm256_srl_epi32(_mm256_add_epi32(high, half), count);
    return _mm256_permute4x64_epi64(_mm256_packus_epi32(low, high), 0xd8);
}

// Along a row: bytes in, 16-bit channels out.
[[gnu::target("avx2")]] void convolveAvx2(quint16* __restrict out, const quint8* const* taps, const quint32* weights, int pairs, int shift,
                                          std::size_t count) {
    for (std::size_t j0 = 0; j0 < count; j0 += convolutionBlock) {
        __m256i low, high;
        blockSums(taps, weights, pairs, j0, low, high);
        const __m256i words = packedSums(low, high, shift);
        if (count - j0 >= convolutionBlock) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j0), words);
        } else {
            alignas(32) quint16 block[convolutionBlock];
            _mm256_store_si256(reinterpret_cast<__m256i*>(block), words);
            std::copy_n(block, count - j0, out + j0);
        }
    }
}

// Down the columns: 16-bit channels in, bytes out, each held to its pixel's alpha.
[[gnu::target("avx2")]] void convolveAvx2(uchar* __restrict out, const quint16* const* taps, const quint32* weights, int pairs, int shift,
                                          std::size_t count) {
    const __m128i alphas = _mm_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    for (std::size_t j0 = 0; j0 < count; j0 += convolutionBlock) {
        __m256i low, high;
        blockSums(taps, weights, pairs, j0, low, high);
        const __m256i words = packedSums(low, high, shift);
        __m128i bytes = _mm_packus_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
        bytes = _mm_min_epu8(bytes, _mm_shuffle_epi8(bytes, alphas));
        if (count - j0 >= convolutionBlock) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j0), bytes);
        } else {
            alignas(16) uchar block[convolutionBlock];
            _mm_store_si128(reinterpret_cast<__m128i*>(block), bytes);
            std::copy_n(block, count - j0, out + j0);
        }
    }
}

bool hasAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

// The sampled kernel in fixed point on the pixels' own bytes, each channel alike: weights in
// 1/16384ths summing to one exactly; along the rows into 16-bit channels with 8 bits of fraction,
// then down the columns back to bytes, rounded. Every step is a straight multiply-add over
// contiguous runs, sixteen channels a step where the processor has AVX2; the edges are clamped by copying, so no
// pixel takes a branch. The weights' rounding moves a channel by well under half a step. The kernel
// is symmetric: the two taps either side of the centre share one multiply.
QImage smallKernelBlur(const QImage& source, const std::vector<float>& kernel, const RowSplitter& split) {
    constexpr int weightBits = 14, fractionBits = 8;
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width(), height = image.height();
    const int radius = static_cast<int>(kernel.size() / 2);
    std::vector<quint32> weights(kernel.size());
    quint32 total = 0;
    for (std::size_t k = 0; k < kernel.size(); ++k) total += weights[k] = quint32(std::lround(kernel[k] * (1 << weightBits)));
    weights[std::size_t(radius)] += (1u << weightBits) - total;
    // By pair: the centre's, then those of the taps 1, 2, ... either side of it.
    std::vector<quint32> pairWeights(std::size_t(radius) + 1);
    for (int i = 0; i <= radius; ++i) pairWeights[std::size_t(i)] = weights[std::size_t(radius - i)];

    const std::size_t rowBytes = std::size_t(width) * 4;
    const qsizetype pixels = qsizetype(width) * height;
    const bool avx2 = hasAvx2();
    // The last row's taps read a block past its end.
    std::vector<quint16> rows(rowBytes * std::size_t(height) + convolutionBlock);
    forLines(height, pixels, split, [&](int begin, int end) {
        std::vector<quint8> line(rowBytes + 8 * std::size_t(radius) + convolutionBlock);
        std::vector<const quint8*> taps(kernel.size());
        const quint8* centre = line.data() + 4 * std::size_t(radius);
        taps[0] = centre;
        for (int i = 1; i <= radius; ++i) {
            taps[std::size_t(2 * i - 1)] = centre - 4 * i;
            taps[std::size_t(2 * i)] = centre + 4 * i;
        }
        for (int y = begin; y < end; ++y) {
            const uchar* in = image.constScanLine(y);
            for (int i = 0; i < radius; ++i) {
                std::copy_n(in, 4, &line[4 * std::size_t(i)]);
                std::copy_n(in + rowBytes - 4, 4, &line[rowBytes + 4 * std::size_t(radius + i)]);
            }
            std::copy_n(in, rowBytes, &line[4 * std::size_t(radius)]);
            quint16* const out = rows.data() + std::size_t(y) * rowBytes;
            if (avx2) convolveAvx2(out, taps.data(), pairWeights.data(), radius, weightBits - fractionBits, rowBytes);
            else convolvePlain(out, taps.data(), pairWeights.data(), radius, weightBits - fractionBits, rowBytes);
        }
    });
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(source.devicePixelRatio());
    // Rows reached from one pointer taken here: scanLine() would touch the picture from every thread.
    uchar* const resultBits = result.bits();
    const qsizetype resultStride = result.bytesPerLine();
    forLines(height, pixels, split, [&](int begin, int end) {
        std::vector<const quint16*> taps(kernel.size());
        for (int y = begin; y < end; ++y) {
            const auto row = [&](int offset) { return rows.data() + std::size_t(std::clamp(y + offset, 0, height - 1)) * rowBytes; };
            taps[0] = row(0);
            for (int i = 1; i <= radius; ++i) {
                taps[std::size_t(2 * i - 1)] = row(-i);
                taps[std::size_t(2 * i)] = row(i);
            }
            uchar* const out = resultBits + y * resultStride;
            if (avx2) {
                convolveAvx2(out, taps.data(), pairWeights.data(), radius, weightBits + fractionBits, rowBytes);
            } else {
                convolvePlain(out, taps.data(), pairWeights.data(), radius, weightBits + fractionBits, rowBytes);
                holdToAlpha(out, width);
            }
        }
    });
    return result;
}

}  // namespace

QImage gaussianBlur(const QImage& image, double sigma) { return gaussianBlur(image, sigma, RowSplitter{}); }

int gaussianBlurReach(double sigma) {
    if (!(sigma > 0)) return 0;
    if (sigma < kernelSigmaLimit) return int(sampledKernel(sigma).size() / 2);
    const std::array<int, 3> radii = boxRadii(sigma);
    return radii[0] + radii[1] + radii[2];
}

QImage gaussianBlur(const QImage& image, double sigma, const RowSplitter& split) {
    if (image.isNull()) return {};
    if (!(sigma > 0)) return image;
    if (sigma < kernelSigmaLimit) return smallKernelBlur(image, sampledKernel(sigma), split);
    Planes planes = toPlanes(image, split);
    const std::array<int, 3> radii = boxRadii(sigma);
    separable(planes, radii[0] + radii[1] + radii[2], split, [&](Line& line, Line& scratch) {
        for (int radius : radii) boxLine(line, scratch, radius);
    });
    return toImage(planes, image.devicePixelRatio(), split);
}

QImage fastBlur(const QImage& image, double sigma) {
    if (image.isNull()) return {};
    if (!(sigma > 0)) return image;
    constexpr double workingSigma = 2.0;
    const int reduction = int(std::min(sigma / workingSigma, double(std::max(image.width(), image.height()))));
    if (reduction < 2) return gaussianBlur(image, sigma);
    const QImage blurred = gaussianBlur(boxDownscaled(image, reduction), sigma / reduction);
    // Edge blocks cut by the picture's border cover less than a pixel of the reduced copy.
    const QRectF covered(0, 0, double(image.width()) / reduction, double(image.height()) / reduction);
    QImage result = bilinearStretched(blurred, covered, image.size());
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

namespace {

// The reduced copy with `margin` pixels around it standing for the full picture clamped outward:
// each side repeats the reduced edge line of the full picture (not the reduced picture's own
// outermost line, an average over a whole block), each corner the corner pixel.
QImage reducedWithClampedMargins(const QImage& source, int reduction, int margin) {
    const int w = source.width(), h = source.height();
    const QImage reduced = boxDownscaled(source, reduction, Threads::Workers);
    const QImage left = boxDownscaled(source.copy(0, 0, 1, h), reduction), right = boxDownscaled(source.copy(w - 1, 0, 1, h), reduction);
    const QImage top = boxDownscaled(source.copy(0, 0, w, 1), reduction), bottom = boxDownscaled(source.copy(0, h - 1, w, 1), reduction);
    const int rw = reduced.width(), rh = reduced.height();
    QImage padded(rw + 2 * margin, rh + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    const QRgb corners[2][2] = {{source.pixel(0, 0), source.pixel(w - 1, 0)}, {source.pixel(0, h - 1), source.pixel(w - 1, h - 1)}};
    for (int y = 0; y < padded.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(padded.scanLine(y));
        const int ry = y - margin;
        const bool above = ry < 0, below = ry >= rh;
        for (int x = 0; x < padded.width(); ++x) {
            const int rx = x - margin;
            const bool before = rx < 0, after = rx >= rw;
            if ((above || below) && (before || after)) out[x] = corners[below][after];
            else if (above) out[x] = top.pixel(rx, 0);
            else if (below) out[x] = bottom.pixel(rx, 0);
            else if (before) out[x] = left.pixel(0, ry);
            else if (after) out[x] = right.pixel(0, ry);
            else out[x] = reduced.pixel(rx, ry);
        }
    }
    return padded;
}

}  // namespace

QImage reducedBlur(const QImage& image, double sigma, double workingSigma) {
    if (image.isNull()) return {};
    if (!(sigma > 0)) return image;
    const int reduction = workingSigma > 0 ? static_cast<int>(std::min(sigma / workingSigma, 1e6)) : 0;
    if (reduction < 2 || image.width() < 2 * reduction || image.height() < 2 * reduction) return gaussianBlur(image, sigma);
    QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    source.setDevicePixelRatio(1);
    const double reducedSigma = sigma / reduction;
    const int margin = static_cast<int>(std::ceil(3 * reducedSigma));
    const QImage blurred = gaussianBlur(reducedWithClampedMargins(source, reduction, margin), reducedSigma);
    // The region of the blurred copy the picture covers: the margins blend in at its edges
    // instead of the stretch clamping at the outermost block's centre.
    const QRectF covered(margin, margin, double(image.width()) / reduction, double(image.height()) / reduction);
    QImage result = bilinearStretched(blurred, covered, image.size(), Threads::Workers);
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

}  // namespace imaging
