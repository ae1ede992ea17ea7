#pragma once

#include <QByteArray>

namespace media {

// A mono PCM WAV file's bytes around samples already in little-endian order: bitsPerSample 8 (unsigned)
// or 16 (signed).
QByteArray monoWavBytes(const QByteArray& samples, int sampleRate, int bitsPerSample);

}  // namespace media
