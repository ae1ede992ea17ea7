#pragma once

#include <QByteArray>
#include <QImage>

namespace imaging {

// A frame as a PNG file's bytes, at a zlib level from 1 (fast) to 9; empty for a null picture. Every row goes
// through the "up" filter, which suits screens of flat areas and text at a fraction of the cost of choosing a
// filter per row. An opaque picture is written without alpha. Reading the file back gives the same pixels,
// unpremultiplied as PNG holds them.
QByteArray encodePng(const QImage& image, int level);

}  // namespace imaging
