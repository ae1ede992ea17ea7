#pragma once

#include "Velkaro/cues/twitter_cues.h"
#include "Velkaro/scenes/social/twitter/post_pictures.h"
#include "Velkaro/scenes/social/twitter/social_post_view.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <memory>

namespace velkaro {

// A BlueSky post's row: avatar, names (the display name hidden when empty), the extra line in a row
// of its own, the text, the picture when the post has one, and the counts.
class BlueSkyTweetTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;

    std::shared_ptr<ui::ImageView> iconView;
    std::shared_ptr<ui::Label> userNameLabel, screenNameLabel;
    std::shared_ptr<ui::Label> replyCount, retweetCount, favoriteCount;
    std::shared_ptr<ui::Label> contentLabel;
    std::shared_ptr<ui::ImageView> contentImageView;
    std::shared_ptr<ui::Label> replyLabel;
    bool isCalibrated = false;

    virtual void configure(const BlueSkyData& post, PostPictures& pictures);

    // The post the row draws.
    SocialPostView& post() const { return *postView_; }

    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    std::shared_ptr<SocialPostView> postView_;
};

}  // namespace velkaro
