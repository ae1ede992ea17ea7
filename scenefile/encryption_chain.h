#pragma once

#include "scenefile/traditional_encryption.h"

#include <QByteArray>

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>

namespace scenefile {

// A large file's entry encrypted block by block by the workers that deflated the blocks. The keys run
// through the whole entry, so a block waits for the one before it, and the first waits for the header, which
// the writer makes once it knows the file's CRC.
class EncryptionChain {
public:
    explicit EncryptionChain(const QByteArray& password) : waiting_(TraditionalEncryption(password)) {}

    // The writer's part: the encrypted header, which lets block 0 go.
    QByteArray open(quint32 crc);
    // Encrypts block number `block` in place once every block before it has been; false when the chain was
    // broken off first.
    bool encryptInTurn(std::size_t block, QByteArray& bytes);
    // Releases every waiting worker without encrypting: the archive is abandoned.
    void breakOff();

private:
    std::mutex mutex_;
    std::condition_variable turn_;
    TraditionalEncryption waiting_;
    std::optional<TraditionalEncryption> keys_;
    std::size_t nextBlock_ = 0;
    bool broken_ = false;
};

}  // namespace scenefile
