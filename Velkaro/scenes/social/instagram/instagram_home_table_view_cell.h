#pragma once

#include "Velkaro/cues/instagram_cue.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/uikit/nantes_label.h"
#include "platform/media/video_asset.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <memory>
#include <optional>

namespace velkaro {

// One post of a feed run: the record shared by the screen and its rows, so a like shows wherever the
// post is drawn, and starts afresh with the next run.
struct InstagramPost {
    InstagramData data;
    bool isLiked = false;
    double extraSize = 0;
    // The post's video, opened with the run; none for a picture.
    std::shared_ptr<const media::VideoAsset> video{};
};

// A feed row before the newest look: the author's picture and name (with the badge and location),
// the post's picture, the icons, the likes line, the linked caption, the comments line and the date.
class InstagramHomeTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;

    std::shared_ptr<ui::ImageView> profileImageView, postImageView;
    std::shared_ptr<ui::ImageView> likedThumbnailsView;
    std::shared_ptr<ui::ImageView> likeImageView, commentImageView, shareImageView, bookmarkImageView;
    std::shared_ptr<ui::Label> nameLabel, locationLabel, likeCountLabel, commentCountLabel, dateLabel;
    std::shared_ptr<NantesLabel> captionView;
    bool isV2 = true;

    virtual ~InstagramHomeTableViewCell() = default;
    virtual void configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look);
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
