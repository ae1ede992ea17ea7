#include "Velkaro/remote/message_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace velkaro {

namespace {

// Memory is committed in whole steps beyond the first one, and each step is faulted in with one call as
// it is committed: the bytes are written at once anyway, and a fault per page costs more than the copy.
constexpr qint64 commitStepBytes = qint64(1) << 20;

qint64 pageBytes() {
    static const qint64 bytes = sysconf(_SC_PAGESIZE);
    return bytes;
}

qint64 roundedUp(qint64 value, qint64 step) { return (value + step - 1) / step * step; }

// Below one step in whole pages, so a small message holds little memory.
qint64 committedFor(qint64 bytes) { return roundedUp(bytes, bytes < commitStepBytes ? pageBytes() : commitStepBytes); }

}  // namespace

void AddressRangeUnmap::operator()(char* start) const { munmap(start, length); }

MessageBuffer::MessageBuffer(qint64 maximumBytes) : maximumBytes_(std::max<qint64>(0, maximumBytes)) {}

bool MessageBuffer::append(QByteArrayView bytes) {
    if (bytes.isEmpty()) return true;
    if (bytes.size() > maximumBytes_ - size_) return false;
    if (!reserve(size_ + bytes.size()) || !commit(size_ + bytes.size())) return false;
    std::memcpy(mapping_.get() + size_, bytes.data(), std::size_t(bytes.size()));
    size_ += bytes.size();
    return true;
}

void MessageBuffer::removeFront(qint64 count) {
    count = std::clamp<qint64>(count, 0, size_);
    if (count == 0) return;
    size_ -= count;
    if (size_ > 0) std::memmove(mapping_.get(), mapping_.get() + count, std::size_t(size_));
    releaseBeyond(size_);
}

MessageBuffer MessageBuffer::takeFront(qint64 count) {
    count = std::clamp<qint64>(count, 0, size_);
    MessageBuffer taken(count);
    if (count == size_) {
        taken.mapping_ = std::exchange(mapping_, {});
        taken.committed_ = std::exchange(committed_, 0);
        taken.size_ = std::exchange(size_, 0);
        return taken;
    }
    // Out of memory the taken part is empty, as a message that cannot be read.
    taken.append(QByteArrayView(data(), count));
    removeFront(count);
    return taken;
}

bool MessageBuffer::reserve(qint64 bytes) {
    const qint64 reserved = reservedBytes();
    if (bytes <= reserved) return true;
    // Address space only: nothing is committed (nor counted against the system's commit limit) until it
    // is made writable. Doubling keeps the moves few; the bound keeps idle connections from holding much.
    const qint64 wanted = std::min(committedFor(maximumBytes_), std::max(committedFor(bytes), 2 * reserved));
    void* range = mapping_ ? mremap(mapping_.get(), std::size_t(reserved), std::size_t(wanted), MREMAP_MAYMOVE)
                           : mmap(nullptr, std::size_t(wanted), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (range == MAP_FAILED) return false;
    // The old range is gone, or is the new one's start.
    (void)mapping_.release();
    mapping_ = std::unique_ptr<char, AddressRangeUnmap>(static_cast<char*>(range), AddressRangeUnmap{std::size_t(wanted)});
    return true;
}

bool MessageBuffer::commit(qint64 bytes) {
    if (bytes <= committed_) return true;
    const qint64 wanted = std::min<qint64>(committedFor(bytes), qint64(mapping_.get_deleter().length));
    char* const from = mapping_.get() + committed_;
    const std::size_t length = std::size_t(wanted - committed_);
    if (mprotect(from, length, PROT_READ | PROT_WRITE) != 0) return false;
    madvise(from, length, MADV_POPULATE_WRITE);  // a head start: refused, the pages fault in one by one
    committed_ = wanted;
    return true;
}

void MessageBuffer::releaseBeyond(qint64 bytes) {
    const qint64 kept = committedFor(bytes);
    if (kept >= committed_) return;
    // The pages go back to the system and the range back to reserved address space.
    char* const from = mapping_.get() + kept;
    const std::size_t length = std::size_t(committed_ - kept);
    madvise(from, length, MADV_DONTNEED);
    if (mprotect(from, length, PROT_NONE) == 0) committed_ = kept;
}

}  // namespace velkaro
