#include "scenefile/encryption_chain.h"

#include "scenefile/traditional_decryption.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace scenefile {
namespace {

const QByteArray password("chain password");

QByteArray blockBytes(int number)
{
    QByteArray bytes(1000 + number * 37, Qt::Uninitialized);
    for (qsizetype index = 0; index < bytes.size(); ++index)
        bytes[index] = char(index * 7 + number);
    return bytes;
}

// Blocks handed in from last to first, each on a thread of its own, join into the stream one pass would
// make: the reading side decrypts them in order.
TEST(EncryptionChainTest, BlocksFinishedInAnyOrderAreEncryptedInTheirOwn)
{
    constexpr int blocks = 6;
    constexpr quint32 crc = 0x89abcdef;
    EncryptionChain chain(password);
    std::vector<QByteArray> encrypted;
    for (int block = 0; block < blocks; ++block)
        encrypted.push_back(blockBytes(block));
    std::vector<std::thread> workers;
    std::vector<char> done(blocks, 0);
    for (int block = blocks - 1; block >= 0; --block)
        workers.emplace_back([&, block] { done[std::size_t(block)] = chain.encryptInTurn(std::size_t(block), encrypted[std::size_t(block)]); });
    const QByteArray header = chain.open(crc);
    for (auto& worker : workers)
        worker.join();

    TraditionalDecryption reader(password);
    ASSERT_TRUE(reader.acceptsHeader(header.constData(), std::uint8_t(crc >> 24)));
    for (int block = 0; block < blocks; ++block) {
        EXPECT_TRUE(done[std::size_t(block)]) << block;
        QByteArray bytes = encrypted[std::size_t(block)];
        reader.decrypt(bytes.data(), bytes.size());
        EXPECT_EQ(bytes, blockBytes(block)) << block;
    }
}

TEST(EncryptionChainTest, BreakingOffReleasesTheWaitingBlocksUnencrypted)
{
    EncryptionChain chain(password);
    QByteArray second = blockBytes(1);
    bool encrypted = true;
    std::thread worker([&] { encrypted = chain.encryptInTurn(1, second); });
    chain.open(0);  // block 0 never comes
    chain.breakOff();
    worker.join();
    EXPECT_FALSE(encrypted);
    EXPECT_EQ(second, blockBytes(1));
}

}  // namespace
}  // namespace scenefile
