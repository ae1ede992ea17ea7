#pragma once

#include <QImage>

#include <cstddef>

namespace velkaro {

// What tells one picture from another without keeping its pixels: its size, format and a 64-bit hash of
// its pixel rows. A frame kept only to be compared with the next would hold a whole screen's pixels, and
// make the renderer copy its own frame before painting the next one over it.
class PictureFingerprint {
public:
    PictureFingerprint() = default;
    explicit PictureFingerprint(const QImage& picture);

    bool operator==(const PictureFingerprint&) const = default;

private:
    QSize size_;
    QImage::Format format_ = QImage::Format_Invalid;
    std::size_t pixels_ = 0;
};

}  // namespace velkaro
