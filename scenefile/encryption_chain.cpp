/*
 * Gathers per-block CRCs and finished blocks under one mutex. The last CRC in fixes the whole
 * entry's CRC, and from it come the header and the keys. Handed-over blocks wait in a map by
 * number, and one thread at a time encrypts them in order from nextBlock_. Each step wakes the
 * writer, which waits in header() and encrypted().
 */
#include "scenefile/encryption_chain.h"

#include <zlib.h>

namespace scenefile {

void EncryptionChain::addChecksum(std::size_t block, quint32 crc, qint64 length)
{
    std::unique_lock lock(mutex_);
    // A repeated checksum is dropped, so checksumsIn_ counts distinct blocks.
    if (block >= checksums_.size() || checksums_[block])
        return;
    checksums_[block] = std::pair(crc, length);
    if (++checksumsIn_ < checksums_.size())
        return;
    quint32 whole = 0;
    for (const auto& checksum : checksums_)
        whole = quint32(crc32_combine(whole, checksum->first, z_off_t(checksum->second)));
    keys_ = waiting_;
    header_ = keys_->header(whole);
    changed_.notify_all();
}

QByteArray EncryptionChain::header()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return broken_ || keys_.has_value(); });
    return broken_ ? QByteArray() : header_;
}

void EncryptionChain::handOver(std::size_t block, QByteArray& bytes)
{
    std::lock_guard lock(mutex_);
    handedOver_[block] = &bytes;
}

bool EncryptionChain::encrypted(std::size_t block)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return broken_ || nextBlock_ > block; });
    return nextBlock_ > block;
}

void EncryptionChain::breakOff()
{
    std::lock_guard lock(mutex_);
    broken_ = true;
    changed_.notify_all();
}

void EncryptionChain::encryptWaiting()
{
    std::unique_lock lock(mutex_);
    if (encrypting_ || !keys_)
        return;
    encrypting_ = true;
    for (auto next = handedOver_.find(nextBlock_); !broken_ && next != handedOver_.end();
         next = handedOver_.find(nextBlock_)) {
        QByteArray& bytes = *next->second;
        handedOver_.erase(next);
        // The keys and the bytes are this thread's alone while encrypting_ holds.
        lock.unlock();
        keys_->encrypt(bytes.data(), bytes.size());
        lock.lock();
        ++nextBlock_;
        changed_.notify_all();
    }
    // The loop's last look-up and this reset share one lock, so a block handed over meanwhile is
    // either found by this loop or left to its own caller's encryptWaiting().
    encrypting_ = false;
}

}  // namespace scenefile
