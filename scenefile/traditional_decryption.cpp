#include "scenefile/traditional_decryption.h"

#include "scenefile/traditional_keys.h"

namespace scenefile {

TraditionalDecryption::TraditionalDecryption(const QByteArray& password)
{
    const auto keys = TraditionalKeys::fromPassword(password);
    keys_[0] = keys.first;
    keys_[1] = keys.second;
    keys_[2] = keys.third;
}

bool TraditionalDecryption::acceptsHeader(const char* header, std::uint8_t checkByte)
{
    char plain[headerSize];
    for (int index = 0; index < headerSize; ++index)
        plain[index] = header[index];
    decrypt(plain, headerSize);
    return std::uint8_t(plain[headerSize - 1]) == checkByte;
}

void TraditionalDecryption::decrypt(char* bytes, std::int64_t length)
{
    TraditionalKeys keys{keys_[0], keys_[1], keys_[2]};
    for (std::int64_t index = 0; index < length; ++index) {
        const auto plain = std::uint8_t(std::uint8_t(bytes[index]) ^ keys.keystreamByte());
        keys.update(plain);
        bytes[index] = char(plain);
    }
    keys_[0] = keys.first;
    keys_[1] = keys.second;
    keys_[2] = keys.third;
}

}  // namespace scenefile
