#include "scenefile/traditional_encryption.h"

#include "scenefile/traditional_keys.h"

#include <QRandomGenerator>

#include <cstring>

namespace scenefile {

TraditionalEncryption::TraditionalEncryption(const QByteArray& password)
{
    const auto keys = TraditionalKeys::fromPassword(password);
    keys_[0] = keys.first;
    keys_[1] = keys.second;
    keys_[2] = keys.third;
}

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
    TraditionalKeys keys{keys_[0], keys_[1], keys_[2]};
    for (qsizetype index = 0; index < length; ++index) {
        const auto plain = std::uint8_t(bytes[index]);
        bytes[index] = char(plain ^ keys.keystreamByte());
        keys.update(plain);
    }
    keys_[0] = keys.first;
    keys_[1] = keys.second;
    keys_[2] = keys.third;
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
