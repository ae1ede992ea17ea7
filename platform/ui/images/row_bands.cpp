/*
 * Splits a picture's rows into bands and hands the painter a QImage wrapped around each band's own
 * memory, so nothing is copied back.
 */
#include "platform/ui/images/row_bands.h"

#include "platform/foundation/concurrent_each.h"

#include <algorithm>

namespace ui {

void paintInRowBands(QImage& pixels, int rowsPerBand, const std::function<void(QImage& band, int top)>& paint) {
    const int rows = pixels.height();
    if (pixels.isNull() || rows <= 0 || rowsPerBand <= 0) return;
    uchar* const first = pixels.bits();
    const qsizetype rowBytes = pixels.bytesPerLine();
    // Rounds up: 100 rows in bands of 7 give 15 bands, the last holding the 2 rows left.
    const std::size_t bands = static_cast<std::size_t>((rows + rowsPerBand - 1) / rowsPerBand);
    foundation::forEachConcurrently(bands, [&](std::size_t band) {
        const int top = static_cast<int>(band) * rowsPerBand;
        QImage part(first + qsizetype(top) * rowBytes, pixels.width(), std::min(rowsPerBand, rows - top), rowBytes, pixels.format());
        paint(part, top);
    });
}

}  // namespace ui
