#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <optional>

namespace imaging {

// A picture in one colour: a byte a pixel, its alpha, and a table that gives level i the colour at alpha i.
// Any painter draws it as the indexed picture it is; laid over premultiplied pixels by `levelsOver` it costs
// a quarter of the bytes a picture of whole pixels would, and nothing where it is clear.
constexpr QImage::Format levelsFormat = QImage::Format_Indexed8;

// Gives a picture of `levelsFormat` the table of `colour` (its alpha left out), its levels kept.
void setLevelsColour(QImage& levels, QRgb colour);

// The colour, opaque, when the picture is one of levels of it.
std::optional<QRgb> levelsColour(const QImage& picture);

// Lays the levels placed at `at` over the premultiplied ARGB32 pixels of `target` within `area`, as a
// painter lays them SourceOver, to a level. False, having changed nothing, when `levels` is not a picture
// of levels or `target` not premultiplied ARGB32.
bool levelsOver(QImage& target, const QRect& area, const QImage& levels, QPoint at);

}  // namespace imaging
