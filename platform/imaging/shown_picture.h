#pragma once

#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

namespace imaging {

// The largest screen a scene plays on, in pixels: no picture is shown larger than this, either way up.
inline constexpr QSize largestShownPicture{1320, 2868};
// All the frames of one animated picture together, decoded.
inline constexpr qint64 animatedPictureByteLimit = qint64(256) << 20;

// The size a picture is kept at: its own, or scaled down with its shape kept to fit the largest screen.
QSize shownSize(QSize size);

// The reader's next picture, scaled as it is read to its shown size; a null image when there is none.
QImage readShownPicture(QImageReader& reader);
// The file's picture, turned as its orientation says and scaled to its shown size; null when it does not decode.
QImage readShownPictureFile(const QString& path);

// The bytes the file's picture takes decoded at its shown size, as its header announces; 0 when it announces none.
qint64 announcedShownBytes(const QString& path);

// Whether every frame the reader announces, kept at its shown size, fits the animated picture limit.
bool animatedPictureFits(QImageReader& reader);

}  // namespace imaging
