/*
 * Maps anonymous memory for pixels and counts the mapped bytes and their peak in an optional
 * shared tally.
 */
#include "platform/media/mapped_pixels.h"

#include <sys/mman.h>

namespace media {

void PixelTally::add(std::size_t bytes) {
    const std::size_t now = current += bytes;
    // A failed exchange reloads seen, so a larger peak from another thread ends the loop and
    // stands.
    for (std::size_t seen = most.load(); seen < now && !most.compare_exchange_weak(seen, now);) {}
}

MappedPixels::MappedPixels(std::size_t bytes, std::shared_ptr<PixelTally> tally) : bytes_(bytes), tally_(std::move(tally)) {
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // pixels_ stays null, so the destructor neither unmaps nor subtracts bytes that were never
    // counted.
    if (mapped == MAP_FAILED) return;
    pixels_ = static_cast<std::uint8_t*>(mapped);
    if (tally_) tally_->add(bytes_);
}

MappedPixels::~MappedPixels() {
    if (!pixels_) return;
    munmap(pixels_, bytes_);
    if (tally_) tally_->remove(bytes_);
}

}  // namespace media
