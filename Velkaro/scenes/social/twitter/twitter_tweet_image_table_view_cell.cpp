/*
 * Reuses the base row's setup and filling, then unhides the picture view the base left hidden and
 * fills it from the post's media.
 */
#include "Velkaro/scenes/social/twitter/twitter_tweet_image_table_view_cell.h"

namespace velkaro {

void TwitterTweetImageTableViewCell::setUp() {
    TwitterTweetTableViewCell::setUp();
    contentImageView = postView_->contentImageView;
    contentImageView->setHidden(false);
}

void TwitterTweetImageTableViewCell::configure(const TwitterData& post, PostPictures& pictures) {
    TwitterTweetTableViewCell::configure(post, pictures);
    contentImageView->setImage(pictures.at(post.media));
}

}  // namespace velkaro
