#include "scenefile/traditional_encryption.h"

#include <QRandomGenerator>

#include <cstring>

namespace scenefile {

QByteArray TraditionalEncryption::header(quint32 crc)
{
    QByteArray bytes(headerSize, Qt::Uninitialized);
    quint32 random[3];
    QRandomGenerator::global()->fillRange(random);
    std::memcpy(bytes.data(), random, headerSize - 2);
    bytes[headerSize - 2] = char(crc >> 16);
    bytes[headerSize - 1] = char(crc >> 24);
    encrypt(bytes.data(), headerSize);
    return bytes;
}

void TraditionalEncryption::encrypt(char* bytes, qsizetype length)
{
    TraditionalKeys keys = keys_;
    for (qsizetype index = 0; index < length; ++index) {
        const auto plain = std::uint8_t(bytes[index]);
        bytes[index] = char(plain ^ keys.keystreamByte());
        keys.update(plain);
    }
    keys_ = keys;
}

QByteArray TraditionalEncryption::encryptedEntry(quint32 crc, const QByteArray& deflated) const
{
    TraditionalEncryption entry = *this;
    QByteArray stored = entry.header(crc);
    stored.append(deflated);
    entry.encrypt(stored.data() + headerSize, deflated.size());
    return stored;
}

}  // namespace scenefile
