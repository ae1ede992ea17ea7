#pragma once

#include <QByteArrayView>
#include <QSize>

#include <optional>

namespace media {

// The size a JPEG picture's frame header declares, read from its header segments before any of its
// picture data; none when the bytes are no JPEG picture or end before a frame header.
std::optional<QSize> jpegDeclaredSize(QByteArrayView bytes);

}  // namespace media
