#pragma once

#include "Velkaro/scenes/social/instagram/instagram_home_table_view_cell.h"
#include "Velkaro/uikit/av_player_view.h"

namespace velkaro {

// A feed row whose post is a video: the video loops in a black area at the full width and its own
// aspect, from the start each time the row is filled with a new post.
class InstagramHomeMovieTableViewCell : public InstagramHomeTableViewCell {
public:
    using InstagramHomeTableViewCell::InstagramHomeTableViewCell;

    std::shared_ptr<ui::View> movieAreaView;
    std::shared_ptr<AVPlayerView> playerView;

    void configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look) override;
    // Whether the row still holds a video it has played.
    bool holdsVideo() const { return asset_ != nullptr; }

protected:
    void setUp() override;
    double mediaHeight(double width) const override;
    void placeMedia(const ui::Rect& frame) const override;

private:
    std::shared_ptr<const media::VideoAsset> asset_;
    // The video's height over its width; 0 before a video shows.
    double aspect_ = 0;
};

}  // namespace velkaro
