#include "scenefile/traditional_decryption.h"

#include <zlib.h>

namespace scenefile {

namespace {

const z_crc_t* crcTable()
{
    static const z_crc_t* table = get_crc_table();
    return table;
}

struct Keys {
    std::uint32_t first;
    std::uint32_t second;
    std::uint32_t third;
    const z_crc_t* table;

    std::uint8_t decryptByte(std::uint8_t cipher)
    {
        const std::uint32_t temp = (third & 0xffff) | 2;
        const auto plain = std::uint8_t(cipher ^ std::uint8_t((temp * (temp ^ 1)) >> 8));
        update(plain);
        return plain;
    }

    void update(std::uint8_t plain)
    {
        first = table[(first ^ plain) & 0xff] ^ (first >> 8);
        second = (second + (first & 0xff)) * 134775813u + 1;
        third = table[(third ^ (second >> 24)) & 0xff] ^ (third >> 8);
    }
};

}  // namespace

TraditionalDecryption::TraditionalDecryption(const QByteArray& password)
{
    Keys keys{305419896u, 591751049u, 878082192u, crcTable()};
    for (const char character : password)
        keys.update(std::uint8_t(character));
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
    Keys keys{keys_[0], keys_[1], keys_[2], crcTable()};
    for (std::int64_t index = 0; index < length; ++index)
        bytes[index] = char(keys.decryptByte(std::uint8_t(bytes[index])));
    keys_[0] = keys.first;
    keys_[1] = keys.second;
    keys_[2] = keys.third;
}

}  // namespace scenefile
