/*
 * Wraps one SocialPostView in a table row. setUp builds that view and keeps direct pointers to its
 * parts, configure writes a post into them, and sizing and layout are passed on to the view. The
 * row can be filled again with another post, because configure overwrites each part it uses.
 */
#include "Velkaro/scenes/social/twitter/twitter_tweet_table_view_cell.h"

#include "platform/ui/layers/make.h"

namespace velkaro {

void TwitterTweetTableViewCell::setUp() {
    ui::TableViewCell::setUp();
    setSeparatorLeftInset(0);
    postView_ = ui::make<SocialPostView>();
    contentView()->addSubview(postView_);
    iconView = postView_->iconView;
    userNameLabel = postView_->userNameLabel;
    screenNameLabel = postView_->screenNameLabel;
    replyCount = postView_->replyCount;
    retweetCount = postView_->retweetCount;
    favoriteCount = postView_->favoriteCount;
    contentLabel = postView_->contentLabel;
    // The picture starts hidden here; the image row's setUp shows it again after calling this one.
    postView_->replyLabelRow->setHidden(true);
    postView_->contentImageView->setHidden(true);
}

void TwitterTweetTableViewCell::configure(const TwitterData& post, PostPictures& pictures) {
    // An image carried by the post itself wins; the icon is looked up in pictures when there is
    // none.
    iconView->setImage(post.iconImage ? *post.iconImage : pictures.at(post.icon));
    userNameLabel->setText(post.userName);
    screenNameLabel->setText(post.screenName);
    contentLabel->setAttributedText(post.text);
    replyCount->setText(post.replyCount);
    retweetCount->setText(post.retweetCount);
    favoriteCount->setText(post.favoriteCount);
    setNeedsLayout();
}

ui::Size TwitterTweetTableViewCell::sizeThatFits(ui::Size size) const { return postView_->sizeThatFits(size); }

void TwitterTweetTableViewCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    postView_->setFrame(contentView()->bounds());
}

}  // namespace velkaro
