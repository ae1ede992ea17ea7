#pragma once

#include <QImage>

#include <functional>

namespace ui {

// Paints pixels in bands of rowsPerBand rows side by side, on up to one thread a core: paint gets a picture
// over its band's own rows of pixels and the band's top row, so that a painter moved up by that many whole
// pixels puts every row where painting the whole picture at once would. A band does not see its
// neighbours' rows, and pixels is detached here, before the bands begin.
void paintInRowBands(QImage& pixels, int rowsPerBand, const std::function<void(QImage& band, int top)>& paint);

}  // namespace ui
