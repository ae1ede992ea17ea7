/*
 * Packs a picture into runs of equal pixels and rebuilds it on demand. The constructor picks
 * 32-bit or 8-bit runs by depth and falls back to plain_ when packing is refused; unpacked() and
 * byteCount() test plain_ first to learn which form is held. Runs never cross a row, so rowEnds_
 * alone is enough to find each row again.
 */
#include "platform/imaging/packed_picture.h"

#include <algorithm>
#include <limits>

namespace imaging {

namespace {

// Each row as pairs of run length and pixel value, of the pixel's own width; rowEnds tells where each
// row's runs end. False, with runs left empty, when the runs would not be smaller than the pixels.
template <typename Pixel>
bool packRows(const QImage& picture, std::vector<Pixel>& runs, std::vector<std::uint32_t>& rowEnds) {
    // A run costs two values, so a row without equal neighbours doubles. The total is checked
    // after each row, which ends hopeless pictures early: 64 by 48 pixels of noise reach 3072
    // values after 24 rows.
    const int width = picture.width();
    const qsizetype pixels = qsizetype(width) * picture.height();
    // For bytes this is 255, so 700 equal pixels become runs of 255, 255 and 190.
    constexpr int longestRun = int(std::min<std::uint64_t>(std::numeric_limits<Pixel>::max(), std::numeric_limits<int>::max()));
    rowEnds.reserve(std::size_t(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(picture.constScanLine(y));
        for (int x = 0; x < width;) {
            const Pixel pixel = row[x];
            int end = x + 1;
            while (end < width && end - x < longestRun && row[end] == pixel) ++end;
            runs.push_back(Pixel(end - x));
            runs.push_back(pixel);
            x = end;
        }
        rowEnds.push_back(std::uint32_t(runs.size()));
        if (qsizetype(runs.size()) >= pixels) {
            runs = {};
            rowEnds = {};
            return false;
        }
    }
    runs.shrink_to_fit();
    return true;
}

// With row ends 2 and 6, row 0 is the pair at 0 and row 1 the pairs at 2 and 4. Each row starts
// from its own scanLine, as QImage may pad rows.
template <typename Pixel>
void unpackRows(QImage& picture, const std::vector<Pixel>& runs, const std::vector<std::uint32_t>& rowEnds) {
    std::uint32_t begin = 0;
    for (int y = 0; y < picture.height(); ++y) {
        auto* out = reinterpret_cast<Pixel*>(picture.scanLine(y));
        for (std::uint32_t run = begin; run < rowEnds[std::size_t(y)]; run += 2) out = std::fill_n(out, runs[run], runs[run + 1]);
        begin = rowEnds[std::size_t(y)];
    }
}

}  // namespace

PackedPicture::PackedPicture(const QImage& picture) {
    if (picture.isNull()) return;
    size_ = picture.size();
    format_ = picture.format();
    ratio_ = picture.devicePixelRatio();
    colorTable_ = picture.colorTable();
    // Runs as large as the pixels themselves save nothing: the picture stays as it is.
    const bool packed = picture.depth() == 32 ? packRows(picture, runs_, rowEnds_)
                        : picture.depth() == 8 ? packRows(picture, byteRuns_, rowEnds_)
                                               : false;
    if (!packed) plain_ = picture;
}

QImage PackedPicture::unpacked() const {
    if (isNull() || !plain_.isNull()) return plain_;
    QImage picture(size_, format_);
    // A picture that could not be allocated is returned null, before anything is written to it.
    if (picture.isNull()) return picture;
    picture.setDevicePixelRatio(ratio_);
    if (!colorTable_.isEmpty()) picture.setColorTable(colorTable_);
    if (picture.depth() == 32) unpackRows(picture, runs_, rowEnds_);
    else unpackRows(picture, byteRuns_, rowEnds_);
    return picture;
}

qsizetype PackedPicture::byteCount() const {
    if (!plain_.isNull()) return plain_.sizeInBytes();
    // At most one of the two run vectors is filled, so both can be added.
    return qsizetype(runs_.size() * sizeof(std::uint32_t) + byteRuns_.size() + rowEnds_.size() * sizeof(std::uint32_t) +
                     std::size_t(colorTable_.size()) * sizeof(QRgb));
}

}  // namespace imaging
