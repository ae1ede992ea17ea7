#pragma once

#include "scenefile/traditional_keys.h"

#include <QByteArray>

#include <cstdint>

namespace scenefile {

// The writing side of traditional PKWARE encryption. The keys start from the password for every entry, so
// the workers encrypt entries side by side; within an entry they run through every byte, header first.
class TraditionalEncryption {
public:
    static constexpr int headerSize = 12;

    explicit TraditionalEncryption(const QByteArray& password) : keys_(TraditionalKeys::fromPassword(password)) {}

    // The entry's encryption header, encrypted: random bytes, then the two top bytes of the entry's CRC that
    // readers check the password by. It comes before any of the entry's data.
    QByteArray header(quint32 crc);
    void encrypt(char* bytes, qsizetype length);

    // A whole entry's data as stored, header and deflated bytes encrypted, from the keys as they are.
    QByteArray encryptedEntry(quint32 crc, const QByteArray& deflated) const;

private:
    TraditionalKeys keys_;
};

}  // namespace scenefile
