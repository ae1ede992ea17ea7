/*
 * Puts a movie area into the newest look's row, below the heart the base setUp has made, and hands
 * it the post on each configure.
 */
#include "Velkaro/scenes/social/instagram/instagram_home26_movie_table_view_cell.h"

namespace velkaro {

void InstagramHome26MovieTableViewCell::setUp() {
    InstagramHome26TableViewCell::setUp();
    contentView()->insertSubviewBelow(movie.movieAreaView, likeImageView);
}

void InstagramHome26MovieTableViewCell::configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look) {
    InstagramHome26TableViewCell::configure(post, look);
    movie.show(post);
}

}  // namespace velkaro
