#pragma once

#include "Velkaro/scenes/kit/next_turn_work.h"
#include "Velkaro/scenes/social/instagram/instagram_post_cell.h"
#include "Velkaro/uikit/av_player_view.h"

#include <memory>

namespace velkaro {

// The black area a video post loops in, at the full width and the video's own aspect; a row that is
// filled with a new post plays the new video from its start.
class InstagramMovieArea {
public:
    InstagramMovieArea();

    const std::shared_ptr<ui::View> movieAreaView;
    const std::shared_ptr<AVPlayerView> playerView;

    // The earlier video pauses; the post's own plays, or, for a post without a playable video, the area
    // stays still rather than replaying the old one.
    void show(const std::shared_ptr<InstagramPost>& post);
    void pause();
    // Whether the area still holds a video it has played.
    bool holdsVideo() const { return asset_ != nullptr; }
    double height(double width) const { return width * aspect_; }
    void place(const ui::Rect& frame) const;

private:
    std::shared_ptr<const media::VideoAsset> asset_;
    // The video's height over its width; 0 before a video shows.
    double aspect_ = 0;
    NextTurnWork load_;
};

}  // namespace velkaro
