#include "Velkaro/scenes/kit/masked_blur_backdrop.h"

#include "platform/imaging/gaussian_blur.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace velkaro {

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
    const QImage mask = this->mask();
    const double sigma = std::max(0.0, radius_) * scale / 2;
    if (beneath.isNull() || mask.isNull() || mask.width() <= 0 || mask.height() <= 0 || !(sigma > 0)) return beneath;
    const QImage source = beneath.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage weights = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width(), height = source.height();
    // The mask stretched over the picture: its row under each picture row, its column under each column.
    std::vector<int> maskRow(static_cast<std::size_t>(height)), maskColumn(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) maskRow[std::size_t(y)] = std::min(weights.height() - 1, int(qint64(y) * weights.height() / height));
    for (int x = 0; x < width; ++x) maskColumn[std::size_t(x)] = std::min(weights.width() - 1, int(qint64(x) * weights.width() / width));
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
    const int blurredRows = std::min(height, weighted + imaging::gaussianBlurReach(sigma));
    const QImage blurred = weighted > 0 ? imaging::gaussianBlur(source.copy(0, 0, width, blurredRows), sigma, split) : QImage();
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
