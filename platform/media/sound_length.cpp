/*
 * Works out a sound's playing time by walking the length-prefixed blocks of a WAV or MP4 file and
 * dividing an amount by a rate found there. soundLengthSeconds picks the walk from the leading
 * tags and hands it a ByteReader, which checks bounds for it. A missing field, an impossible box
 * size or a zero rate ends the walk with an empty optional, so damaged input gives no length
 * instead of an exception.
 */
#include "platform/media/sound_length.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>

namespace media {

namespace {

// Bounds-checked reads over the file's bytes; every read answers nothing past the end.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes) : bytes_(bytes) {}
    qsizetype size() const { return bytes_.size(); }
    // Subtracting the count, not adding it to the offset, keeps a huge offset from overflowing. A
    // count larger than the file makes the right side negative and fails too.
    bool has(qsizetype offset, qsizetype count) const { return offset >= 0 && count >= 0 && offset <= size() - count; }
    std::optional<quint32> little32(qsizetype offset) const {
        if (!has(offset, 4)) return std::nullopt;
        return qFromLittleEndian<quint32>(bytes_.constData() + offset);
    }
    std::optional<quint32> big32(qsizetype offset) const {
        if (!has(offset, 4)) return std::nullopt;
        return qFromBigEndian<quint32>(bytes_.constData() + offset);
    }
    std::optional<quint64> big64(qsizetype offset) const {
        if (!has(offset, 8)) return std::nullopt;
        return qFromBigEndian<quint64>(bytes_.constData() + offset);
    }
    bool tagAt(qsizetype offset, const char (&tag)[5]) const { return has(offset, 4) && bytes_.mid(offset, 4) == QByteArray(tag, 4); }
    std::optional<quint8> byte(qsizetype offset) const {
        if (!has(offset, 1)) return std::nullopt;
        return quint8(bytes_[offset]);
    }

private:
    // Held by reference, so the byte array must outlive the reader.
    const QByteArray& bytes_;
};

std::optional<double> wavLength(const ByteReader& reader) {
    std::optional<quint32> byteRate;
    // Chunks follow the 12-byte RIFF header, each padded to an even size.
    for (qsizetype at = 12; reader.has(at, 8);) {
        const quint32 chunkSize = *reader.little32(at + 4);
        if (reader.tagAt(at, "fmt ")) {
            // The rate lies 8 bytes into the chunk's body, hence 16 from its start. This chunk has
            // to come before "data", where the division needs it.
            byteRate = reader.little32(at + 16);
            if (!byteRate) return std::nullopt;
        } else if (reader.tagAt(at, "data")) {
            if (!byteRate || *byteRate == 0) return std::nullopt;
            // A writer still recording leaves the size open; what the file holds counts then.
            const qint64 held = std::min<qint64>(chunkSize, reader.size() - (at + 8));
            return double(held) / *byteRate;
        }
        // A chunk of 3 bytes advances 8 + 3 + 1 = 12. The step is at least 8, so an empty chunk
        // can't stall the loop.
        at += 8 + qsizetype(chunkSize) + (chunkSize & 1);
    }
    return std::nullopt;
}

// The "mvhd" box inside the top-level "moov" box.
std::optional<double> mp4Length(const ByteReader& reader) {
    // Gives a box's size with its head included: 1 points to a 64-bit size after the tag, and 0
    // means the box runs to the end of the file.
    const auto boxSize = [&](qsizetype at) -> std::optional<qint64> {
        const auto size32 = reader.big32(at);
        if (!size32) return std::nullopt;
        if (*size32 == 1) {
            const auto size64 = reader.big64(at + 8);
            // Compared while still unsigned, so a size beyond the signed range can't turn negative
            // in the cast.
            if (!size64 || *size64 < 16 || *size64 > quint64(reader.size())) return std::nullopt;
            return qint64(*size64);
        }
        if (*size32 == 0) return reader.size() - at;
        if (*size32 < 8) return std::nullopt;
        return qint64(*size32);
    };
    const auto findBox = [&](qsizetype from, qsizetype end, const char (&tag)[5]) -> std::optional<std::pair<qsizetype, qint64>> {
        for (qsizetype at = from; at < end && reader.has(at, 8);) {
            const auto size = boxSize(at);
            // A box may not outrun its parent, which keeps the next position within the range
            // searched.
            if (!size || *size > end - at) return std::nullopt;
            if (reader.tagAt(at + 4, tag)) return std::pair{at, *size};
            at += *size;
        }
        return std::nullopt;
    };
    const auto moov = findBox(0, reader.size(), "moov");
    if (!moov) return std::nullopt;
    const auto mvhd = findBox(moov->first + 8, moov->first + moov->second, "mvhd");
    if (!mvhd) return std::nullopt;
    const qsizetype body = mvhd->first + 8;
    const auto version = reader.byte(body);
    if (!version) return std::nullopt;
    std::optional<quint32> timeScale;
    std::optional<quint64> duration;
    // Version 1 has 8-byte dates, so the time scale follows at 4 + 16 = 20; with 4-byte dates it
    // is at 4 + 8 = 12.
    if (*version == 1) {
        timeScale = reader.big32(body + 20);
        duration = reader.big64(body + 24);
    } else {
        timeScale = reader.big32(body + 12);
        if (const auto short32 = reader.big32(body + 16)) duration = *short32;
    }
    if (!timeScale || !duration || *timeScale == 0) return std::nullopt;
    return double(*duration) / *timeScale;
}

}  // namespace

// Pass the whole file: a WAV's length is capped by the bytes present.
std::optional<double> soundLengthSeconds(const QByteArray& bytes) {
    const ByteReader reader(bytes);
    if (reader.tagAt(0, "RIFF") && reader.tagAt(8, "WAVE")) return wavLength(reader);
    if (reader.tagAt(4, "ftyp")) return mp4Length(reader);
    return std::nullopt;
}

}  // namespace media
