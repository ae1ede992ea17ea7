#pragma once

#include <QByteArray>

#include <cstdint>

namespace scenefile {

// The writing side of traditional PKWARE encryption, one entry at a time: its keys start from the password
// for every entry, so the workers encrypt entries side by side.
class TraditionalEncryption {
public:
    static constexpr int headerSize = 12;

    explicit TraditionalEncryption(const QByteArray& password);

    // The entry's data as stored: the encryption header (random bytes, then the two top bytes of the entry's
    // CRC that readers check the password by) and the deflated bytes, encrypted.
    QByteArray encryptedEntry(quint32 crc, const QByteArray& deflated);

private:
    std::uint32_t keys_[3];
};

}  // namespace scenefile
