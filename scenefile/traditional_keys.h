#pragma once

#include <zlib.h>

#include <cstdint>

namespace scenefile {

// The three keys of traditional PKWARE encryption, shared by its writing and reading sides. Both run
// the keys through every plain byte; the keystream byte comes from the third key.
struct TraditionalKeys {
    std::uint32_t first = 305419896u;
    std::uint32_t second = 591751049u;
    std::uint32_t third = 878082192u;
    const z_crc_t* table = crcTable();

    // The keys an entry starts from.
    template <typename Bytes>
    static TraditionalKeys fromPassword(const Bytes& password)
    {
        TraditionalKeys keys;
        for (const char character : password)
            keys.update(std::uint8_t(character));
        return keys;
    }

    static const z_crc_t* crcTable()
    {
        static const z_crc_t* table = get_crc_table();
        return table;
    }

    std::uint8_t keystreamByte() const
    {
        const std::uint32_t temp = (third & 0xffff) | 2;
        return std::uint8_t((temp * (temp ^ 1)) >> 8);
    }

    void update(std::uint8_t plain)
    {
        first = table[(first ^ plain) & 0xff] ^ (first >> 8);
        second = (second + (first & 0xff)) * 134775813u + 1;
        third = table[(third ^ (second >> 24)) & 0xff] ^ (third >> 8);
    }
};

}  // namespace scenefile
