#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

namespace imaging {

// A picture kept small until it is shown: each row of a 32-bit or 8-bit picture as runs of one pixel
// value, which screens of flat areas and text, and palette frames of plain shapes, shrink to a small part
// of; a picture that runs would not shrink, or of another depth, is kept as it is. Unpacking gives the
// same pixels, format, palette and pixel ratio.
class PackedPicture {
public:
    PackedPicture() = default;
    explicit PackedPicture(const QImage& picture);

    bool isNull() const { return size_.isEmpty(); }
    QImage unpacked() const;
    // What the packed form holds in memory.
    qsizetype byteCount() const;

private:
    QSize size_;
    QImage::Format format_ = QImage::Format_Invalid;
    double ratio_ = 1;
    // Pairs of run length and pixel, row after row, 32-bit pixels in runs_ and 8-bit ones in byteRuns_;
    // rowEnds_ tells where each row's runs end.
    std::vector<std::uint32_t> runs_;
    std::vector<std::uint8_t> byteRuns_;
    std::vector<std::uint32_t> rowEnds_;
    QList<QRgb> colorTable_;
    QImage plain_;
};

}  // namespace imaging
