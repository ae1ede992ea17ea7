#pragma once

#include "Velkaro/scenes/social/instagram/instagram_post_cell.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <memory>
#include <optional>

namespace velkaro {

// A feed row before the newest look: the author's picture and name (with the badge and location),
// the post's picture, the icons, the likes line, the linked caption, the comments line and the date.
class InstagramHomeTableViewCell : public InstagramPostCell {
public:
    using InstagramPostCell::InstagramPostCell;

    std::shared_ptr<ui::ImageView> profileImageView, postImageView;
    std::shared_ptr<ui::ImageView> likedThumbnailsView;
    // The arrow after the location.
    std::shared_ptr<ui::ImageView> locationDisclosureImageView;
    std::shared_ptr<ui::ImageView> likeImageView, commentImageView, shareImageView, bookmarkImageView;
    std::shared_ptr<ui::Label> nameLabel, locationLabel, likeCountLabel, commentCountLabel, dateLabel;
    std::shared_ptr<NantesLabel> captionView;

    void configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look) override;
    void updateLikes();
    void toggleLike();

    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;

protected:
    void setUp() override;
    // The media between the header and the icons: the picture at the full width, at its own aspect.
    virtual double mediaHeight(double width) const;
    virtual void placeMedia(const ui::Rect& frame) const { postImageView->setFrame(frame); }

private:
    double layoutFor(double width, bool apply) const;

    std::shared_ptr<InstagramPost> post_;
    std::optional<ScreenLook> look_;
};

}  // namespace velkaro
