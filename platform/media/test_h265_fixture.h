#pragma once

#include "platform/media/test_unit_writer.h"

#include <QByteArray>
#include <QSize>

#include <initializer_list>

namespace media::testing {

// What an H.265 sequence parameter set written for a test declares.
struct H265SequenceFixture {
    QSize size{64, 48};
    // Sub-layers past the first, and whether each gives its own profile and level.
    int extraSubLayers = 0;
    bool subLayerProfiles = false;
    int chromaFormat = 1;
    int layer = 0;
};

// Two header bytes: the unit's type, its layer and temporal id 1.
inline QByteArray h265Header(int type, int layer = 0) {
    return QByteArray(1, char((type << 1) | (layer >> 5))) + char(((layer & 0x1F) << 3) | 1);
}

// A profile's space, tier, number and compatibility, its constraint flags (progressive, frames only)
// and, for the general one, its level.
inline void writeH265Profile(UnitWriter& out, bool level) {
    out.bits(1, 8);
    out.bits(0x60000000, 32);
    out.bits(0x9, 4);
    out.bits(0, 32);
    out.bits(0, 12);
    if (level) out.bits(93, 8);
}

inline QByteArray h265SequenceUnit(const H265SequenceFixture& fixture) {
    UnitWriter out;
    out.bits(0, 4);
    out.bits(fixture.extraSubLayers, 3);
    out.bits(1, 1);
    writeH265Profile(out, true);
    for (int i = 0; i < fixture.extraSubLayers; ++i) out.bits(fixture.subLayerProfiles ? 3 : 0, 2);
    if (fixture.extraSubLayers > 0)
        for (int i = fixture.extraSubLayers; i < 8; ++i) out.bits(0, 2);
    for (int i = 0; i < fixture.extraSubLayers && fixture.subLayerProfiles; ++i) {
        writeH265Profile(out, false);
        out.bits(90, 8);
    }
    out.unsignedCode(0);
    out.unsignedCode(fixture.chromaFormat);
    if (fixture.chromaFormat == 3) out.bits(0, 1);
    out.unsignedCode(fixture.size.width());
    out.unsignedCode(fixture.size.height());
    // No cropping, 8-bit samples, then one ordering for all sub-layers, 8-to-16 coding blocks and 4-to-16
    // transforms, and no tool that needs more.
    out.bits(0, 1);
    out.unsignedCode(0);
    out.unsignedCode(0);
    out.unsignedCode(4);
    out.bits(0, 1);
    out.unsignedCode(1);
    out.unsignedCode(0);
    out.unsignedCode(0);
    out.unsignedCode(0);
    out.unsignedCode(1);
    out.unsignedCode(0);
    out.unsignedCode(2);
    out.unsignedCode(0);
    out.unsignedCode(0);
    for (int flag = 0; flag < 4; ++flag) out.bits(0, 1);
    out.unsignedCode(0);
    for (int flag = 0; flag < 5; ++flag) out.bits(0, 1);
    return out.unit(h265Header(33, fixture.layer));
}

// A video parameter set, a picture parameter set and the start of an IDR slice: enough for a decoder to
// begin on.
inline QByteArray h265VideoUnit() { return h265Header(32) + QByteArray("\x0c\x01\xff\xff\x01\x60\x00\x00\x03\x00\x00\x03\x00\x00\x03\x00\x00\x03\x00\x5d\x95\x98\x09", 23); }
inline QByteArray h265PictureUnit() { return h265Header(34) + QByteArray("\xc1\x72\xb4\x62\x40", 5); }
inline QByteArray h265SliceUnit() { return h265Header(19) + QByteArray("\xaf\x00\x11\x40\xff", 5); }

// A configuration record of one array per unit, units' lengths in 4 bytes.
inline QByteArray h265ConfigurationRecord(std::initializer_list<QByteArray> units) {
    QByteArray record("\x01\x01\x60\x00\x00\x00\x90\x00\x00\x00\x00\x00\x5d\xf0\x00\xfc\xfd\xf8\xf8\x00\x00\x0f", 22);
    record.append(char(units.size()));
    for (const QByteArray& unit : units) {
        record.append(char(0x80 | ((static_cast<unsigned char>(unit[0]) >> 1) & 0x3F)));
        record.append('\0').append('\1');
        record.append(char(unit.size() >> 8)).append(char(unit.size() & 0xFF)).append(unit);
    }
    return record;
}

}  // namespace media::testing
