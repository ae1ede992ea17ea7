#include "Velkaro/scenes/kit/masked_blur_backdrop.h"

#include "platform/imaging/gaussian_blur.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace velkaro {

namespace {

std::uint64_t rowHash(const uchar* row, std::size_t bytes) {
    // FNV-1a over 64-bit words: only a guide to where rows moved; equal rows are confirmed byte by byte.
    std::uint64_t hash = 1469598103934665603ull;
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, row + i, 8);
        hash = (hash ^ word) * 1099511628211ull;
    }
    for (; i < bytes; ++i) hash = (hash ^ row[i]) * 1099511628211ull;
    return hash;
}

// Runs body over [0, count) through split, or on the calling thread without one.
void forRows(const imaging::RowSplitter& split, int count, const std::function<void(int, int)>& body) {
    if (split && count > 0) split(count, body);
    else body(0, count);
}

std::vector<std::uint64_t> rowHashes(const QImage& image, const imaging::RowSplitter& split) {
    std::vector<std::uint64_t> hashes(std::size_t(image.height()));
    const std::size_t bytes = std::size_t(image.width()) * 4;
    forRows(split, image.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) hashes[std::size_t(y)] = rowHash(image.constScanLine(y), bytes);
    });
    return hashes;
}

// The first `count` rows of a 32-bit picture, copied row by row through split.
QImage copiedRows(const QImage& image, int count, const imaging::RowSplitter& split) {
    QImage copy(image.width(), count, image.format());
    if (copy.isNull()) return copy;
    copy.setDevicePixelRatio(image.devicePixelRatio());
    uchar* const bits = copy.bits();
    const qsizetype stride = copy.bytesPerLine();
    const std::size_t bytes = std::size_t(image.width()) * 4;
    forRows(split, count, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) std::memcpy(bits + y * stride, image.constScanLine(y), bytes);
    });
    return copy;
}

// out = (sharp × (255 − w) + soft × w + 127) / 255, byte by byte. With s = the sum + 128, the division
// is (s + (s >> 8)) >> 8, exact for every sum up to 255 × 255: all in 16 bits, sixteen bytes a step
// (written out as vectors: -O2 leaves such a loop scalar).
[[gnu::target_clones("avx2", "default")]] void mixBytes(uchar* __restrict out, const uchar* __restrict sharp, const uchar* __restrict soft,
                                                       unsigned weight, std::size_t count) {
    using Bytes = uchar __attribute__((vector_size(16)));
    using Wide = std::uint16_t __attribute__((vector_size(32)));
    const auto keep = std::uint16_t(255 - weight), w = std::uint16_t(weight);
    std::size_t i = 0;
    for (; i + sizeof(Bytes) <= count; i += sizeof(Bytes)) {
        Bytes a, b;
        std::memcpy(&a, sharp + i, sizeof a);
        std::memcpy(&b, soft + i, sizeof b);
        const Wide sum = __builtin_convertvector(a, Wide) * keep + __builtin_convertvector(b, Wide) * w + 128;
        const Bytes mixed = __builtin_convertvector((sum + (sum >> 8)) >> 8, Bytes);
        std::memcpy(out + i, &mixed, sizeof mixed);
    }
    for (; i < count; ++i) {
        const auto sum = std::uint16_t(std::uint16_t(sharp[i] * keep) + std::uint16_t(soft[i] * w) + 128);
        out[i] = uchar(std::uint16_t(sum + (sum >> 8)) >> 8);
    }
}

// The moves worth trying: none, then where a few rows unlike their neighbours, spread over the
// picture (a scroll brings new rows in at one end), were in the picture before.
std::vector<int> candidateShifts(const std::vector<std::uint64_t>& now, const std::vector<std::uint64_t>& before) {
    constexpr std::size_t probes = 8, placesPerProbe = 4;
    std::vector<int> shifts{0};
    const std::size_t rows = now.size();
    for (std::size_t i = 0; i < probes && rows > 2; ++i) {
        std::size_t y = std::clamp<std::size_t>(rows * (2 * i + 1) / (2 * probes), 1, rows - 2);
        while (y + 1 < rows && (now[y] == now[y - 1] || now[y] == now[y + 1])) ++y;
        if (y + 1 >= rows) continue;
        std::size_t places = 0;
        for (std::size_t p = 0; p < before.size() && places < placesPerProbe; ++p) {
            if (before[p] != now[y]) continue;
            ++places;
            const int shift = int(p) - int(y);
            if (std::ranges::find(shifts, shift) == shifts.end()) shifts.push_back(shift);
        }
    }
    return shifts;
}

}  // namespace

QImage MaskedBlurBackdrop::blurredReusing(const QImage& rows, double sigma, const imaging::RowSplitter& split) const {
    std::lock_guard lock(keptMutex_);
    const int height = rows.height();
    const std::size_t bytes = std::size_t(rows.width()) * 4;
    std::vector<std::uint64_t> hashes = rowHashes(rows, split);
    const bool comparable = kept_.rows.size() == rows.size() && kept_.sigma == sigma && kept_.rows.format() == rows.format();
    QImage blurred;
    int blurredAnew = height;
    if (comparable) {
        const int reach = imaging::gaussianBlurReach(sigma);
        // The move under which the most rows hash alike; only its rows are then compared byte by byte,
        // so a hash that misleads costs reuse, never a wrong row.
        const auto hashedAlike = [&](int y, int shift) {
            const int from = y + shift;
            return from >= 0 && from < height && hashes[std::size_t(y)] == kept_.hashes[std::size_t(from)];
        };
        int bestShift = 0, bestHashed = -1;
        for (const int shift : candidateShifts(hashes, kept_.hashes)) {
            int count = 0;
            for (int y = 0; y < height; ++y) count += hashedAlike(y, shift);
            if (count > bestHashed) bestHashed = count, bestShift = shift;
        }
        // Which rows equal the kept picture's row that far away.
        std::vector<char> best(std::size_t(height), 0);
        std::atomic<int> matched{0};
        forRows(split, height, [&](int begin, int end) {
            int found = 0;
            for (int y = begin; y < end; ++y) {
                if (!hashedAlike(y, bestShift) || std::memcmp(rows.constScanLine(y), kept_.rows.constScanLine(y + bestShift), bytes) != 0)
                    continue;
                best[std::size_t(y)] = 1;
                ++found;
            }
            matched += found;
        });
        const int bestCount = matched;
        // A row's blur comes back when every row it reads came back with it; the picture's edges,
        // where the blur repeats the border, only without a move.
        const auto reusable = [&](int y) {
            const int from = y + bestShift;
            if (bestShift != 0 && (y - reach < 0 || y + reach >= height || from - reach < 0 || from + reach >= height)) return false;
            for (int k = std::max(0, y - reach); k <= std::min(height - 1, y + reach); ++k)
                if (!best[std::size_t(k)]) return false;
            return true;
        };
        if (bestCount > height / 2) {
            blurred = QImage(rows.size(), rows.format());
            blurred.setDevicePixelRatio(rows.devicePixelRatio());
            uchar* const bits = blurred.bits();
            const qsizetype stride = blurred.bytesPerLine();
            std::vector<char> reused(std::size_t(height), 0);
            for (int y = 0; y < height; ++y) reused[std::size_t(y)] = reusable(y);
            forRows(split, height, [&](int begin, int end) {
                for (int y = begin; y < end; ++y)
                    if (reused[std::size_t(y)]) std::memcpy(bits + y * stride, kept_.blurred.constScanLine(y + bestShift), bytes);
            });
            blurredAnew = 0;
            for (int y = 0; y < height;) {
                if (reused[std::size_t(y)]) {
                    ++y;
                    continue;
                }
                int end = y + 1;
                while (end < height && !reused[std::size_t(end)]) ++end;
                // A cut reaching that far beyond the run blurs it exactly as the whole picture would.
                const int top = std::max(0, y - reach), bottom = std::min(height, end + reach);
                const QImage part = imaging::gaussianBlur(rows.copy(0, top, rows.width(), bottom - top), sigma, split);
                for (int r = y; r < end; ++r) std::memcpy(bits + r * stride, part.constScanLine(r - top), bytes);
                blurredAnew += end - y;
                y = end;
            }
        }
    }
    if (blurred.isNull()) blurred = imaging::gaussianBlur(rows, sigma, split);
    kept_ = {rows, blurred, sigma, std::move(hashes), blurredAnew};
    return blurred;
}

namespace {

// The variance, in full pixels squared, that averaging factor x factor blocks and stretching them
// back bilinearly add to a blur of the reduced copy.
double reductionSpread(int factor) { return factor * factor / 4.0 - 1.0 / 12; }

// sigma less what a reduction by factor spreads by itself, in reduced pixels.
double workingSigma(double sigma, int factor) {
    const double left = sigma * sigma - reductionSpread(factor);
    return left > 0 ? std::sqrt(left) / factor : 0;
}

}  // namespace

int MaskedBlurBackdrop::reductionFor(double sigma) {
    int factor = 1;
    while (factor < 64 && workingSigma(sigma, factor + 1) >= minimumWorkingSigma) ++factor;
    return factor;
}

bool MaskedBlurBackdrop::isReducedBlurAllowed() const {
    std::lock_guard lock(mutex_);
    return reducedBlurAllowed_;
}

void MaskedBlurBackdrop::setReducedBlurAllowed(bool allowed) {
    std::lock_guard lock(mutex_);
    if (reducedBlurAllowed_ == allowed) return;
    reducedBlurAllowed_ = allowed;
    ++revision_;
}

int MaskedBlurBackdrop::rowsBlurredLastTime() const {
    std::lock_guard lock(keptMutex_);
    return kept_.rowsBlurred;
}

QImage MaskedBlurBackdrop::mask() const {
    std::lock_guard lock(mutex_);
    return mask_;
}

void MaskedBlurBackdrop::setMask(QImage mask) {
    std::lock_guard lock(mutex_);
    mask_ = std::move(mask);
    ++revision_;
}

std::uint64_t MaskedBlurBackdrop::revision() const {
    std::lock_guard lock(mutex_);
    return revision_;
}

QImage MaskedBlurBackdrop::filter(const QImage& beneath, double scale, const imaging::RowSplitter& split) const {
    return filterPart(beneath, beneath.rect(), scale, split);
}

QImage MaskedBlurBackdrop::filterPart(const QImage& beneath, const QRect& whole, double scale, const imaging::RowSplitter& split) const {
    const QImage mask = this->mask();
    const double sigma = std::max(0.0, radius_) * scale / 2;
    if (beneath.isNull() || mask.isNull() || mask.width() <= 0 || mask.height() <= 0 || !(sigma > 0)) return beneath;
    const QImage source = beneath.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage weights = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width(), height = source.height();
    // The mask stretched over the whole layer: its row under each picture row, its column under each column.
    const QRect layer = whole.isEmpty() ? source.rect() : whole;
    const auto spot = [](int at, int start, int length, int count) {
        return int(std::clamp<qint64>(qint64(at - start) * count / length, 0, count - 1));
    };
    std::vector<int> maskRow(static_cast<std::size_t>(height)), maskColumn(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) maskRow[std::size_t(y)] = spot(y, layer.top(), layer.height(), weights.height());
    for (int x = 0; x < width; ++x) maskColumn[std::size_t(x)] = spot(x, layer.left(), layer.width(), weights.width());
    // Per mask row, the weight all its pixels share, or -1 when they differ.
    std::vector<int> rowWeight(std::size_t(weights.height()));
    for (int y = 0; y < weights.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(weights.constScanLine(y));
        const int first = qAlpha(row[0]);
        rowWeight[std::size_t(y)] = std::all_of(row, row + weights.width(), [first](QRgb w) { return qAlpha(w) == first; }) ? first : -1;
    }
    // Below the last row the mask weighs, the backdrop shows as it is: only the rows above it, and
    // those the blur reads below them, are blurred.
    int weighted = 0;
    for (int y = height; y > 0; --y)
        if (rowWeight[std::size_t(maskRow[std::size_t(y - 1)])] != 0) {
            weighted = y;
            break;
        }
    const int factor = isReducedBlurAllowed() ? reductionFor(sigma) : 1;
    QImage blurred;
    if (weighted > 0 && factor == 1) {
        const int blurredRows = std::min(height, weighted + imaging::gaussianBlurReach(sigma));
        blurred = blurredReusing(copiedRows(source, blurredRows, split), sigma, split);
    } else if (weighted > 0) {
        // The weighed rows and those the reduced blur and the stretch back read around them, edges
        // repeated outwards by whole blocks, so the reduced blur sees the borders a full one does.
        const double reduced = workingSigma(sigma, factor);
        const int margin = factor * (imaging::gaussianBlurReach(reduced) + 2);
        const QImage padded = imaging::clampExtended(source, QRect(-margin, -margin, width + 2 * margin, weighted + 2 * margin));
        const QImage soft = blurredReusing(imaging::boxDownscaled(padded, factor, split), reduced, split);
        const imaging::RowSplitter here = [](int count, const std::function<void(int, int)>& body) { body(0, count); };
        const double inset = double(margin) / factor;
        blurred = imaging::bilinearStretched(soft, QRectF(inset, inset, double(width) / factor, double(weighted) / factor), QSize(width, weighted),
                                             split ? split : here);
    }
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(source.devicePixelRatio());
    const std::size_t rowBytes = std::size_t(width) * sizeof(QRgb);
    const auto mix = [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const auto* sharp = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
            const int shared = rowWeight[std::size_t(maskRow[std::size_t(y)])];
            if (shared == 0 || y >= weighted) {
                std::memcpy(row, sharp, rowBytes);
                continue;
            }
            const auto* soft = reinterpret_cast<const QRgb*>(blurred.constScanLine(y));
            if (shared == 255) {
                std::memcpy(row, soft, rowBytes);
                continue;
            }
            if (shared > 0) {
                // One weight for the whole row: every channel byte alike, in a loop the compiler vectorises.
                mixBytes(reinterpret_cast<uchar*>(row), reinterpret_cast<const uchar*>(sharp), reinterpret_cast<const uchar*>(soft),
                         unsigned(shared), rowBytes);
                continue;
            }
            const auto* weightRow = reinterpret_cast<const QRgb*>(weights.constScanLine(maskRow[std::size_t(y)]));
            for (int x = 0; x < width; ++x) {
                const unsigned w = shared >= 0 ? unsigned(shared) : unsigned(qAlpha(weightRow[maskColumn[std::size_t(x)]]));
                const unsigned keep = 255 - w;
                const QRgb a = sharp[x], b = soft[x];
                row[x] = qRgba((qRed(a) * keep + qRed(b) * w + 127) / 255, (qGreen(a) * keep + qGreen(b) * w + 127) / 255,
                               (qBlue(a) * keep + qBlue(b) * w + 127) / 255, (qAlpha(a) * keep + qAlpha(b) * w + 127) / 255);
            }
        }
    };
    if (split) split(height, mix);
    else mix(0, height);
    return out;
}

}  // namespace velkaro
