/*
 * Wraps a shared post view in a table cell and copies one post at a time into it. setUp creates
 * the post view and hands out its parts as the cell's own members, so configure, sizing and layout
 * need it to have run. configure sets each of those labels and images on every call, since a
 * reused row still holds the previous post.
 */
#include "Velkaro/scenes/social/twitter/blue_sky_tweet_table_view_cell.h"

#include "platform/ui/layers/make.h"

namespace velkaro {

void BlueSkyTweetTableViewCell::setUp() {
    ui::TableViewCell::setUp();
    setSeparatorLeftInset(0);
    postView_ = ui::make<SocialPostView>();
    contentView()->addSubview(postView_);
    // These members point to the post view's own subviews, so a change through either shows in
    // both.
    iconView = postView_->iconView;
    userNameLabel = postView_->userNameLabel;
    screenNameLabel = postView_->screenNameLabel;
    replyCount = postView_->replyCount;
    retweetCount = postView_->retweetCount;
    favoriteCount = postView_->favoriteCount;
    contentLabel = postView_->contentLabel;
    contentImageView = postView_->contentImageView;
    replyLabel = postView_->replyLabel;
}

void BlueSkyTweetTableViewCell::configure(const BlueSkyData& post, PostPictures& pictures) {
    iconView->setImage(pictures.at(post.icon));
    userNameLabel->setText(post.userName);
    userNameLabel->setHidden(post.userName.isEmpty());
    screenNameLabel->setText(post.screenName);
    contentLabel->setAttributedText(post.text);
    replyCount->setText(post.replyCount);
    retweetCount->setText(post.retweetCount);
    favoriteCount->setText(post.favoriteCount);
    const ui::Image media = pictures.at(post.media);
    contentImageView->setImage(media);
    // A missing or unreadable file gives a null image, which hides the view.
    contentImageView->setHidden(media.isNull());
    if (const auto row = replyLabel->superview()) row->setHidden(post.replyLabel.isEmpty());
    replyLabel->setText(post.replyLabel);
    setNeedsLayout();
}

ui::Size BlueSkyTweetTableViewCell::sizeThatFits(ui::Size size) const { return postView_->sizeThatFits(size); }

void BlueSkyTweetTableViewCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    postView_->setFrame(contentView()->bounds());
}

}  // namespace velkaro
