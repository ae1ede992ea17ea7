#pragma once

#include "Velkaro/cues/instagram_cue.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/uikit/nantes_label.h"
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
};

// A feed row before the newest look: the author's picture and name (with the badge and location),
// the post's picture, the icons, the likes line, the linked caption, the comments line and the date.
class InstagramHomeTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;

    std::shared_ptr<ui::ImageView> profileImageView, postImageView;
    std::shared_ptr<ui::ImageView> likeImageView, commentImageView, shareImageView, bookmarkImageView;
    std::shared_ptr<ui::Label> nameLabel, locationLabel, likeCountLabel, commentCountLabel, dateLabel;
    std::shared_ptr<NantesLabel> captionView;
    bool isV2 = true;

    void configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look);
    void updateLikes();
    void toggleLike();

    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    double layoutFor(double width, bool apply) const;

    std::shared_ptr<InstagramPost> post_;
    std::optional<ScreenLook> look_;
};

}  // namespace velkaro
