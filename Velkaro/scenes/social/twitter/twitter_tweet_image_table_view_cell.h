#pragma once

#include "Velkaro/scenes/social/twitter/twitter_tweet_table_view_cell.h"

namespace velkaro {

// A Twitter post's row with the post's picture under its text.
class TwitterTweetImageTableViewCell : public TwitterTweetTableViewCell {
public:
    using TwitterTweetTableViewCell::TwitterTweetTableViewCell;

    std::shared_ptr<ui::ImageView> contentImageView;

    void configure(const TwitterData& post, PostPictures& pictures) override;

protected:
    void setUp() override;
};

}  // namespace velkaro
