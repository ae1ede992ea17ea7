#pragma once

#include "scenefile/traditional_encryption.h"

#include <QByteArray>

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace scenefile {

// A large file's entry encrypted block by block as the workers deflate the blocks. The keys run through the
// whole entry, so block k is encrypted only after every block before it, and block 0 only after the header,
// which needs the whole file's CRC: the chain opens once the CRCs of all its blocks are in, while the writer
// may still be at an earlier entry. A worker never waits for its turn: it hands its block over or adds its CRC,
// then encrypts what is waiting, and whoever encrypts the block before a block encrypts that one next.
class EncryptionChain {
public:
    EncryptionChain(const QByteArray& password, std::size_t blocks)
        : waiting_(TraditionalEncryption(password)), checksums_(blocks) {}

    // Block number `block`'s CRC and length; the last to come opens the chain.
    void addChecksum(std::size_t block, quint32 crc, qint64 length);
    // The encrypted header, once the chain is open; empty when it was broken off first.
    QByteArray header();
    // Block number `block`, encrypted in place once every block before it has been. The bytes must stay where
    // they are until encrypted() says so.
    void handOver(std::size_t block, QByteArray& bytes);
    // Encrypts, on the caller's thread, the blocks whose turn has come, unless another thread is at it already;
    // called after each handOver() and addChecksum(). It may go on for as long as blocks keep coming, so not from
    // inside work that the writer waits for.
    void encryptWaiting();
    // Waits until block number `block` is encrypted; false when the chain was broken off first.
    bool encrypted(std::size_t block);
    // Leaves every block not encrypted yet as it is and lets the writer's wait go: the archive is abandoned.
    void breakOff();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    TraditionalEncryption waiting_;
    std::optional<TraditionalEncryption> keys_;
    QByteArray header_;
    std::vector<std::optional<std::pair<quint32, qint64>>> checksums_;
    std::size_t checksumsIn_ = 0;
    std::map<std::size_t, QByteArray*> handedOver_;
    std::size_t nextBlock_ = 0;
    bool encrypting_ = false;
    bool broken_ = false;
};

}  // namespace scenefile
