#include "platform/imaging/image_ops.h"
#include "platform/imaging/laid_over_copy.h"

#include "platform/imaging/pixel_arithmetic.h"
#include "platform/imaging/pixel_vectors.h"

#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace imaging {

namespace {

// Painting below happens in pixels: working copies carry a ratio of 1 until withRatioOf.
QImage premultiplied(const QImage& image) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(1);
    return result;
}

QImage blank(const QSize& size) {
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    return result;
}

QImage withRatioOf(QImage result, const QImage& source) {
    result.setDevicePixelRatio(source.devicePixelRatio());
    return result;
}

QSize aspectSize(const QSize& source, double factor) {
    return QSize(std::max(1, static_cast<int>(std::lround(source.width() * factor))),
                 std::max(1, static_cast<int>(std::lround(source.height() * factor))));
}

// Column sums for box averaging: two channels share each 32-bit word in 16-bit lanes, which hold
// 257 pixels of 255 before they could carry. Adding a whole row is one straight loop the compiler
// turns into vector code.
struct PackedColumns {
    static constexpr int laneCapacity = 257;
    std::vector<quint32> blueRed, greenAlpha;

    explicit PackedColumns(int width) : blueRed(width), greenAlpha(width) {}

    void clear() {
        std::fill(blueRed.begin(), blueRed.end(), 0u);
        std::fill(greenAlpha.begin(), greenAlpha.end(), 0u);
    }

    void add(const QRgb* line) {
        const std::size_t width = blueRed.size();
        for (std::size_t x = 0; x < width; ++x) {
            blueRed[x] += line[x] & 0x00FF00FFu;
            greenAlpha[x] += (line[x] >> 8) & 0x00FF00FFu;
        }
    }

    // Adds columns [begin, end) to sum (blue, green, red, alpha).
    void addTo(int begin, int end, quint64* sum) const {
        for (int x = begin; x < end; ++x) {
            sum[0] += blueRed[x] & 0xFFFFu;
            sum[1] += greenAlpha[x] & 0xFFFFu;
            sum[2] += blueRed[x] >> 16;
            sum[3] += greenAlpha[x] >> 16;
        }
    }
};

// Rounded averages of channel sums over `count` pixels (sum + count / 2) / count, by a multiply:
// with m = floor(2^32 / count) + 1, (n * m) >> 32 is n / count rounded down exactly while
// n < 2^32 / count, which sums of bytes (n < 256 count) keep for blocks under 4096 pixels.
// Larger blocks divide.
struct AverageOf {
    static constexpr quint64 largestMultiplied = 4095;
    quint64 count;
    quint64 multiplier;

    explicit AverageOf(quint64 count) : count(count), multiplier(count <= largestMultiplied ? (1ull << 32) / count + 1 : 0) {}
    int operator()(quint64 sum) const {
        const quint64 n = sum + count / 2;
        return int(multiplier ? (n * multiplier) >> 32 : n / count);
    }
};

std::function<void()>& rowHelperStartHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void setRowHelperStartHook(std::function<void()> hook) { rowHelperStartHook() = std::move(hook); }

void parallelForRows(int count, const std::function<void(int begin, int end)>& body) {
    // Small pieces: a helper descheduled halfway through one holds the caller for that piece alone.
    constexpr int rowsPerPiece = 16;
    constexpr int fewestRowsSplit = 2 * rowsPerPiece;
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int pieces = (std::max(count, 0) + rowsPerPiece - 1) / rowsPerPiece;
    // Only as many helpers as the pool has idle threads: one queued behind busy threads only ever finds
    // the pieces taken.
    const int helpers = std::min(pool.maxThreadCount() - pool.activeThreadCount(), pieces - 1);
    if (count < fewestRowsSplit || helpers <= 0) {
        if (count > 0) body(0, count);
        return;
    }
    // Pieces go to whoever takes them first, the caller included, and the caller waits only for pieces
    // already taken: a helper the pool has not started yet finds every piece taken and never touches body.
    struct Work {
        std::atomic<int> next = 0;
        std::atomic<int> left = 0;
        std::mutex mutex;
        std::condition_variable allDone;
    };
    const auto work = std::make_shared<Work>();
    work->left.store(pieces, std::memory_order_relaxed);
    const auto takePieces = [work, pieces, count, &body] {
        for (int piece = work->next++; piece < pieces; piece = work->next++) {
            body(piece * rowsPerPiece, std::min(count, (piece + 1) * rowsPerPiece));
            if (work->left.fetch_sub(1, std::memory_order_acq_rel) == 1) {
                std::lock_guard lock(work->mutex);
                work->allDone.notify_all();
            }
        }
    };
    const std::function<void()> hook = rowHelperStartHook();
    for (int helper = 0; helper < helpers; ++helper)
        pool.start([takePieces, hook] {
            if (hook) hook();
            takePieces();
        });
    takePieces();
    std::unique_lock lock(work->mutex);
    work->allDone.wait(lock, [&] { return work->left.load(std::memory_order_acquire) == 0; });
}

bool hasAlpha(const QImage& image) { return image.hasAlphaChannel(); }

QImage tinted(const QImage& image, const QColor& color) {
    if (image.isNull()) return {};
    QImage result = premultiplied(image);
    {
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRect(QPoint(0, 0), result.size()), color);
    }
    return withRatioOf(result, image);
}

QImage darkened(const QImage& image, double amount) {
    if (image.isNull()) return {};
    QImage result = premultiplied(image);
    const double keep = 1.0 - std::clamp(amount, 0.0, 1.0);
    parallelForRows(result.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < result.width(); ++x) {
                const QRgb p = line[x];
                line[x] = qRgba(static_cast<int>(std::lround(qRed(p) * keep)), static_cast<int>(std::lround(qGreen(p) * keep)),
                                static_cast<int>(std::lround(qBlue(p) * keep)), qAlpha(p));
            }
        }
    });
    return withRatioOf(result, image);
}

QImage croppedToSquare(const QImage& image) {
    if (image.isNull()) return {};
    const int side = std::min(image.width(), image.height());
    return withRatioOf(image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side), image);
}

QImage croppedToCircle(const QImage& image) {
    if (image.isNull()) return {};
    const QImage square = premultiplied(croppedToSquare(image));
    QImage result = blank(square.size());
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath circle;
        circle.addEllipse(QRectF(0, 0, square.width(), square.height()));
        painter.setClipPath(circle);
        painter.drawImage(QPoint(0, 0), square);
    }
    return withRatioOf(result, image);
}

QImage resized(const QImage& image, const QSize& size) {
    if (image.isNull() || size.width() <= 0 || size.height() <= 0) return {};
    return withRatioOf(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), image);
}

QImage clampExtended(const QImage& image, const QRect& area) {
    if (image.isNull() || area.isEmpty()) return {};
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) return result;
    const int width = source.width(), height = source.height();
    // The columns of area inside the picture: the rest of each row repeats its first or last pixel.
    const int first = std::clamp(area.left(), 0, width), last = std::clamp(area.right() + 1, 0, width);
    for (int y = 0; y < area.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(std::clamp(area.top() + y, 0, height - 1)));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        QRgb* end = out + area.width();
        QRgb* middle = out + std::clamp(first - area.left(), 0, area.width());
        std::fill(out, middle, in[std::min(first, width - 1)]);
        if (last > first) middle = std::copy(in + first, in + last, middle);
        std::fill(middle, end, in[std::max(last - 1, 0)]);
    }
    return withRatioOf(result, image);
}

QImage boxDownscaled(const QImage& image, int factor, Threads threads) {
    if (threads == Threads::Workers) return boxDownscaled(image, factor, parallelForRows);
    return boxDownscaled(image, factor, RowSplitter{});
}

QImage boxDownscaled(const QImage& image, int factor, const RowSplitter& split) {
    if (image.isNull() || factor <= 1) return image;
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width(), height = source.height();
    factor = std::min(factor, std::max(width, height));
    const int outWidth = (width + factor - 1) / factor, outHeight = (height + factor - 1) / factor;
    QImage result(outWidth, outHeight, QImage::Format_ARGB32_Premultiplied);
    auto rowsOf = [&](int begin, int end) {
        PackedColumns columns(width);
        // Channel sums (blue, green, red, alpha) per output pixel of the current block row.
        std::vector<quint64> sums(std::size_t(outWidth) * 4);
        for (int outY = begin; outY < end; ++outY) {
            std::fill(sums.begin(), sums.end(), 0u);
            const int top = outY * factor, bottom = std::min(height, top + factor);
            for (int chunk = top; chunk < bottom; chunk += PackedColumns::laneCapacity) {
                columns.clear();
                for (int y = chunk; y < std::min(bottom, chunk + PackedColumns::laneCapacity); ++y)
                    columns.add(reinterpret_cast<const QRgb*>(source.constScanLine(y)));
                for (int outX = 0; outX < outWidth; ++outX)
                    columns.addTo(outX * factor, std::min(width, (outX + 1) * factor), sums.data() + std::size_t(outX) * 4);
            }
            auto* out = reinterpret_cast<QRgb*>(result.scanLine(outY));
            const quint64 rows = bottom - top;
            AverageOf average(rows * quint64(factor));
            for (int outX = 0; outX < outWidth; ++outX) {
                const quint64 count = rows * quint64(std::min(width, (outX + 1) * factor) - outX * factor);
                if (count != average.count) average = AverageOf(count);
                const quint64* sum = sums.data() + std::size_t(outX) * 4;
                // Rounded averages over one count keep every colour channel within its alpha.
                out[outX] = qRgba(average(sum[2]), average(sum[1]), average(sum[0]), average(sum[3]));
            }
        }
    };
    if (split) split(outHeight, rowsOf);
    else rowsOf(0, outHeight);
    return withRatioOf(result, image);
}

QImage scaledToFit(const QImage& image, const QSize& bounds, bool allowEnlarging) {
    if (image.isNull() || bounds.width() <= 0 || bounds.height() <= 0) return {};
    double factor = std::min(double(bounds.width()) / image.width(), double(bounds.height()) / image.height());
    if (!allowEnlarging) factor = std::min(factor, 1.0);
    return factor == 1.0 ? image : resized(image, aspectSize(image.size(), factor));
}

QImage scaledToFill(const QImage& image, const QSize& size) {
    if (image.isNull() || size.width() <= 0 || size.height() <= 0) return {};
    const double factor = std::max(double(size.width()) / image.width(), double(size.height()) / image.height());
    const QImage scaled = premultiplied(resized(image, aspectSize(image.size(), factor)));
    QImage result = blank(size);
    {
        QPainter painter(&result);
        painter.drawImage(QPoint((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2), scaled);
    }
    return withRatioOf(result, image);
}

QImage paddedToSize(const QImage& image, const QSize& size, const QColor& background) {
    if (image.isNull() || size.width() <= 0 || size.height() <= 0) return {};
    const QImage fitted = premultiplied(scaledToFit(image, size, true));
    QImage result = blank(size);
    result.fill(background);
    {
        QPainter painter(&result);
        painter.drawImage(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
    }
    return withRatioOf(result, image);
}

QImage mirrored(const QImage& image, MirrorAxis axis) {
    if (image.isNull()) return {};
    return withRatioOf(image.mirrored(axis == MirrorAxis::horizontal, axis == MirrorAxis::vertical), image);
}

std::vector<QImage> scaledDownFrames(const std::vector<QImage>& frames, const QSize& bounds) {
    std::vector<QImage> result;
    result.reserve(frames.size());
    for (const QImage& frame : frames) result.push_back(scaledToFit(frame, bounds, false));
    return result;
}

QImage bilinearStretched(const QImage& source, const QSize& size, Threads threads) {
    return bilinearStretched(source, QRectF(QPointF(0, 0), QSizeF(source.size())), size, threads);
}

QImage bilinearStretched(const QImage& source, const QRectF& region, const QSize& size, Threads threads) {
    if (threads == Threads::Workers) return bilinearStretched(source, region, size, parallelForRows);
    return bilinearStretched(source, region, size, [](int count, const std::function<void(int, int)>& body) {
        if (count > 0) body(0, count);
    });
}

namespace {

// Channels of two pixels blended at once: red and blue in one word, alpha and green in another;
// weight is b's share in 1/256ths.
inline quint32 mixPixels(quint32 a, quint32 b, quint32 weight) {
    const quint32 rb = ((a & 0xff00ff) * (256 - weight) + (b & 0xff00ff) * weight) >> 8 & 0xff00ff;
    const quint32 ag = (((a >> 8) & 0xff00ff) * (256 - weight) + ((b >> 8) & 0xff00ff) * weight) & 0xff00ff00;
    return rb | ag;
}

// Two rows blended into out: 32-bit multiplies, which vector units have only from AVX2 on; the
// loader picks the build the processor runs.
[[gnu::target_clones("avx2", "default")]] void mixRows(quint32* __restrict out, const quint32* __restrict a,
                                                      const quint32* __restrict b, quint32 weight, int count) {
    for (int x = 0; x < count; ++x) out[x] = mixPixels(a[x], b[x], weight);
}

}  // namespace

namespace {

// Where a stretch takes a target pixel's centre from along one axis: the source pixel at
// origin + (centre * step) - 0.5, so that a source pixel's centre lands on a target one's where they meet.
struct StretchAxis {
    double origin, step;
};

// Target pixels stretched across a row: each the source pixel at its offset mixed with the next, that
// one's weight in 1/256ths (the last pixel of a row is the one before it at a weight of 256).
struct RowTaps {
    std::vector<int> offsets;
    std::vector<quint16> weights;
};

// A source row stretched as `taps` give, its pixels from `begin` up to `count`: a pixel at a time.
void stretchRowPixels(const quint32* line, const RowTaps& taps, quint32* out, int begin, int count, bool onePixel) {
    for (int x = begin; x < count; ++x) {
        const int first = taps.offsets[std::size_t(x)];
        out[x] = mixPixels(line[first], line[first + (onePixel ? 0 : 1)], taps.weights[std::size_t(x)]);
    }
}

// Each lane's pair of pixels (16-bit channels, left then right) mixed by its weights spread over them; the
// mix in the low half of the lane.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i mixedPairs(__m256i pairs, __m256i weights) {
    const __m256i products = _mm256_mullo_epi16(pairs, weights);
    return _mm256_srli_epi16(_mm256_add_epi16(products, _mm256_srli_si256(products, 8)), 8);
}

// The same, four pixels at a time, each pair of source pixels read at once: the same values exactly.
[[gnu::target("avx2")]] void stretchRowAvx2(const quint32* line, const RowTaps& taps, quint32* out, int count) {
    const __m256i zero = _mm256_setzero_si256();
    // Each lane's two pixels' weights, spread over their four channels: the left pixel's then the right one's.
    const __m256i firstAndThird = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3, 8, 9, 8, 9, 8, 9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11);
    const __m256i secondAndFourth =
        _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, 12, 13, 12, 13, 12, 13, 12, 13, 14, 15, 14, 15, 14, 15, 14, 15);
    const int grouped = count / 4 * 4;
    for (int x = 0; x < grouped; x += 4) {
        const int* at = taps.offsets.data() + x;
        const auto pair = [&](int i) { return reinterpret_cast<const double*>(line + at[i]); };
        const __m128i firstPairs = _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair(0)))), pair(1)));
        const __m128i lastPairs = _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair(2)))), pair(3)));
        const __m256i pixels = _mm256_set_m128i(lastPairs, firstPairs);
        const __m128i right = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(taps.weights.data() + x));
        const __m128i left = _mm_sub_epi16(_mm_set1_epi16(256), right);
        const __m256i weights = _mm256_broadcastsi128_si256(_mm_unpacklo_epi16(left, right));
        // Pixels 0 and 2 from the low halves of the lanes, 1 and 3 from the high.
        const __m256i even = mixedPairs(_mm256_unpacklo_epi8(pixels, zero), _mm256_shuffle_epi8(weights, firstAndThird));
        const __m256i odd = mixedPairs(_mm256_unpackhi_epi8(pixels, zero), _mm256_shuffle_epi8(weights, secondAndFourth));
        const __m256i packed = _mm256_packus_epi16(_mm256_unpacklo_epi64(even, odd), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, 0b1000)));
    }
    stretchRowPixels(line, taps, out, grouped, count, false);
}

// The rows and columns of `part` (in target pixels) of a picture stretched bilinearly along `across` and
// `down`: each row y is handed to sink(y, upper, lower, weight) as the two source rows stretched across
// part's width and the lower one's weight in 1/256ths, which mixRows blends into the same pixels the
// whole stretch has there. Source pixels beyond the picture repeat its border.
using StretchedRowSink = std::function<void(int y, const quint32* upper, const quint32* lower, quint32 weight)>;
void stretchRows(const QImage& image, StretchAxis across, StretchAxis down, const QRect& part, const RowSplitter& split,
                 const StretchedRowSink& sink) {
    const int sw = image.width(), sh = image.height(), pw = part.width();
    // Along an axis of `from` source pixels, for `count` target pixels from `begin` on: the source pixel
    // each takes first, and the next one's weight.
    auto place = [](int from, StretchAxis axis, int begin, int count, const auto& take) {
        for (int i = 0; i < count; ++i) {
            const double at = std::clamp(axis.origin + (begin + i + 0.5) * axis.step - 0.5, 0.0, double(from - 1));
            const int first = int(at);
            take(i, first, int(std::lround((at - first) * 256)));
        }
    };
    RowTaps columns{std::vector<int>(std::size_t(pw)), std::vector<quint16>(std::size_t(pw))};
    const bool onePixel = sw == 1;
    place(sw, across, part.x(), pw, [&](int i, int first, int weight) {
        // The last pixel is the one before it at full weight, so each pixel is mixed from a pair within the row.
        const bool last = !onePixel && first == sw - 1;
        columns.offsets[std::size_t(i)] = last ? sw - 2 : first;
        columns.weights[std::size_t(i)] = quint16(last ? 256 : weight);
    });
    struct RowTap {
        int first, second, weight;
    };
    std::vector<RowTap> rows(std::size_t(part.height()));
    place(sh, down, part.y(), part.height(), [&](int i, int first, int weight) { rows[std::size_t(i)] = {first, std::min(first + 1, sh - 1), weight}; });
    const bool widest = !onePixel && hasAvx2AndFma();
    auto rowsOf = [&](int begin, int end) {
        std::vector<quint32> upper(static_cast<std::size_t>(pw)), lower(static_cast<std::size_t>(pw));
        auto stretchRow = [&](int y, std::vector<quint32>& out) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            if (widest)
                stretchRowAvx2(line, columns, out.data(), pw);
            else
                stretchRowPixels(line, columns, out.data(), 0, pw, onePixel);
        };
        int upperRow = -1, lowerRow = -1;
        for (int y = begin; y < end; ++y) {
            const RowTap& r = rows[std::size_t(y)];
            if (upperRow != r.first) {
                if (lowerRow == r.first) std::swap(upper, lower), std::swap(upperRow, lowerRow);
                else stretchRow(r.first, upper), upperRow = r.first;
            }
            if (lowerRow != r.second) stretchRow(r.second, lower), lowerRow = r.second;
            sink(part.y() + y, upper.data(), lower.data(), quint32(r.weight));
        }
    };
    split(part.height(), rowsOf);
}

// The axes of `region` of a picture stretched over target pixels [0, size).
std::pair<StretchAxis, StretchAxis> regionAxes(const QRectF& region, const QSize& size) {
    return {{region.x(), region.width() / size.width()}, {region.y(), region.height() / size.height()}};
}

// Each 16-bit channel times a level out of 255 (of its own 16-bit lane), rounded as `byteMultiplied` rounds.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i channelsMultiplied(__m256i channels, __m256i level) {
    return channelsDividedBy255(_mm256_mullo_epi16(channels, level));
}

// Four pixels of two rows widened to 16-bit channels, blended as mixPixels blends them.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i mixedChannels(__m256i a, __m256i b, __m256i upperWeight, __m256i lowerWeight) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, upperWeight), _mm256_mullo_epi16(b, lowerWeight)), 8);
}

// Four pixels of two rows widened to 16-bit channels, blended as mixPixels blends them (the upper row as it is
// unless `mixes`, as at a weight of 0), seen through `opacity` and laid over four of out's, as pixelOver lays them.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i mixedPixelsOver(__m256i a, __m256i b, __m256i beneath, __m256i upperWeight,
                                                                     __m256i lowerWeight, __m256i opacity, bool faded, bool mixes) {
    __m256i mixed = mixes ? mixedChannels(a, b, upperWeight, lowerWeight) : a;
    if (faded) mixed = channelsMultiplied(mixed, opacity);
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(mixed, 0xff), 0xff);
    return _mm256_add_epi16(mixed, channelsMultiplied(beneath, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)));
}

// Whether all eight pixels of both rows are opaque: their blend is too, and laid over unfaded it is all that shows.
[[gnu::target("avx2"), gnu::always_inline]] inline bool opaqueEight(__m256i upper, __m256i lower) {
    return _mm256_testc_si256(_mm256_and_si256(upper, lower), _mm256_set1_epi32(int(0xff000000u)));
}

// Eight pixels of two rows blended as mixPixels blends them; the upper row as it is at a weight of 0.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i mixedEight(__m256i upper, __m256i lower, quint32 weight, __m256i upperWeight,
                                                                 __m256i lowerWeight) {
    if (weight == 0) return upper;
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(mixedChannels(_mm256_unpacklo_epi8(upper, zero), _mm256_unpacklo_epi8(lower, zero), upperWeight, lowerWeight),
                               mixedChannels(_mm256_unpackhi_epi8(upper, zero), _mm256_unpackhi_epi8(lower, zero), upperWeight, lowerWeight));
}

// Two rows blended as mixRows does, seen through `opacity` out of 255 and laid over the pixels of under (out's
// own, or another row's) into out in the same pass, a pixel at a time: a level of 255 keeps the blend as it is.
void mixRowsOverPixels(quint32* out, const quint32* a, const quint32* b, quint32 weight, quint32 opacity, int count, const quint32* under) {
    for (int x = 0; x < count; ++x) out[x] = pixelOver(byteMultiplied(mixPixels(a[x], b[x], weight), opacity), under[x]);
}

// The same, eight pixels at a time.
[[gnu::target("avx2")]] void mixRowsOverAvx2(quint32* out, const quint32* a, const quint32* b, quint32 weight, quint32 opacity, int count,
                                             const quint32* under) {
    const __m256i zero = _mm256_setzero_si256(), lowerWeight = _mm256_set1_epi16(short(weight)), upperWeight = _mm256_set1_epi16(short(256 - weight));
    const __m256i level = _mm256_set1_epi16(short(opacity));
    const bool faded = opacity != 255;
    const bool copies = under != out;
    const int grouped = count / 8 * 8;
    for (int x = 0; x < grouped; x += 8) {
        const __m256i upper = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + x)), lower = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + x));
        // Eight clear pixels in both rows leave theirs as they are: most of a label or a rim is clear.
        const __m256i either = _mm256_or_si256(upper, lower);
        if (_mm256_testz_si256(either, either)) {
            if (copies) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(under + x)));
            continue;
        }
        // Opaque and unfaded, as most of a photo is, they hide what lies beneath: laid as they are, nothing read.
        if (!faded && opaqueEight(upper, lower)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), mixedEight(upper, lower, weight, upperWeight, lowerWeight));
            continue;
        }
        const __m256i beneath = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(under + x));
        // Pixels 0, 1, 4, 5 in the low halves of the lanes, 2, 3, 6, 7 in the high: packed back in order.
        const __m256i low = mixedPixelsOver(_mm256_unpacklo_epi8(upper, zero), _mm256_unpacklo_epi8(lower, zero), _mm256_unpacklo_epi8(beneath, zero),
                                      upperWeight, lowerWeight, level, faded, weight != 0);
        const __m256i high = mixedPixelsOver(_mm256_unpackhi_epi8(upper, zero), _mm256_unpackhi_epi8(lower, zero), _mm256_unpackhi_epi8(beneath, zero),
                                       upperWeight, lowerWeight, level, faded, weight != 0);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_packus_epi16(low, high));
    }
    mixRowsOverPixels(out + grouped, a + grouped, b + grouped, weight, opacity, count - grouped, under + grouped);
}

// under: the row laid over, out's own where none is given.
void mixRowsOver(quint32* out, const quint32* a, const quint32* b, quint32 weight, quint32 opacity, int count, const quint32* under = nullptr) {
    if (!under) under = out;
    if (hasAvx2AndFma()) return mixRowsOverAvx2(out, a, b, weight, opacity, count, under);
    mixRowsOverPixels(out, a, b, weight, opacity, count, under);
}

// Two rows blended and laid over as mixRowsOver lays them, each pixel seen through its own level of `levels` as
// well, a pixel at a time; pixels at level 0 are left as they are.
void mixRowsOverCoveredPixels(quint32* __restrict out, const quint32* __restrict a, const quint32* __restrict b, quint32 weight,
                              quint32 opacity, const uchar* levels, int count) {
    for (int x = 0; x < count; ++x) {
        const quint32 level = opacity == 255 ? levels[x] : divideBy255(opacity * levels[x]);
        if (level != 0) out[x] = pixelOver(byteMultiplied(mixPixels(a[x], b[x], weight), level), out[x]);
    }
}

// Eight pixels of two rows blended, seen through `opacity` and the eight levels (not all 0), and laid over the eight
// at `beneath` as mixRowsOverCoveredPixels lays them, into result. False, with result untouched, where that leaves
// them as they are; `beneath` is read only where they show through.
[[gnu::target("avx2"), gnu::always_inline]] inline bool coveredEightOver(__m256i upper, __m256i lower, const void* beneath, quint32 weight,
                                                                      quint32 opacity, std::uint64_t eight, __m256i& result) {
    const __m256i zero = _mm256_setzero_si256(), lowerWeight = _mm256_set1_epi16(short(weight)), upperWeight = _mm256_set1_epi16(short(256 - weight));
    constexpr std::uint64_t wholeEight = ~std::uint64_t(0);
    const __m256i either = _mm256_or_si256(upper, lower);
    if (_mm256_testz_si256(either, either)) return false;
    const bool faded = eight != wholeEight || opacity != 255;
    if (!faded && opaqueEight(upper, lower)) {
        result = mixedEight(upper, lower, weight, upperWeight, lowerWeight);
        return true;
    }
    const __m256i under = _mm256_loadu_si256(static_cast<const __m256i*>(beneath));
    auto [first, second] = spreadLevels(eight);
    if (opacity != 255) {
        const __m256i fade = _mm256_set1_epi16(short(opacity));
        first = channelsMultiplied(first, fade);
        second = channelsMultiplied(second, fade);
    }
    const __m256i low = mixedPixelsOver(_mm256_unpacklo_epi8(upper, zero), _mm256_unpacklo_epi8(lower, zero), _mm256_unpacklo_epi8(under, zero),
                                        upperWeight, lowerWeight, first, faded, weight != 0);
    const __m256i high = mixedPixelsOver(_mm256_unpackhi_epi8(upper, zero), _mm256_unpackhi_epi8(lower, zero), _mm256_unpackhi_epi8(under, zero),
                                         upperWeight, lowerWeight, second, faded, weight != 0);
    result = _mm256_packus_epi16(low, high);
    return true;
}

// Two rows laid over as mixRowsOverCoveredPixels lays them and then a premultiplied tint over that, through the same
// levels at full opacity, a pixel at a time: each pixel of out read and written once for both.
void mixRowsTintedCoveredPixels(quint32* __restrict out, const quint32* __restrict a, const quint32* __restrict b, quint32 weight,
                                quint32 opacity, quint32 tint, const uchar* levels, int count) {
    for (int x = 0; x < count; ++x) {
        if (levels[x] == 0) continue;
        const quint32 level = opacity == 255 ? levels[x] : divideBy255(opacity * levels[x]);
        quint32 pixel = out[x];
        if (level != 0) pixel = pixelOver(byteMultiplied(mixPixels(a[x], b[x], weight), level), pixel);
        out[x] = pixelOver(byteMultiplied(tint, levels[x]), pixel);
    }
}

// The same, eight pixels at a time; eight uncovered pixels are left untouched, eight wholly covered ones blend as
// mixRowsOver blends them. A tint, where given, is laid over each eight as mixRowsTintedCoveredPixels lays it.
[[gnu::target("avx2")]] void mixRowsOverCoveredAvx2(quint32* out, const quint32* a, const quint32* b, quint32 weight, quint32 opacity,
                                                    const uchar* levels, int count, quint32 tint = 0) {
    const __m256i tints = _mm256_set1_epi32(int(tint));
    const int grouped = count / 8 * 8;
    for (int x = 0; x < grouped; x += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, levels + x, sizeof eight);
        if (eight == 0) continue;
        const __m256i upper = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + x)), lower = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + x));
        __m256i laid;
        const bool changed = coveredEightOver(upper, lower, out + x, weight, opacity, eight, laid);
        if (tint == 0) {
            if (changed) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), laid);
            continue;
        }
        if (!changed) laid = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + x));
        __m256i tinted;
        if (coveredEightOver(tints, tints, &laid, 0, 255, eight, tinted)) laid = tinted;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), laid);
    }
    if (tint == 0) mixRowsOverCoveredPixels(out + grouped, a + grouped, b + grouped, weight, opacity, levels + grouped, count - grouped);
    else mixRowsTintedCoveredPixels(out + grouped, a + grouped, b + grouped, weight, opacity, tint, levels + grouped, count - grouped);
}

// Two rows mixed and laid over out at `opacity`, through `levels` where given.
void mixRowsOverThrough(quint32* out, const quint32* a, const quint32* b, quint32 weight, quint32 opacity, const uchar* levels, int count) {
    if (!levels) return mixRowsOver(out, a, b, weight, opacity, count);
    if (hasAvx2AndFma()) return mixRowsOverCoveredAvx2(out, a, b, weight, opacity, levels, count);
    mixRowsOverCoveredPixels(out, a, b, weight, opacity, levels, count);
}

// The same with a tint laid over each pixel after, through the levels (given) at full opacity; none without one.
void mixRowsOverTinted(quint32* out, const quint32* a, const quint32* b, quint32 weight, quint32 opacity, quint32 tint, const uchar* levels,
                       int count) {
    if (tint == 0) return mixRowsOverThrough(out, a, b, weight, opacity, levels, count);
    if (hasAvx2AndFma()) return mixRowsOverCoveredAvx2(out, a, b, weight, opacity, levels, count, tint);
    mixRowsTintedCoveredPixels(out, a, b, weight, opacity, tint, levels, count);
}

// The levels of a cover for target row y from column x on, or none without a cover.
const uchar* coverRow(const Cover* cover, int y, int x) {
    return cover ? cover->levels.constScanLine(y - cover->at.y()) + (x - cover->at.x()) : nullptr;
}

// The rows of two pictures of one size, their (0, 0) at target pixel `at`, mixed and laid over the target's pixels
// in reach (rows of `stride` bytes from bits), which the pictures (and the cover, where given) cover; a tint, where
// given with a cover, laid over them in the same pass.
void mixRowsOverReach(uchar* bits, qsizetype stride, const QRect& reach, const QImage& from, const QImage& to, QPoint at, quint32 weight,
                      quint32 opacity, const Cover* cover = nullptr, quint32 tint = 0) {
    const int column = reach.x() - at.x();
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        mixRowsOverTinted(reinterpret_cast<quint32*>(bits + y * stride) + reach.x(),
                          reinterpret_cast<const quint32*>(from.constScanLine(y - at.y())) + column,
                          reinterpret_cast<const quint32*>(to.constScanLine(y - at.y())) + column, weight, opacity, tint,
                          coverRow(cover, y, reach.x()), reach.width());
    }
}

}  // namespace

QImage bilinearStretched(const QImage& source, const QRectF& region, const QSize& size, const RowSplitter& split) {
    if (source.isNull() || size.isEmpty() || !(region.width() > 0) || !(region.height() > 0)) return {};
    const QImage image = premultiplied(source);
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) return result;
    // Rows are reached from one pointer taken here, as scanLine() would touch the image from every thread.
    uchar* const bits = result.bits();
    const qsizetype stride = result.bytesPerLine();
    const auto [across, down] = regionAxes(region, size);
    stretchRows(image, across, down, result.rect(), split, [&](int y, const quint32* upper, const quint32* lower, quint32 weight) {
        mixRows(reinterpret_cast<quint32*>(bits + y * stride), upper, lower, weight, size.width());
    });
    return withRatioOf(result, source);
}

namespace {

// A premultiplied colour over the pixels of `within` outside `stretched` (where a stretch lays it itself), through the
// cover; one row of the colour serves as both rows to mix.
void colourOutside(uchar* bits, qsizetype stride, const QRect& within, const QRect& stretched, quint32 tint, const Cover& shape) {
    thread_local std::vector<quint32> colour;
    colour.assign(std::size_t(within.width()), tint);
    const auto lay = [&](int y, int from, int to) {
        if (to >= from)
            mixRowsOverThrough(reinterpret_cast<quint32*>(bits + y * stride) + from, colour.data(), colour.data(), 0, 255, coverRow(&shape, y, from),
                               to - from + 1);
    };
    for (int y = within.top(); y <= within.bottom(); ++y) {
        if (y < stretched.top() || y > stretched.bottom() || stretched.isEmpty()) {
            lay(y, within.left(), within.right());
        } else {
            lay(y, within.left(), stretched.left() - 1);
            lay(y, stretched.right() + 1, within.right());
        }
    }
}

// False, having laid nothing, where nothing of the source would show; a tint is then still to be laid.
bool stretchOver(QImage& target, const QRect& clip, const QImage& source, const QRectF& placed, int opacity, bool smoothEdges, const Cover* shape,
                 quint32 tint = 0) {
    if (source.isNull() || !(placed.width() > 0) || !(placed.height() > 0) || target.format() != QImage::Format_ARGB32_Premultiplied) return false;
    if (shape && shape->levels.format() != QImage::Format_Alpha8) return false;
    const auto alpha = quint32(std::clamp(opacity, 0, 255));
    const QRect within = target.rect() & clip & (shape ? QRect(shape->at, shape->levels.size()) : clip);
    if (within.isEmpty() || alpha == 0) return false;
    // Hard edges take the pixels whose centres the placed picture covers, an edge through a centre rounded up
    // as the painter rounds it; smoothed ones every pixel it touches, those at its edges by how much of them.
    const double lift = smoothEdges ? 0 : 0.5;
    const auto low = [&](double at, int from, int to) { return int(std::clamp(std::floor(at + lift), double(from), double(to))); };
    const auto high = [&](double at, int from, int to) {
        return int(std::clamp(smoothEdges ? std::ceil(at) : std::floor(at + lift), double(from), double(to)));
    };
    const QRect reach(QPoint(low(placed.left(), within.left(), within.right() + 1), low(placed.top(), within.top(), within.bottom() + 1)),
                      QPoint(high(placed.right(), within.left(), within.right() + 1) - 1,
                             high(placed.bottom(), within.top(), within.bottom() + 1) - 1));
    if (reach.isEmpty()) return false;
    const QImage image = premultiplied(source);
    uchar* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    if (shape && tint != 0) colourOutside(bits, stride, within, reach, tint, *shape);
    const double stepAcross = image.width() / placed.width(), stepDown = image.height() / placed.height();
    // How much of pixel `at`'s span along an axis the picture covers, out of 255.
    const auto cover = [&](int at, double from, double to) {
        return quint32(std::lround(255 * std::clamp(std::min(to, at + 1.0) - std::max(from, double(at)), 0.0, 1.0)));
    };
    // At its own size on whole pixels (a drawing only moved), every pixel is covered whole and each row of the
    // reach is a row of the picture: laid straight over, with no stretch in between.
    if (placed.width() == image.width() && placed.height() == image.height() && placed.x() == std::floor(placed.x()) &&
        placed.y() == std::floor(placed.y())) {
        mixRowsOverReach(bits, stride, reach, image, image, QPoint(int(placed.x()), int(placed.y())), 0, alpha, shape, tint);
        return true;
    }
    const quint32 leftCover = smoothEdges ? cover(reach.left(), placed.left(), placed.right()) : 255;
    const quint32 rightCover = smoothEdges ? cover(reach.right(), placed.left(), placed.right()) : 255;
    // The columns wholly covered, between the edge columns blended a pixel at a time.
    const int first = reach.left() + (leftCover < 255 ? 1 : 0);
    const int last = std::max(first - 1, reach.right() - (rightCover < 255 && reach.right() >= first ? 1 : 0));
    stretchRows(image, {-placed.x() * stepAcross, stepAcross}, {-placed.y() * stepDown, stepDown}, reach,
                [](int count, const std::function<void(int, int)>& body) { body(0, count); },
                [&](int y, const quint32* upper, const quint32* lower, quint32 weight) {
                    auto* out = reinterpret_cast<quint32*>(bits + y * stride) + reach.x();
                    const quint32 rowAlpha = smoothEdges ? divideBy255(alpha * cover(y, placed.top(), placed.bottom())) : alpha;
                    if (rowAlpha == 0) return;
                    const int inner = first - reach.x();
                    if (last >= first)
                        mixRowsOverTinted(out + inner, upper + inner, lower + inner, weight, rowAlpha, tint, coverRow(shape, y, first), last - first + 1);
                    const auto edge = [&](int x, quint32 covered) {
                        const int at = x - reach.x();
                        mixRowsOverTinted(out + at, upper + at, lower + at, weight, divideBy255(rowAlpha * covered), tint, coverRow(shape, y, x), 1);
                    };
                    if (first > reach.left()) edge(reach.left(), leftCover);
                    if (last < reach.right() && reach.right() > reach.left()) edge(reach.right(), rightCover);
                });
    return true;
}

}  // namespace

void stretchedOver(QImage& target, const QRect& clip, const QImage& source, const QRectF& placed, int opacity, bool smoothEdges) {
    stretchOver(target, clip, source, placed, opacity, smoothEdges, nullptr);
}

void stretchedOver(QImage& target, const QRect& clip, const QImage& source, const QRectF& placed, int opacity, const Cover& cover) {
    stretchOver(target, clip, source, placed, opacity, false, &cover);
}

bool laidOverCopyOf(QImage& target, const QRect& clip, const QImage& under, const QImage& source, QPoint at, int opacity) {
    constexpr auto format = QImage::Format_ARGB32_Premultiplied;
    if (target.format() != format || under.format() != format || under.size() != target.size() || (!source.isNull() && source.format() != format))
        return false;
    const QRect area = clip & target.rect();
    if (area.isEmpty()) return true;
    const auto alpha = quint32(std::clamp(opacity, 0, 255));
    const QRect laid = source.isNull() || alpha == 0 ? QRect() : QRect(at, source.size()) & area;
    uchar* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const auto copy = [&](quint32* out, const quint32* from, int left, int right) {
        if (right >= left) std::memcpy(out + left, from + left, std::size_t(right - left + 1) * 4);
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<quint32*>(bits + y * stride);
        const auto* from = reinterpret_cast<const quint32*>(under.constScanLine(y));
        if (y < laid.top() || y > laid.bottom()) {
            copy(out, from, area.left(), area.right());
            continue;
        }
        copy(out, from, area.left(), laid.left() - 1);
        const auto* row = reinterpret_cast<const quint32*>(source.constScanLine(y - at.y())) + (laid.left() - at.x());
        mixRowsOver(out + laid.left(), row, row, 0, alpha, laid.width(), from + laid.left());
        copy(out, from, laid.right() + 1, area.right());
    }
    return true;
}

void colourOver(QImage& target, const QRect& clip, QRgb premultiplied, const Cover& cover) {
    if (target.format() != QImage::Format_ARGB32_Premultiplied || cover.levels.format() != QImage::Format_Alpha8 || premultiplied == 0) return;
    const QRect reach = target.rect() & clip & QRect(cover.at, cover.levels.size());
    if (reach.isEmpty()) return;
    colourOutside(target.bits(), target.bytesPerLine(), reach, QRect(), premultiplied, cover);
}

void stretchedAndColourOver(QImage& target, const QRect& clip, const QImage& source, const QRectF& placed, int opacity, QRgb premultiplied,
                            const Cover& cover) {
    if (premultiplied == 0 || cover.levels.format() != QImage::Format_Alpha8) return stretchedOver(target, clip, source, placed, opacity, cover);
    if (!stretchOver(target, clip, source, placed, opacity, false, &cover, premultiplied)) colourOver(target, clip, premultiplied, cover);
}

bool mixedOver(QImage& target, const QRect& clip, const QImage& from, const QImage& to, QPoint at, quint32 weight) {
    constexpr auto format = QImage::Format_ARGB32_Premultiplied;
    if (target.format() != format || from.format() != format || to.format() != format || from.size() != to.size()) return false;
    const QRect reach = clip & QRect(at, from.size()) & target.rect();
    if (reach.isEmpty()) return true;
    mixRowsOverReach(target.bits(), target.bytesPerLine(), reach, from, to, at, std::min(weight, 256u), 255);
    return true;
}

namespace {

// Each channel times alpha / 255, rounded as the raster engine rounds it: red and blue in one word,
// alpha and green in another.
inline quint32 scaledByAlpha(quint32 pixel, quint32 alpha) {
    quint32 rb = (pixel & 0xff00ff) * alpha;
    rb = (rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8 & 0xff00ff;
    quint32 ag = ((pixel >> 8) & 0xff00ff) * alpha;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return rb | ag;
}

// Runs of eight are vectorised even where the optimiser leaves loops of unknown length scalar.
[[gnu::target_clones("avx2", "default")]] void scaleRowByAlphaOf(quint32* __restrict row, const quint32* __restrict mask, int count) {
    constexpr int run = 8;
    int x = 0;
    for (; x + run <= count; x += run)
        for (int k = 0; k < run; ++k) row[x + k] = scaledByAlpha(row[x + k], mask[x + k] >> 24);
    for (; x < count; ++x) row[x] = scaledByAlpha(row[x], mask[x] >> 24);
}

// Whether a mask's row is opaque all along: a row times 255 stays as it is. Looked at in runs, ended at the first run
// that is not, as a fading row's first is.
[[gnu::target_clones("avx2", "default")]] bool opaqueRow(const quint32* mask, int count) {
    constexpr int run = 64;
    int x = 0;
    for (; x + run <= count; x += run) {
        quint32 all = 0xffffffffu;
        for (int k = 0; k < run; ++k) all &= mask[x + k];
        if (all >> 24 != 0xff) return false;
    }
    quint32 all = 0xffffffffu;
    for (; x < count; ++x) all &= mask[x];
    return all >> 24 == 0xff;
}

}  // namespace

bool multiplyByAlphaOf(QImage& image, const QImage& mask) {
    constexpr auto format = QImage::Format_ARGB32_Premultiplied;
    if (image.format() != format || mask.format() != format || image.size() != mask.size()) return false;
    if (image.isNull()) return true;
    // Rows are reached from one pointer each, taken once: bits() detaches, so it runs before any row.
    uchar* const bits = image.bits();
    const uchar* const alphas = mask.constBits();
    for (int y = 0; y < image.height(); ++y) {
        const auto* maskRow = reinterpret_cast<const quint32*>(alphas + y * mask.bytesPerLine());
        // Most of a faded list's mask is opaque: those rows are read from the mask alone.
        if (opaqueRow(maskRow, image.width())) continue;
        scaleRowByAlphaOf(reinterpret_cast<quint32*>(bits + y * image.bytesPerLine()), maskRow, image.width());
    }
    return true;
}

void multiplyByOpaqueColor(QImage& image, const QRect& rect, QRgb color, int opacity) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return;
    const QRect area = rect & image.rect();
    const int kept = 255 - std::clamp(opacity, 0, 255);
    const int shown = 255 - kept;
    const std::array<int, 3> factors{qRed(color), qGreen(color), qBlue(color)};
    // An opaque pixel's channel depends on that channel alone: one table per channel.
    std::array<std::array<uchar, 256>, 3> scaled{};
    bool identity = true;
    for (std::size_t c = 0; c < 3; ++c) {
        for (int d = 0; d < 256; ++d) {
            const int multiplied = divideBy255(factors[c] * d);
            scaled[c][std::size_t(d)] = uchar(divideBy255(multiplied * shown + d * kept));
            identity = identity && scaled[c][std::size_t(d)] == d;
        }
    }
    // A translucent pixel also takes the colour where it lets the layers beneath through.
    const auto mixed = [&](QRgb pixel) {
        const int da = qAlpha(pixel);
        const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
        int out[3];
        for (std::size_t c = 0; c < 3; ++c) {
            const int multiplied = divideBy255(factors[c] * channels[c] + factors[c] * (255 - da));
            out[c] = divideBy255(multiplied * shown + channels[c] * kept);
        }
        const int alpha = divideBy255(255 * shown + da * kept);
        return qRgba(out[0], out[1], out[2], alpha);
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y)) + area.left();
        // A branch-free pass tells an opaque row, the usual case, which white then leaves alone.
        QRgb all = 0xffffffffu;
        for (int x = 0; x < area.width(); ++x) all &= row[x];
        const bool opaqueRow = qAlpha(all) == 255;
        if (opaqueRow && identity) continue;
        for (int x = 0; x < area.width(); ++x) {
            const QRgb pixel = row[x];
            if (!opaqueRow && qAlpha(pixel) != 255) {
                row[x] = mixed(pixel);
            } else if (!identity) {
                row[x] = qRgba(scaled[0][qRed(pixel)], scaled[1][qGreen(pixel)], scaled[2][qBlue(pixel)], 255);
            }
        }
    }
}

}  // namespace imaging
