#include "Velkaro/scenes/kit/masked_blur_backdrop.h"

#include "platform/imaging/gaussian_blur.h"

#include <algorithm>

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
    const QImage blurred = imaging::gaussianBlur(source, sigma, split);
    const QImage weights = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(source.devicePixelRatio());
    const int width = source.width(), height = source.height();
    const auto mix = [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const auto* sharp = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            const auto* soft = reinterpret_cast<const QRgb*>(blurred.constScanLine(y));
            const auto* weightRow = reinterpret_cast<const QRgb*>(weights.constScanLine(
                std::min(weights.height() - 1, int(qint64(y) * weights.height() / height))));
            auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const unsigned w = qAlpha(weightRow[std::min(weights.width() - 1, int(qint64(x) * weights.width() / width))]);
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
