#pragma once

#include "Velkaro/scenes/social/instagram/instagram_home26_table_view_cell.h"
#include "Velkaro/scenes/social/instagram/instagram_movie_area.h"

namespace velkaro {

// A video post of the newest look: the video loops in a black area at the full width and its own aspect.
class InstagramHome26MovieTableViewCell : public InstagramHome26TableViewCell {
public:
    using InstagramHome26TableViewCell::InstagramHome26TableViewCell;

    InstagramMovieArea movie;

    void configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look) override;
    void pauseVideo() override { movie.pause(); }

protected:
    void setUp() override;
    double mediaHeight(double width) const override { return movie.height(width); }
    void placeMedia(const ui::Rect& frame) const override { movie.place(frame); }
};

}  // namespace velkaro
