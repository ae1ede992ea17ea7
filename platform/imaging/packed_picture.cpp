#include "platform/imaging/packed_picture.h"

#include <algorithm>

namespace imaging {

PackedPicture::PackedPicture(const QImage& picture) {
    if (picture.isNull()) return;
    size_ = picture.size();
    format_ = picture.format();
    ratio_ = picture.devicePixelRatio();
    if (picture.depth() != 32) {
        plain_ = picture;
        return;
    }
    const qsizetype pixels = qsizetype(size_.width()) * size_.height();
    rowEnds_.reserve(std::size_t(size_.height()));
    for (int y = 0; y < size_.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
        for (int x = 0; x < size_.width();) {
            const std::uint32_t pixel = row[x];
            int end = x + 1;
            while (end < size_.width() && row[end] == pixel) ++end;
            runs_.push_back(std::uint32_t(end - x));
            runs_.push_back(pixel);
            x = end;
        }
        rowEnds_.push_back(std::uint32_t(runs_.size()));
        // Runs as large as the pixels themselves save nothing: the picture stays as it is.
        if (qsizetype(runs_.size()) >= pixels) {
            runs_ = {};
            rowEnds_ = {};
            plain_ = picture;
            return;
        }
    }
    runs_.shrink_to_fit();
}

QImage PackedPicture::unpacked() const {
    if (isNull() || !plain_.isNull()) return plain_;
    QImage picture(size_, format_);
    if (picture.isNull()) return picture;
    picture.setDevicePixelRatio(ratio_);
    std::uint32_t begin = 0;
    for (int y = 0; y < size_.height(); ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(picture.scanLine(y));
        for (std::uint32_t run = begin; run < rowEnds_[std::size_t(y)]; run += 2) {
            out = std::fill_n(out, runs_[run], runs_[run + 1]);
        }
        begin = rowEnds_[std::size_t(y)];
    }
    return picture;
}

qsizetype PackedPicture::byteCount() const {
    if (!plain_.isNull()) return plain_.sizeInBytes();
    return qsizetype((runs_.size() + rowEnds_.size()) * sizeof(std::uint32_t));
}

}  // namespace imaging
