#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace media {

// Reads the bits of a coded video unit's payload once its emulation prevention bytes are gone; a read
// past the end fails the reader and answers 0 from then on, so every loop it feeds is bounded by the bytes.
class UnitBitReader {
public:
    explicit UnitBitReader(QByteArrayView payload);

    bool failed() const { return failed_; }
    // Up to 32 bits, first bit highest.
    quint32 bits(int count);
    // Exp-Golomb: a value needing more than 32 bits is no value.
    quint32 unsignedCode();
    qint64 signedCode();

private:
    quint32 bit();

    QByteArray bytes_;
    qint64 position_ = 0;
    bool failed_ = false;
};

}  // namespace media
