#pragma once

#include "platform/media/test_unit_writer.h"

#include <QByteArray>
#include <QSize>

#include <initializer_list>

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
