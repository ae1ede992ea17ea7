#include "scenefile/traditional_encryption.h"

#include "scenefile/traditional_decryption.h"

#include <gtest/gtest.h>

namespace scenefile {
namespace {

// What the reading side makes of an entry the writing side encrypted.
TEST(TraditionalEncryptionTest, TheReadingSideAcceptsTheHeaderAndRecoversTheBytesOnlyWithThePassword)
{
    const QByteArray password("S3cret pass");
    const struct {
        const char* name;
        quint32 crc;
        QByteArray data;
    } cases[] = {
        {"empty entry", 0, {}},
        {"every byte value", 0xa1b2c3d4, [] {
             QByteArray bytes;
             for (int round = 0; round < 3; ++round)
                 for (int value = 0; value < 256; ++value)
                     bytes.append(char(value));
             return bytes;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray stored = TraditionalEncryption(password).encryptedEntry(c.crc, c.data);
        ASSERT_EQ(stored.size(), TraditionalEncryption::headerSize + c.data.size());
        if (!c.data.isEmpty()) {
            EXPECT_NE(stored.mid(TraditionalEncryption::headerSize), c.data);
        }

        TraditionalDecryption reader(password);
        ASSERT_TRUE(reader.acceptsHeader(stored.constData(), std::uint8_t(c.crc >> 24)));
        QByteArray data = stored.mid(TraditionalEncryption::headerSize);
        reader.decrypt(data.data(), data.size());
        EXPECT_EQ(data, c.data);

        TraditionalDecryption wrong(QByteArray("S3cret pasS"));
        QByteArray guessed = stored.mid(TraditionalEncryption::headerSize);
        wrong.acceptsHeader(stored.constData(), std::uint8_t(c.crc >> 24));
        wrong.decrypt(guessed.data(), guessed.size());
        if (!c.data.isEmpty()) {
            EXPECT_NE(guessed, c.data);
        }
    }
}

TEST(TraditionalEncryptionTest, EachEntryGetsHeaderBytesOfItsOwn)
{
    TraditionalEncryption encryption(QByteArray("pass"));
    const QByteArray first = encryption.encryptedEntry(0x12345678, QByteArray("same bytes"));
    const QByteArray second = encryption.encryptedEntry(0x12345678, QByteArray("same bytes"));
    EXPECT_NE(first.left(TraditionalEncryption::headerSize), second.left(TraditionalEncryption::headerSize));
}

}  // namespace
}  // namespace scenefile
