#include "scenefile/traditional_decryption.h"

namespace scenefile {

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
    TraditionalKeys keys = keys_;
    for (std::int64_t index = 0; index < length; ++index) {
        const auto plain = std::uint8_t(std::uint8_t(bytes[index]) ^ keys.keystreamByte());
        keys.update(plain);
        bytes[index] = char(plain);
    }
    keys_ = keys;
}

}  // namespace scenefile
