#pragma once

#include "Velkaro/scenes/social/instagram/instagram_home26_table_view_cell.h"

namespace velkaro {

// A picture post of the newest look: the picture at the full width and its own aspect, which a pinch
// lifts over the whole screen while the feed still scrolls.
class InstagramHome26ImageTableViewCell : public InstagramHome26TableViewCell {
public:
    using InstagramHome26TableViewCell::InstagramHome26TableViewCell;

    std::shared_ptr<ui::ImageView> postImageView;

    void configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look) override;

protected:
    void setUp() override;
    double mediaHeight(double width) const override { return width * imageAspect_; }
    void placeMedia(const ui::Rect& frame) const override { postImageView->setFrame(frame); }

private:
    // The shown picture's height over its width; a post without a picture keeps the last one's.
    double imageAspect_ = 0;
};

}  // namespace velkaro
