#include "platform/ui/rendering/strip_canvas.h"

#include <array>
#include <cstring>
#include <optional>

namespace ui {

namespace {

// Groups of a few sizes are made each frame: keys, and the shorter last strip of each.
constexpr std::size_t keptSizes = 4;
// Strips are a few rows of a screen's width: larger pictures are not kept, each thread would hold them for good.
constexpr qint64 mostKeptPixels = 64 * 1024;

struct Kept {
    std::array<QImage, keptSizes> images;
    std::array<bool, keptSizes> held{};
    std::size_t next = 0;
};

}  // namespace

StripCanvas::StripCanvas(QSize size) : image_(&own_), held_(nullptr) {
    thread_local Kept kept;
    const auto keptSlot = [&]() -> std::optional<std::size_t> {
        if (qint64(size.width()) * size.height() > mostKeptPixels) return std::nullopt;
        for (std::size_t i = 0; i < keptSizes; ++i)
            if (!kept.held[i] && kept.images[i].size() == size) return i;
        for (std::size_t tries = 0; tries < keptSizes; ++tries) {
            const std::size_t i = kept.next;
            kept.next = (kept.next + 1) % keptSizes;
            if (kept.held[i]) continue;
            kept.images[i] = QImage(size, QImage::Format_ARGB32_Premultiplied);
            return i;
        }
        return std::nullopt;
    };
    const std::optional<std::size_t> slot = keptSlot();
    if (!slot) {
        own_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        return;
    }
    image_ = &kept.images[*slot];
    held_ = &kept.held[*slot];
    *held_ = true;
}

StripCanvas::~StripCanvas() {
    if (held_) *held_ = false;
}

void StripCanvas::copyRowsTo(uchar* bits, qsizetype stride) const {
    const auto bytes = std::size_t(image_->width()) * 4;
    for (int y = 0; y < image_->height(); ++y) std::memcpy(bits + y * stride, image_->constScanLine(y), bytes);
}

}  // namespace ui
