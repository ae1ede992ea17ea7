#pragma once

#include "Velkaro/scenes/social/instagram/instagram_home_table_view_cell.h"
#include "Velkaro/scenes/social/instagram/instagram_movie_area.h"

namespace velkaro {

// A feed row whose post is a video: the video loops in a black area at the full width and its own
// aspect, from the start each time the row is filled with a new post.
class InstagramHomeMovieTableViewCell : public InstagramHomeTableViewCell {
public:
    using InstagramHomeTableViewCell::InstagramHomeTableViewCell;

    InstagramMovieArea movie;

    void configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look) override;
    void pauseVideo() override { movie.pause(); }
    bool holdsVideo() const { return movie.holdsVideo(); }

protected:
    void setUp() override;
    double mediaHeight(double width) const override { return movie.height(width); }
    void placeMedia(const ui::Rect& frame) const override { movie.place(frame); }
};

}  // namespace velkaro
