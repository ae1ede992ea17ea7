#pragma once

#include <QByteArray>

#include <optional>

namespace media {

// The playing length in seconds of a sound file's bytes, read from its header alone: PCM WAV (the "fmt "
// chunk's byte rate over the "data" chunk's size) and MP4/M4A (the movie header's duration over its time
// scale). Nothing for other formats, or for a header that is cut short or names a rate of zero.
std::optional<double> soundLengthSeconds(const QByteArray& bytes);

}  // namespace media
