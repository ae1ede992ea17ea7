#include "Velkaro/scenes/social/twitter/twitter_tweet_image_table_view_cell.h"

namespace velkaro {

void TwitterTweetImageTableViewCell::setUp() {
    TwitterTweetTableViewCell::setUp();
    contentImageView = postView_->contentImageView;
    contentImageView->setHidden(false);
}

void TwitterTweetImageTableViewCell::configure(const TwitterData& post) {
    TwitterTweetTableViewCell::configure(post);
    contentImageView->setImage(SocialPostView::pictureAt(post.media));
}

}  // namespace velkaro
