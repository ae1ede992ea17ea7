#include "Velkaro/app/picture_fingerprint.h"

#include <QHash>

namespace velkaro {

PictureFingerprint::PictureFingerprint(const QImage& picture) : size_(picture.size()), format_(picture.format()) {
    // Only the bytes of the pixels: a row's padding holds whatever was there before.
    const auto rowBytes = static_cast<std::size_t>((picture.width() * picture.depth() + 7) / 8);
    for (int y = 0; y < picture.height(); ++y) pixels_ = qHashBits(picture.constScanLine(y), rowBytes, pixels_);
}

}  // namespace velkaro
