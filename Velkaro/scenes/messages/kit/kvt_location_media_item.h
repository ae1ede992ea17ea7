#pragma once

#include "Velkaro/scenes/messages/kit/kvt_media_item.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// A place on the earth, in degrees.
struct KvtLocation {
    double latitude = 0;
    double longitude = 0;
    friend bool operator==(const KvtLocation&, const KvtLocation&) = default;
};

// A place shown as a map tile of the kit's own drawing (streets and a pin, no map data, no network),
// in the shape of its side's bubble. The tile is drawn on a background queue and kept on the main
// thread, where the list reads it; a tile for a place set since is dropped.
class KvtLocationMediaItem : public KvtMediaItem, public std::enable_shared_from_this<KvtLocationMediaItem> {
public:
    // Metres shown north to south and east to west.
    static constexpr double regionSpan = 500;

    KvtLocationMediaItem() = default;

    const std::optional<KvtLocation>& location() const { return location_; }
    // Starts drawing the tile; the completion runs on the main thread once it is kept.
    void setLocation(const std::optional<KvtLocation>& location, std::function<void()> completion = {});
    const ui::Image& cachedMapSnapshotImage() const { return snapshot_; }

    KvtMediaKind kind() const override { return KvtMediaKind::location; }
    void setAppliesMediaViewMaskAsOutgoing(bool outgoing) override;
    void clearCachedMediaViews() override;
    std::shared_ptr<ui::View> mediaView() override;
    bool isEqualToMedia(const KvtMessageMediaData& other) const override;
    std::size_t hash() const override;

    // The tile for a place at a size and scale: pure, safe on any thread.
    static QImage drawTile(const KvtLocation& location, ui::Size size, double scale);

private:
    std::optional<KvtLocation> location_;
    ui::Image snapshot_;
    std::shared_ptr<ui::View> cachedMapImageView_;
    // Counts the places set, so a tile drawn for an earlier one is not kept.
    std::uint64_t generation_ = 0;
};

}  // namespace velkaro
