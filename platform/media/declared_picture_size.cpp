#include "platform/media/declared_picture_size.h"

namespace media {

namespace {

constexpr unsigned char markerByte = 0xFF;
constexpr unsigned char startOfImage = 0xD8;
constexpr unsigned char startOfScan = 0xDA;
constexpr unsigned char endOfImage = 0xD9;

int bigEndian16(QByteArrayView bytes, qsizetype at) {
    return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
}

// Markers that stand alone, without a length: the restarts and the one reserved for arithmetic coding.
bool standsAlone(unsigned char marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= startOfImage); }

// Every start of frame, baseline to lossless: C0 to CF but the Huffman (C4) and arithmetic (C8, CC) tables.
bool startsFrame(unsigned char marker) { return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC; }

}  // namespace

std::optional<QSize> jpegDeclaredSize(QByteArrayView bytes) {
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != markerByte ||
        static_cast<unsigned char>(bytes[1]) != startOfImage) {
        return std::nullopt;
    }
    qsizetype at = 2;
    while (at + 1 < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != markerByte) return std::nullopt;
        // Any number of fill bytes may stand before a marker.
        while (at + 1 < bytes.size() && static_cast<unsigned char>(bytes[at + 1]) == markerByte) ++at;
        if (at + 1 >= bytes.size()) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        at += 2;
        if (standsAlone(marker)) continue;
        if (marker == startOfScan || marker == endOfImage || at + 2 > bytes.size()) return std::nullopt;
        const int length = bigEndian16(bytes, at);
        if (length < 2) return std::nullopt;
        // The segment's length and precision, then height and width.
        if (startsFrame(marker)) {
            if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
            return QSize(bigEndian16(bytes, at + 5), bigEndian16(bytes, at + 3));
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace media
