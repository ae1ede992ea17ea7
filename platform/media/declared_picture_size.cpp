#include "platform/media/declared_picture_size.h"

#include "platform/media/unit_bit_reader.h"

#include <algorithm>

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

namespace media {

namespace {

constexpr int sequenceParameterSet = 7;
constexpr int macroblockSize = 16;
// Far past any bound, and small enough that a size in pixels stays an int.
constexpr qint64 largestDeclaredSide = 1 << 24;
constexpr qint64 largestMacroblockCount = largestDeclaredSide / macroblockSize;

// The profiles whose sets carry the chroma format, bit depths and scaling lists.
bool carriesChromaFormat(quint32 profile) {
    for (const quint32 high : {100u, 110u, 122u, 244u, 44u, 83u, 86u, 118u, 128u, 138u, 139u, 134u, 135u})
        if (profile == high) return true;
    return false;
}

void skipScalingList(UnitBitReader& reader, int size) {
    qint64 last = 8;
    qint64 next = 8;
    for (int i = 0; i < size && !reader.failed(); ++i) {
        if (next != 0) next = ((last + reader.signedCode()) % 256 + 256) % 256;
        if (next != 0) last = next;
    }
}

std::optional<QSize> larger(std::optional<QSize> a, std::optional<QSize> b) {
    if (!a) return b;
    if (!b) return a;
    return a->expandedTo(*b);
}

// The largest size any unit of a piece of a stream declares, read by readUnit: units after start codes
// (00 00 01) when lengthSize is 0, else each after a big-endian length of that many bytes.
template <typename ReadUnit>
std::optional<QSize> largestInStream(QByteArrayView bytes, int lengthSize, const ReadUnit& readUnit) {
    std::optional<QSize> size;
    if (lengthSize > 0) {
        qsizetype at = 0;
        while (at + lengthSize <= bytes.size()) {
            qint64 length = 0;
            for (int i = 0; i < lengthSize; ++i) length = (length << 8) | static_cast<unsigned char>(bytes[at + i]);
            at += lengthSize;
            if (length > bytes.size() - at) length = bytes.size() - at;
            size = larger(size, readUnit(bytes.sliced(at, length)));
            at += length;
        }
        return size;
    }
    // Each unit runs from just after a start code to the next one or the end.
    const auto nextStart = [&](qsizetype from) {
        for (qsizetype i = from; i + 2 < bytes.size(); ++i)
            if (bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 1) return i;
        return bytes.size();
    };
    qsizetype start = nextStart(0);
    while (start < bytes.size()) {
        const qsizetype unit = start + 3;
        const qsizetype end = nextStart(unit);
        size = larger(size, readUnit(bytes.sliced(unit, end - unit)));
        start = end;
    }
    return size;
}

}  // namespace

std::optional<QSize> h264SequenceDeclaredSize(QByteArrayView unit) {
    if (unit.isEmpty() || (static_cast<unsigned char>(unit[0]) & 0x1F) != sequenceParameterSet) return std::nullopt;
    UnitBitReader reader(unit.sliced(1));
    const quint32 profile = reader.bits(8);
    reader.bits(16);  // constraint flags and level
    reader.unsignedCode();  // the set's id
    if (carriesChromaFormat(profile)) {
        const quint32 chromaFormat = reader.unsignedCode();
        if (chromaFormat == 3) reader.bits(1);  // colour planes apart
        reader.unsignedCode();  // luma bit depth
        reader.unsignedCode();  // chroma bit depth
        reader.bits(1);  // lossless bypass
        if (reader.bits(1)) {
            const int lists = chromaFormat == 3 ? 12 : 8;
            for (int i = 0; i < lists && !reader.failed(); ++i)
                if (reader.bits(1)) skipScalingList(reader, i < 6 ? 16 : 64);
        }
    }
    reader.unsignedCode();  // frame number length
    const quint32 orderType = reader.unsignedCode();
    if (orderType == 0) {
        reader.unsignedCode();
    } else if (orderType == 1) {
        reader.bits(1);
        reader.signedCode();
        reader.signedCode();
        const quint32 cycle = reader.unsignedCode();
        if (cycle > 255) return std::nullopt;
        for (quint32 i = 0; i < cycle; ++i) reader.signedCode();
    }
    reader.unsignedCode();  // reference frames
    reader.bits(1);  // gaps allowed
    const qint64 widthInMacroblocks = qint64(reader.unsignedCode()) + 1;
    const qint64 heightInMapUnits = qint64(reader.unsignedCode()) + 1;
    const bool framesOnly = reader.bits(1);
    if (reader.failed()) return std::nullopt;
    // Fields pair up their map units into a frame twice as high.
    const qint64 heightInMacroblocks = heightInMapUnits * (framesOnly ? 1 : 2);
    return QSize(int(std::min(widthInMacroblocks, largestMacroblockCount) * macroblockSize),
                 int(std::min(heightInMacroblocks, largestMacroblockCount) * macroblockSize));
}

std::optional<QSize> h264ConfigurationDeclaredSize(QByteArrayView record) {
    // A decoder takes codec data not of version 1 as units after start codes.
    if (!record.isEmpty() && record[0] != 1) return h264StreamDeclaredSize(record);
    // Version, profile, compatibility, level, unit length size, then the count of sequence parameter sets
    // and theirs, the count of picture parameter sets and theirs: a decoder reads a set of either kind
    // in either list.
    if (record.size() < 6) return std::nullopt;
    qsizetype at = 5;
    std::optional<QSize> size;
    for (const int countMask : {0x1F, 0xFF}) {
        if (at >= record.size()) break;
        const int units = static_cast<unsigned char>(record[at]) & countMask;
        ++at;
        for (int i = 0; i < units; ++i) {
            if (at + 2 > record.size()) return size;
            const int length = bigEndian16(record, at);
            at += 2;
            if (at + length > record.size()) return size;
            size = larger(size, h264SequenceDeclaredSize(record.sliced(at, length)));
            at += length;
        }
    }
    return size;
}

int h264UnitLengthSize(QByteArrayView record) {
    if (!record.isEmpty() && record[0] != 1) return 0;
    return record.size() < 5 ? 4 : (static_cast<unsigned char>(record[4]) & 0x03) + 1;
}

std::optional<QSize> h264StreamDeclaredSize(QByteArrayView bytes, int lengthSize) {
    return largestInStream(bytes, lengthSize, h264SequenceDeclaredSize);
}

namespace {

constexpr int h265SequenceParameterSet = 33;
constexpr qsizetype h265RecordHeaderSize = 23;

int h265UnitType(QByteArrayView unit) { return (static_cast<unsigned char>(unit[0]) >> 1) & 0x3F; }
int h265LayerOf(QByteArrayView unit) {
    return ((static_cast<unsigned char>(unit[0]) & 1) << 5) | (static_cast<unsigned char>(unit[1]) >> 3);
}

// Profile space, tier, profile, its compatibility and constraint flags, then the level: 96 bits, and 88
// without the level for each sub-layer that gives its own profile.
void skipProfileTierLevel(UnitBitReader& reader, int subLayers) {
    reader.bits(32);
    reader.bits(32);
    reader.bits(32);
    bool profiles[8] = {};
    bool levels[8] = {};
    for (int i = 0; i < subLayers; ++i) {
        profiles[i] = reader.bits(1);
        levels[i] = reader.bits(1);
    }
    if (subLayers > 0)
        for (int i = subLayers; i < 8; ++i) reader.bits(2);
    for (int i = 0; i < subLayers; ++i) {
        if (profiles[i]) {
            reader.bits(32);
            reader.bits(32);
            reader.bits(24);
        }
        if (levels[i]) reader.bits(8);
    }
}

// A decoder takes codec data as a configuration record unless it starts like a start code.
bool isH265Record(QByteArrayView record) {
    return record.size() > 3 && (record[0] != 0 || record[1] != 0 || static_cast<unsigned char>(record[2]) > 1);
}

}  // namespace

std::optional<QSize> h265SequenceDeclaredSize(QByteArrayView unit) {
    if (unit.size() < 2 || h265UnitType(unit) != h265SequenceParameterSet) return std::nullopt;
    UnitBitReader reader(unit.sliced(2));
    reader.bits(4);  // the video parameter set's id
    const int subLayers = int(reader.bits(3));
    // A set of a layer above the base that extends another takes its size from the video parameter set.
    if (h265LayerOf(unit) > 0 && subLayers == 7) return std::nullopt;
    reader.bits(1);  // temporal id nesting
    skipProfileTierLevel(reader, subLayers);
    reader.unsignedCode();  // the set's id
    if (reader.unsignedCode() == 3) reader.bits(1);  // chroma format, colour planes apart
    const qint64 width = reader.unsignedCode();
    const qint64 height = reader.unsignedCode();
    if (reader.failed() || width == 0 || height == 0) return std::nullopt;
    return QSize(int(std::min(width, largestDeclaredSide)), int(std::min(height, largestDeclaredSide)));
}

std::optional<QSize> h265ConfigurationDeclaredSize(QByteArrayView record) {
    if (!isH265Record(record)) return h265StreamDeclaredSize(record);
    if (record.size() < h265RecordHeaderSize) return std::nullopt;
    // Arrays of units, each a type byte, a count and the units after their 16-bit lengths; every unit
    // is read whatever its array's type says, as a decoder does.
    const int arrays = static_cast<unsigned char>(record[h265RecordHeaderSize - 1]);
    qsizetype at = h265RecordHeaderSize;
    std::optional<QSize> size;
    for (int i = 0; i < arrays && at + 3 <= record.size(); ++i) {
        const int units = bigEndian16(record, at + 1);
        at += 3;
        for (int j = 0; j < units && at + 2 <= record.size(); ++j) {
            const int length = bigEndian16(record, at);
            at += 2;
            if (at + length > record.size()) return size;
            size = larger(size, h265SequenceDeclaredSize(record.sliced(at, length)));
            at += length;
        }
    }
    return size;
}

int h265UnitLengthSize(QByteArrayView record) {
    if (!isH265Record(record)) return 0;
    return record.size() < h265RecordHeaderSize ? 4 : (static_cast<unsigned char>(record[h265RecordHeaderSize - 2]) & 0x03) + 1;
}

std::optional<QSize> h265StreamDeclaredSize(QByteArrayView bytes, int lengthSize) {
    return largestInStream(bytes, lengthSize, h265SequenceDeclaredSize);
}

}  // namespace media
