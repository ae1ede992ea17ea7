/*
 * Copies the payload once without its stuffed bytes, then serves every read through bit(), which
 * alone moves position_.
 */
#include "platform/media/unit_bit_reader.h"

namespace media {

UnitBitReader::UnitBitReader(QByteArrayView payload) {
    bytes_.reserve(payload.size());
    int zeros = 0;
    for (const char byte : payload) {
        // The count restarts at each dropped byte: 00 00 03 00 00 03 01 becomes 00 00 00 00 01.
        if (zeros >= 2 && byte == 0x03) {
            zeros = 0;
            continue;
        }
        zeros = byte == 0 ? zeros + 1 : 0;
        bytes_.append(byte);
    }
}

quint32 UnitBitReader::bits(int count) {
    quint32 value = 0;
    for (int i = 0; i < count; ++i) value = (value << 1) | bit();
    return value;
}

quint32 UnitBitReader::unsignedCode() {
    int zeros = 0;
    while (!failed_ && bit() == 0) {
        if (++zeros > 31) {
            failed_ = true;
            return 0;
        }
    }
    // Bits 00101 have two leading zeros, so the value is 3 + 1 = 4.
    return failed_ ? 0 : quint32((quint64(1) << zeros) - 1 + bits(zeros));
}

qint64 UnitBitReader::signedCode() {
    const quint32 code = unsignedCode();
    // Odd codes are positive: 1, 2, 3, 4 give 1, -1, 2, -2.
    return code & 1 ? qint64(code / 2 + 1) : -qint64(code / 2);
}

quint32 UnitBitReader::bit() {
    if (failed_ || position_ >= qint64(bytes_.size()) * 8) {
        failed_ = true;
        return 0;
    }
    const quint32 value = (static_cast<unsigned char>(bytes_[position_ / 8]) >> (7 - position_ % 8)) & 1;
    ++position_;
    return value;
}

}  // namespace media
