#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace imaging {

// The source at its own size, its (0, 0) at target pixel `at`, laid at `opacity` out of 255 over the pixels of
// `under` (the target's size) into target within clip, to the byte stretchedOver lays it over a copy of them, in one
// pass: each target pixel written once, never read. Where the source does not reach, and for a null source, under's
// pixels as they are. False, having done nothing, for pictures not premultiplied ARGB32 or under of another size.
bool laidOverCopyOf(QImage& target, const QRect& clip, const QImage& under, const QImage& source, QPoint at, int opacity = 255);

}  // namespace imaging
