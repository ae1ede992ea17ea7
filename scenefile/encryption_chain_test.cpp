#include "scenefile/encryption_chain.h"

#include "scenefile/traditional_decryption.h"

#include <gtest/gtest.h>

#include <zlib.h>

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

quint32 crcOf(const QByteArray& bytes)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
}

// Blocks handed over from last to first, each from a thread of its own that goes on at once, some before the
// chain opens on its last CRC, join into the stream one pass would make: the reading side decrypts them in order.
// Each hand-over and CRC is followed by encryptWaiting(), as the archive's workers do.
TEST(EncryptionChainTest, BlocksHandedOverInAnyOrderAreEncryptedInTheirOwn)
{
    constexpr int blocks = 6;
    EncryptionChain chain(password, blocks);
    std::vector<QByteArray> encrypted;
    QByteArray whole;
    for (int block = 0; block < blocks; ++block) {
        encrypted.push_back(blockBytes(block));
        whole += blockBytes(block);
    }
    std::vector<std::thread> workers;
    for (int block = blocks - 1; block >= 2; --block)
        workers.emplace_back([&, block] {
            chain.handOver(std::size_t(block), encrypted[std::size_t(block)]);
            chain.encryptWaiting();
        });
    for (auto& worker : workers)
        worker.join();
    for (int block = blocks - 1; block >= 0; --block) {
        EXPECT_EQ(encrypted[5], blockBytes(5)) << "before the header and block 0";
        chain.addChecksum(std::size_t(block), crcOf(blockBytes(block)), blockBytes(block).size());
        chain.encryptWaiting();
    }
    const QByteArray header = chain.header();
    chain.handOver(1, encrypted[1]);
    chain.encryptWaiting();
    EXPECT_EQ(encrypted[1], blockBytes(1)) << "before block 0";
    chain.handOver(0, encrypted[0]);
    chain.encryptWaiting();
    for (int block = 0; block < blocks; ++block)
        EXPECT_TRUE(chain.encrypted(std::size_t(block))) << block;

    TraditionalDecryption reader(password);
    ASSERT_TRUE(reader.acceptsHeader(header.constData(), std::uint8_t(crcOf(whole) >> 24)));
    for (int block = 0; block < blocks; ++block) {
        QByteArray bytes = encrypted[std::size_t(block)];
        reader.decrypt(bytes.data(), bytes.size());
        EXPECT_EQ(bytes, blockBytes(block)) << block;
    }
}

TEST(EncryptionChainTest, BreakingOffLeavesTheWaitingBlocksUnencryptedAndEndsTheWaits)
{
    EncryptionChain chain(password, 2);
    QByteArray second = blockBytes(1);
    chain.handOver(1, second);
    chain.addChecksum(0, 0, 10);
    chain.addChecksum(1, 0, 10);  // open, but block 0 never comes
    chain.encryptWaiting();
    bool encrypted = true;
    std::thread writer([&] { encrypted = chain.encrypted(1); });
    chain.breakOff();
    writer.join();
    EXPECT_FALSE(encrypted);
    EXPECT_EQ(second, blockBytes(1));

    EncryptionChain unopened(password, 2);
    unopened.addChecksum(0, 0, 10);
    unopened.breakOff();
    EXPECT_TRUE(unopened.header().isEmpty());
}

}  // namespace
}  // namespace scenefile
