#pragma once

#include "scenefile/traditional_keys.h"

#include <QByteArray>

#include <cstdint>

namespace scenefile {

// The reading side of traditional PKWARE encryption (TraditionalEncryption is the writing side). The keys stay in locals
// while a buffer is decrypted: the scheme is a chain through every byte, so speed is all in that loop.
class TraditionalDecryption {
public:
    static constexpr int headerSize = 12;

    explicit TraditionalDecryption(const QByteArray& password) : keys_(TraditionalKeys::fromPassword(password)) {}

    // Decrypts an entry's encryption header; false when its last byte is not the check byte, as with a wrong
    // password.
    bool acceptsHeader(const char* header, std::uint8_t checkByte);

    void decrypt(char* bytes, std::int64_t length);

private:
    TraditionalKeys keys_;
};

}  // namespace scenefile
