/*
 * Reduces a mask picture to its alpha bytes, row by row, and answers a touch from the byte under
 * it.
 */
#include "Velkaro/scenes/media/camera/tap_area_mask.h"

#include <cmath>

namespace velkaro {

void TapAreaMask::load(const QImage& image) {
    alpha_.clear();
    width_ = height_ = 0;
    if (image.isNull()) return;
    width_ = image.width();
    height_ = image.height();
    const qsizetype bytesPerRow = image.bytesPerLine();
    if (bytesPerRow / width_ != 4) return;
    alpha_.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int row = 0; row < height_; ++row) {
        const uchar* pixels = image.constScanLine(row);
        for (int column = 0; column < width_; ++column) alpha_.push_back(pixels[column * 4 + 3]);
    }
}

bool TapAreaMask::isHit(double fx, double fy) const {
    // Off the screen there is nothing to press; a negative index would read before the bytes.
    if (!(fx >= 0 && fy >= 0)) return false;
    // With a 4 by 2 mask, (0.9, 0.1) gives column 3, row 0 and index 3; (0.9, 1.0) gives row 2 and
    // index 11, past the 8 bytes kept, so a hit.
    const double px = std::trunc(width_ * fx), py = std::trunc(height_ * fy);
    const double index = py * width_ + px;
    if (index >= static_cast<double>(alpha_.size())) return true;
    return alpha_[static_cast<std::size_t>(index)] != 0;
}

}  // namespace velkaro
