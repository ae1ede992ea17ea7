#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace media {

// The pixel bytes one owner has mapped, now and at most at once.
struct PixelTally {
    std::atomic<std::size_t> current = 0;
    std::atomic<std::size_t> most = 0;

    void add(std::size_t bytes);
    void remove(std::size_t bytes) { current -= bytes; }
};

// Pixels of a movie picture, mapped from the system and unmapped when let go of. A few of these megabytes
// come and go every frame; from the heap they would stay in the process's pages long after. Counted in
// the tally, when one is given, while mapped.
class MappedPixels {
public:
    explicit MappedPixels(std::size_t bytes, std::shared_ptr<PixelTally> tally = nullptr);
    ~MappedPixels();
    MappedPixels(const MappedPixels&) = delete;
    MappedPixels& operator=(const MappedPixels&) = delete;
    // Null without memory for them.
    std::uint8_t* pixels() const { return pixels_; }

private:
    std::size_t bytes_;
    std::shared_ptr<PixelTally> tally_;
    std::uint8_t* pixels_ = nullptr;
};

}  // namespace media
