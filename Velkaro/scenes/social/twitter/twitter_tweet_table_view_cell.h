#pragma once

#include "Velkaro/cues/twitter_cues.h"
#include "Velkaro/scenes/social/twitter/post_pictures.h"
#include "Velkaro/scenes/social/twitter/social_post_view.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <memory>

namespace velkaro {

// A Twitter post's row: avatar, names, text and counts, filled from one post record. The post's
// picture is left to the image row.
class TwitterTweetTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;

    std::shared_ptr<ui::ImageView> iconView;
    std::shared_ptr<ui::Label> userNameLabel, screenNameLabel;
    std::shared_ptr<ui::Label> replyCount, retweetCount, favoriteCount;
    std::shared_ptr<ui::Label> contentLabel;
    // The owning screen calibrated the row's views once; a reused row is not calibrated again.
    bool isCalibrated = false;

    virtual void configure(const TwitterData& post, PostPictures& pictures);

    // The post the row draws.
    SocialPostView& post() const { return *postView_; }

    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;

protected:
    void setUp() override;

    std::shared_ptr<SocialPostView> postView_;
};

}  // namespace velkaro
