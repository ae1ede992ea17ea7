/*
 * Packs each frame with its scale, working on several at once, and unpacks them into new images in
 * the same order.
 */
#include "Velkaro/cues/packed_frame_list.h"

#include "platform/foundation/concurrent_each.h"

namespace velkaro {

PackedFrameList::PackedFrameList(const std::vector<ui::Image>& frames) : pictures_(frames.size()) {
    // The list already has its full size, so each call writes only its own slot and the vector
    // never reallocates under the others.
    foundation::forEachConcurrently(frames.size(), [&](std::size_t i) {
        pictures_[i] = {imaging::PackedPicture(frames[i].pixels()), frames[i].scale()};
    });
}

std::vector<ui::Image> PackedFrameList::unpacked() const {
    std::vector<ui::Image> frames;
    frames.reserve(pictures_.size());
    for (const Frame& frame : pictures_) frames.emplace_back(frame.pixels.unpacked(), frame.scale);
    return frames;
}

qsizetype PackedFrameList::byteCount() const {
    qsizetype bytes = 0;
    for (const Frame& frame : pictures_) bytes += frame.pixels.byteCount();
    return bytes;
}

}  // namespace velkaro
