#pragma once

#include <QByteArray>
#include <QSize>

#include <initializer_list>
#include <vector>

namespace media::testing {

// What an H.264 sequence parameter set written for a test declares.
struct SequenceFixture {
    // Width in macroblocks, height in map units (macroblocks for frames, pairs of them for fields).
    QSize macroblocks{4, 3};
    int profile = 66;
    bool framesOnly = true;
    bool scalingLists = false;
    int orderType = 0;
};

// Writes bits of a unit's payload and gives them with the stop bit and emulation prevention bytes.
class UnitWriter {
public:
    void bits(quint32 value, int count) {
        for (int i = count - 1; i >= 0; --i) bits_.push_back((value >> i) & 1);
    }
    void unsignedCode(quint32 value) {
        const quint64 coded = quint64(value) + 1;
        int length = 0;
        while ((coded >> length) > 1) ++length;
        bits(0, length);
        for (int i = length; i >= 0; --i) bits_.push_back((coded >> i) & 1);
    }
    void signedCode(qint32 value) { unsignedCode(value > 0 ? quint32(2 * value - 1) : quint32(-2 * qint64(value))); }
    QByteArray unit(unsigned char header) {
        bits(1, 1);
        while (bits_.size() % 8) bits_.push_back(false);
        QByteArray payload;
        for (std::size_t i = 0; i < bits_.size(); i += 8) {
            unsigned char byte = 0;
            for (std::size_t j = 0; j < 8; ++j) byte = (byte << 1) | bits_[i + j];
            payload.append(char(byte));
        }
        QByteArray unit(1, char(header));
        int zeros = 0;
        for (const char byte : payload) {
            if (zeros >= 2 && static_cast<unsigned char>(byte) <= 3) {
                unit.append('\x03');
                zeros = 0;
            }
            zeros = byte == 0 ? zeros + 1 : 0;
            unit.append(byte);
        }
        return unit;
    }

private:
    std::vector<bool> bits_;
};

inline QByteArray h264SequenceUnit(const SequenceFixture& fixture) {
    UnitWriter out;
    out.bits(fixture.profile, 8);
    out.bits(0, 8);
    out.bits(30, 8);
    out.unsignedCode(0);
    if (fixture.profile == 100) {
        out.unsignedCode(1);
        out.unsignedCode(0);
        out.unsignedCode(0);
        out.bits(0, 1);
        out.bits(fixture.scalingLists, 1);
        if (fixture.scalingLists) {
            // The first list given in full with no change, the 8×8 one ended early, the rest left out.
            out.bits(1, 1);
            for (int i = 0; i < 16; ++i) out.signedCode(0);
            for (int i = 1; i < 6; ++i) out.bits(0, 1);
            out.bits(1, 1);
            out.signedCode(-8);
            out.bits(0, 1);
        }
    }
    out.unsignedCode(0);
    out.unsignedCode(fixture.orderType);
    if (fixture.orderType == 0) out.unsignedCode(0);
    if (fixture.orderType == 1) {
        out.bits(0, 1);
        out.signedCode(-3);
        out.signedCode(2);
        out.unsignedCode(3);
        for (int i = 0; i < 3; ++i) out.signedCode(i - 1);
    }
    out.unsignedCode(1);
    out.bits(0, 1);
    out.unsignedCode(fixture.macroblocks.width() - 1);
    out.unsignedCode(fixture.macroblocks.height() - 1);
    out.bits(fixture.framesOnly, 1);
    if (!fixture.framesOnly) out.bits(0, 1);
    out.bits(1, 1);
    out.bits(0, 1);
    out.bits(0, 1);
    return out.unit(0x67);
}

// Units after four-byte start codes.
inline QByteArray h264ByteStream(std::initializer_list<QByteArray> units) {
    QByteArray stream;
    for (const QByteArray& unit : units) stream += QByteArray("\0\0\0\1", 4) + unit;
    return stream;
}

// A configuration record holding one sequence and one picture parameter set, units' lengths in 4 bytes.
inline QByteArray h264ConfigurationRecord(const QByteArray& sequence, const QByteArray& picture) {
    QByteArray record("\x01\x42\x00\x1e\xff\xe1", 6);
    const auto sized = [](const QByteArray& unit) { return QByteArray(1, char(unit.size() >> 8)) + char(unit.size() & 0xFF) + unit; };
    return record + sized(sequence) + '\x01' + sized(picture);
}

// A picture parameter set and the start of a slice: enough for a decoder to begin on.
inline QByteArray h264PictureUnit() { return QByteArray("\x68\xce\x38\x80", 4); }
inline QByteArray h264SliceUnit() { return QByteArray("\x65\x88\x84\x00\x33\xff", 6); }

}  // namespace media::testing
