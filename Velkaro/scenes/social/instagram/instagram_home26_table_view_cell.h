#pragma once

#include "Velkaro/scenes/social/instagram/instagram_feed_look.h"
#include "Velkaro/scenes/social/instagram/instagram_post_cell.h"

#include <memory>
#include <optional>

namespace velkaro {

// A feed row of the newest look: the author's round picture with the name alone or above the location
// and its arrow, the media, the heart, comment and send icons each with its count and the bookmark, the
// linked caption after the name, and the date. A tap on the heart likes or unlikes the post.
class InstagramHome26TableViewCell : public InstagramPostCell {
public:
    using InstagramPostCell::InstagramPostCell;

    std::shared_ptr<ui::ImageView> profileImageView, locationDisclosureImageView, likedThumbnailsView;
    std::shared_ptr<ui::ImageView> likeImageView, commentImageView, shareImageView, bookmarkImageView;
    std::shared_ptr<ui::View> locationRootView;
    std::shared_ptr<ui::Label> nameLabel, nameForLocationLabel, locationLabel, likeCountLabel, commentCountLabel, messageCountLabel,
        dateLabel;
    std::shared_ptr<NantesLabel> captionView;

    void configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look) override;
    void updateLikeState();
    void toggleLike();

    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;

protected:
    void setUp() override;
    // The media between the header and the icons; none in a row of its own.
    virtual double mediaHeight(double) const { return 0; }
    virtual void placeMedia(const ui::Rect&) const {}

private:
    double layoutFor(double width, bool apply) const;

    std::shared_ptr<InstagramPost> post_;
    InstagramPostCellLook look_ = InstagramPostCellLook::forNewestLook(true);
    // The screen's look of the last configure, for the heart a tap changes later.
    std::optional<ScreenLook> screenLook_;
};

}  // namespace velkaro
