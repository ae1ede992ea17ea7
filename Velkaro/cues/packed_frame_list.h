#pragma once

#include "platform/imaging/packed_picture.h"
#include "platform/ui/images/image.h"

#include <QtGlobal>

#include <vector>

namespace velkaro {

// Animation frames of one scale held packed while a cue waits to show them, and unpacked for the view
// that plays them. Frames of mostly clear or flat pixels pack to a small part of their size.
class PackedFrameList {
public:
    PackedFrameList() = default;
    explicit PackedFrameList(const std::vector<ui::Image>& frames);

    bool empty() const { return pictures_.empty(); }
    std::size_t size() const { return pictures_.size(); }
    std::vector<ui::Image> unpacked() const;
    // What the packed frames take in memory.
    qsizetype byteCount() const;

private:
    struct Frame {
        imaging::PackedPicture pixels;
        double scale = 1;
    };
    std::vector<Frame> pictures_;
};

}  // namespace velkaro
