#include "scenefile/encryption_chain.h"

namespace scenefile {

QByteArray EncryptionChain::open(quint32 crc)
{
    std::lock_guard lock(mutex_);
    keys_ = waiting_;
    const QByteArray header = keys_->header(crc);
    turn_.notify_all();
    return header;
}

bool EncryptionChain::encryptInTurn(std::size_t block, QByteArray& bytes)
{
    std::unique_lock lock(mutex_);
    turn_.wait(lock, [&] { return broken_ || (keys_ && nextBlock_ == block); });
    if (broken_)
        return false;
    keys_->encrypt(bytes.data(), bytes.size());
    ++nextBlock_;
    turn_.notify_all();
    return true;
}

void EncryptionChain::breakOff()
{
    std::lock_guard lock(mutex_);
    broken_ = true;
    turn_.notify_all();
}

}  // namespace scenefile
