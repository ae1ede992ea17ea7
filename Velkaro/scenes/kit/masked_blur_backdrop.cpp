#include "Velkaro/scenes/kit/masked_blur_backdrop.h"

#include "platform/imaging/gaussian_blur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace velkaro {

namespace {

std::uint64_t rowHash(const uchar* row, std::size_t bytes) {
    // FNV-1a over 64-bit words in four interleaved lanes, so the multiplies do not wait on each other:
    // only a guide to where rows moved; equal rows are confirmed byte by byte.
    constexpr std::uint64_t prime = 1099511628211ull;
    std::uint64_t lanes[4] = {1469598103934665603ull, 1469598103934665603ull ^ 1, 1469598103934665603ull ^ 2, 1469598103934665603ull ^ 3};
    std::size_t i = 0;
    for (; i + 32 <= bytes; i += 32) {
        for (int lane = 0; lane < 4; ++lane) {
            std::uint64_t word;
            std::memcpy(&word, row + i + 8 * lane, 8);
            lanes[lane] = (lanes[lane] ^ word) * prime;
        }
    }
    std::uint64_t hash = lanes[0];
    for (int lane = 1; lane < 4; ++lane) hash = (hash ^ lanes[lane]) * prime;
    for (; i < bytes; ++i) hash = (hash ^ row[i]) * prime;
    return hash;
}

// Runs body over [0, count) through split, or on the calling thread without one.
void forRows(const imaging::RowSplitter& split, int count, const std::function<void(int, int)>& body) {
    if (split && count > 0) split(count, body);
    else body(0, count);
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
// picture (a scroll brings new rows in at one end), were in the picture before. now(y) is row y's hash.
constexpr std::size_t shiftProbes = 8, placesPerProbe = 4;
std::vector<int> candidateShifts(int rows, const std::function<std::uint64_t(int)>& now, const std::vector<std::uint64_t>& before) {
    std::vector<int> shifts{0};
    for (std::size_t i = 0; i < shiftProbes && rows > 2; ++i) {
        int y = std::clamp(int(std::size_t(rows) * (2 * i + 1) / (2 * shiftProbes)), 1, rows - 2);
        while (y + 1 < rows && (now(y) == now(y - 1) || now(y) == now(y + 1))) ++y;
        if (y + 1 >= rows) continue;
        std::size_t places = 0;
        for (std::size_t p = 0; p < before.size() && places < placesPerProbe; ++p) {
            if (before[p] != now(y)) continue;
            ++places;
            const int shift = int(p) - y;
            if (std::ranges::find(shifts, shift) == shifts.end()) shifts.push_back(shift);
        }
    }
    return shifts;
}

}  // namespace

MaskedBlurBackdrop::Ring MaskedBlurBackdrop::blurredReusing(const QImage& source, int count, double sigma, const imaging::RowSplitter& split,
                                                            int total, const FinishRows& finish) const {
    std::lock_guard lock(keptMutex_);
    const int height = count;
    if (source.isNull() || height <= 0) return {};
    const std::size_t bytes = std::size_t(source.width()) * 4;
    // The rows to blur, read where they lie.
    const QImage wanted(source.constScanLine(0), source.width(), height, source.bytesPerLine(), source.format());
    const bool comparable = kept_.rows.size() == wanted.size() && kept_.sigma == sigma && kept_.rows.format() == wanted.format();
    // Row y of the kept rings, which a move turns rather than copies.
    const auto ring = [height](int base, int y) { return (base + y) % height; };
    // The moves worth trying, from a few rows hashed ahead: each chunk then compares its rows under
    // every one of them as it hashes them, and no hand-out waits for the best move to be known.
    std::vector<int> shifts;
    if (comparable) {
        std::vector<std::uint64_t> ahead(static_cast<std::size_t>(height));
        std::vector<char> known(static_cast<std::size_t>(height), 0);
        shifts = candidateShifts(height, [&](int y) {
            if (!known[std::size_t(y)]) ahead[std::size_t(y)] = rowHash(wanted.constScanLine(y), bytes), known[std::size_t(y)] = 1;
            return ahead[std::size_t(y)];
        }, kept_.hashes);
    }
    static_assert(1 + shiftProbes * placesPerProbe <= 64, "a bit per move");
    std::vector<std::uint64_t> hashes(static_cast<std::size_t>(height));
    // Per row, a bit for each move under which it equals the kept picture's row, byte for byte.
    std::vector<std::uint64_t> sameUnder(static_cast<std::size_t>(height), 0);
    forRows(split, height, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const uchar* const row = wanted.constScanLine(y);
            const std::uint64_t hash = hashes[std::size_t(y)] = rowHash(row, bytes);
            for (std::size_t i = 0; i < shifts.size(); ++i) {
                const int from = y + shifts[i];
                if (from >= 0 && from < height && hash == kept_.hashes[std::size_t(from)] &&
                    std::memcmp(row, kept_.rows.constScanLine(ring(kept_.base, from)), bytes) == 0)
                    sameUnder[std::size_t(y)] |= std::uint64_t(1) << i;
            }
        }
    });
    const int reach = imaging::gaussianBlurReach(sigma);
    int bestShift = 0;
    // Per row: whether it equals the kept row bestShift rows away, and whether its blur comes back from there.
    std::vector<char> same(static_cast<std::size_t>(height), 0), reused(static_cast<std::size_t>(height), 0);
    bool reusing = false;
    if (comparable) {
        // The move under which the most rows hash alike; a hash that misleads costs reuse, never a
        // wrong row, as only rows equal byte for byte come back.
        std::size_t best = 0;
        int bestHashed = -1;
        for (std::size_t i = 0; i < shifts.size(); ++i) {
            int alike = 0;
            for (int y = 0; y < height; ++y) {
                const int from = y + shifts[i];
                alike += from >= 0 && from < height && hashes[std::size_t(y)] == kept_.hashes[std::size_t(from)];
            }
            if (alike > bestHashed) bestHashed = alike, best = i;
        }
        bestShift = shifts[best];
        int matched = 0;
        for (int y = 0; y < height; ++y) matched += same[std::size_t(y)] = char(sameUnder[std::size_t(y)] >> best & 1);
        // A row's blur comes back when every row it reads came back with it; the picture's edges,
        // where the blur repeats the border, only without a move.
        reusing = matched > height / 2;
        for (int y = 0; reusing && y < height; ++y) {
            const int from = y + bestShift;
            bool back = bestShift == 0 || (y - reach >= 0 && y + reach < height && from - reach >= 0 && from + reach < height);
            for (int k = std::max(0, y - reach); back && k <= std::min(height - 1, y + reach); ++k) back = same[std::size_t(k)];
            reused[std::size_t(y)] = back;
        }
    }
    // Reusing, the kept rings turn by the move, so each row lands where the row it equals lay, and only
    // the rows new or changed are written; else the rows are copied out afresh (the frame beneath is
    // painted over next) beside a blur of them all.
    QImage rows, blurred;
    int base = 0;
    if (reusing) {
        base = ((kept_.base + bestShift) % height + height) % height;
        rows = std::move(kept_.rows);
        blurred = std::move(kept_.blurred);
    } else {
        keepSpare(std::move(kept_.rows));
        keepSpare(std::move(kept_.blurred));
        rows = takePicture(wanted.size(), wanted.format());
        rows.setDevicePixelRatio(source.devicePixelRatio());
        blurred = imaging::gaussianBlur(wanted, sigma, split);
    }
    kept_ = {};
    if (rows.isNull() || blurred.isNull()) return {};
    const int blurredAnew = height - int(std::count(reused.begin(), reused.end(), 1));
    uchar* const rowBits = rows.bits();
    const qsizetype rowStride = rows.bytesPerLine();
    uchar* const bits = blurred.bits();
    const qsizetype stride = blurred.bytesPerLine();
    const imaging::RowSplitter here = [](int lines, const std::function<void(int, int)>& body) { body(0, lines); };
    // Each chunk of rows keeps and blurs its own rows, then finishes them while they are at hand.
    const auto complete = [&](int begin, int end) {
        for (int y = begin; y < std::min(end, height); ++y)
            if (!same[std::size_t(y)]) std::memcpy(rowBits + ring(base, y) * rowStride, wanted.constScanLine(y), bytes);
        for (int y = begin; reusing && y < std::min(end, height);) {
            if (reused[std::size_t(y)]) {
                ++y;
                continue;
            }
            int last = y + 1;
            while (last < std::min(end, height) && !reused[std::size_t(last)]) ++last;
            // A cut reaching that far beyond the run blurs it exactly as the whole picture would.
            const int top = std::max(0, y - reach), bottom = std::min(height, last + reach);
            const QImage part = imaging::gaussianBlur(wanted.copy(0, top, wanted.width(), bottom - top), sigma, here);
            for (int r = y; r < last; ++r) std::memcpy(bits + ring(base, r) * stride, part.constScanLine(r - top), bytes);
            y = last;
        }
        if (finish) finish(blurred, base, begin, end);
    };
    forRows(split, std::max(height, total), complete);
    kept_ = {rows, blurred, base, sigma, std::move(hashes), blurredAnew};
    return {blurred, base};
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

QImage MaskedBlurBackdrop::takePicture(QSize size, QImage::Format format) const {
    std::lock_guard lock(spareMutex_);
    for (auto it = spare_.begin(); it != spare_.end(); ++it) {
        if (it->size() != size || it->format() != format || !it->isDetached()) continue;
        QImage picture = std::move(*it);
        spare_.erase(it);
        return picture;
    }
    return QImage(size, format);
}

void MaskedBlurBackdrop::keepSpare(QImage picture) const {
    if (picture.isNull()) return;
    std::lock_guard lock(spareMutex_);
    spare_.push_back(std::move(picture));
    if (spare_.size() > mostSparePictures) spare_.erase(spare_.begin());
}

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
    QImage out = takePicture(source.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(source.devicePixelRatio());
    // Rows reached from one pointer taken here: scanLine() would touch the picture from every thread.
    uchar* const outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    const std::size_t rowBytes = std::size_t(width) * sizeof(QRgb);
    const auto mix = [&](const QImage& blurred, int base, int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const auto* sharp = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            auto* row = reinterpret_cast<QRgb*>(outBits + y * outStride);
            const int shared = rowWeight[std::size_t(maskRow[std::size_t(y)])];
            if (shared == 0 || y >= weighted) {
                std::memcpy(row, sharp, rowBytes);
                continue;
            }
            const auto* soft = reinterpret_cast<const QRgb*>(blurred.constScanLine((base + y) % blurred.height()));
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
                const unsigned w = unsigned(qAlpha(weightRow[maskColumn[std::size_t(x)]]));
                const unsigned keep = 255 - w;
                const QRgb a = sharp[x], b = soft[x];
                row[x] = qRgba((qRed(a) * keep + qRed(b) * w + 127) / 255, (qGreen(a) * keep + qGreen(b) * w + 127) / 255,
                               (qBlue(a) * keep + qBlue(b) * w + 127) / 255, (qAlpha(a) * keep + qAlpha(b) * w + 127) / 255);
            }
        }
    };
    const int factor = isReducedBlurAllowed() ? reductionFor(sigma) : 1;
    if (weighted > 0 && factor == 1) {
        // The rows are blurred, or brought back, and mixed chunk by chunk in one hand-out.
        const int blurredRows = std::min(height, weighted + imaging::gaussianBlurReach(sigma));
        blurredReusing(source, blurredRows, sigma, split, height, mix);
        // Once the renderer lets go of it, the picture holds a later frame's answer.
        keepSpare(out);
        return out;
    }
    QImage blurred;
    if (weighted > 0) {
        // The weighed rows and those the reduced blur and the stretch back read around them, edges
        // repeated outwards by whole blocks, so the reduced blur sees the borders a full one does.
        const double reduced = workingSigma(sigma, factor);
        const int margin = factor * (imaging::gaussianBlurReach(reduced) + 2);
        const QImage padded = imaging::clampExtended(source, QRect(-margin, -margin, width + 2 * margin, weighted + 2 * margin));
        const QImage downscaled = imaging::boxDownscaled(padded, factor, split);
        const Ring ring = blurredReusing(downscaled, downscaled.height(), reduced, split);
        // The reduced rows in their own order for the stretch.
        QImage soft = ring.picture;
        if (ring.base != 0) {
            soft = QImage(ring.picture.size(), ring.picture.format());
            for (int y = 0; y < soft.height(); ++y)
                std::memcpy(soft.scanLine(y), ring.picture.constScanLine((ring.base + y) % soft.height()), std::size_t(soft.width()) * 4);
        }
        const imaging::RowSplitter here = [](int count, const std::function<void(int, int)>& body) { body(0, count); };
        const double inset = double(margin) / factor;
        blurred = imaging::bilinearStretched(soft, QRectF(inset, inset, double(width) / factor, double(weighted) / factor), QSize(width, weighted),
                                             split ? split : here);
    }
    forRows(split, height, [&](int begin, int end) { mix(blurred, 0, begin, end); });
    keepSpare(out);
    return out;
}

}  // namespace velkaro
