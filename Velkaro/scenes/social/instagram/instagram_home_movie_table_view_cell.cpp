/*
 * Lays a movie area over the feed row's picture view, which the base setUp must have made first,
 * and hands it the post after the base configure.
 */
#include "Velkaro/scenes/social/instagram/instagram_home_movie_table_view_cell.h"

namespace velkaro {

void InstagramHomeMovieTableViewCell::setUp() {
    InstagramHomeTableViewCell::setUp();
    contentView()->insertSubviewAbove(movie.movieAreaView, postImageView);
}

void InstagramHomeMovieTableViewCell::configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look) {
    InstagramHomeTableViewCell::configure(post, look);
    movie.show(post);
    if (post && post->video) setNeedsLayout();
}

}  // namespace velkaro
