#pragma once

#include <QSize>
#include <QUrl>

namespace media {

// The largest picture a video's frames may declare and still be made into pictures: 8K, either way up.
// A stream's headers may declare any size, and one frame past this takes gigabytes to convert.
inline constexpr QSize largestVideoPicture{8192, 4320};

// Whether frames of this size (either way up) are made into pictures.
bool videoPictureFits(QSize size);
// Says once per file, in one line naming it, that its pictures are too large and it plays as no video.
void tellVideoPictureRefused(const QUrl& url, QSize size);

}  // namespace media
