#include "scenefile/traditional_encryption.h"

#include "scenefile/traditional_keys.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstring>

namespace scenefile {

TraditionalEncryption::TraditionalEncryption(const QByteArray& password)
{
    const auto keys = TraditionalKeys::fromPassword(password);
    keys_[0] = keys.first;
    keys_[1] = keys.second;
    keys_[2] = keys.third;
}

QByteArray TraditionalEncryption::encryptedEntry(quint32 crc, const QByteArray& deflated)
{
    QByteArray stored(headerSize + deflated.size(), Qt::Uninitialized);
    char* bytes = stored.data();
    quint32 random[3];
    QRandomGenerator::global()->fillRange(random);
    std::memcpy(bytes, random, headerSize - 2);
    bytes[headerSize - 2] = char(crc >> 16);
    bytes[headerSize - 1] = char(crc >> 24);
    std::copy(deflated.cbegin(), deflated.cend(), bytes + headerSize);
    TraditionalKeys keys{keys_[0], keys_[1], keys_[2]};
    for (qsizetype index = 0; index < stored.size(); ++index) {
        const auto plain = std::uint8_t(bytes[index]);
        bytes[index] = char(plain ^ keys.keystreamByte());
        keys.update(plain);
    }
    return stored;
}

}  // namespace scenefile
