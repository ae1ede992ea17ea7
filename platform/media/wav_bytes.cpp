/*
 * Builds a WAV file in memory by joining a 44-byte header and the samples, with each number
 * written little-endian whatever the machine's order.
 */
#include "platform/media/wav_bytes.h"

#include <QtEndian>

namespace media {

namespace {

QByteArray littleEndian32(quint32 value) {
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian16(quint16 value) {
    QByteArray bytes(2, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

}  // namespace

QByteArray monoWavBytes(const QByteArray& samples, int sampleRate, int bitsPerSample) {
    const auto rate = quint32(sampleRate);
    // Bytes per sample: 16 bits give 2, so a rate of 44100 makes 88200 bytes per second.
    const auto blockAlign = quint16(bitsPerSample / 8);
    // 36 counts the header bytes after this size field: 4 + 24 + 8.
    return "RIFF" + littleEndian32(quint32(36 + samples.size())) + "WAVEfmt " + littleEndian32(16) + littleEndian16(1) +
           littleEndian16(1) + littleEndian32(rate) + littleEndian32(rate * blockAlign) + littleEndian16(blockAlign) +
           littleEndian16(quint16(bitsPerSample)) + "data" + littleEndian32(quint32(samples.size())) + samples;
}

}  // namespace media
