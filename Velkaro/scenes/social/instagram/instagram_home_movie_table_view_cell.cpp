#include "Velkaro/scenes/social/instagram/instagram_home_movie_table_view_cell.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/video/video_player_view.h"

namespace velkaro {

void InstagramHomeMovieTableViewCell::setUp() {
    InstagramHomeTableViewCell::setUp();
    movieAreaView = ui::make<ui::View>();
    movieAreaView->setBackgroundColor(ui::Color::black());
    movieAreaView->setClipsToBounds(true);
    playerView = ui::make<AVPlayerView>();
    movieAreaView->addSubview(playerView);
    contentView()->insertSubviewAbove(movieAreaView, postImageView);
}

void InstagramHomeMovieTableViewCell::configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look) {
    InstagramHomeTableViewCell::configure(post, look);
    const auto& player = playerView->videoPlayer();
    if (asset_) player->pause();
    // A row reused for a post without a playable video stays still rather than replaying the old one.
    if (!post || !post->video) return;
    asset_ = post->video;
    playerView->loadCalibratedVideo(asset_);
    playerView->setShouldRepeat(true);
    player->play();
    const ui::Size size = playerView->naturalVideoSize();
    aspect_ = size.width > 0 ? size.height / size.width : aspect_;
    setNeedsLayout();
}

double InstagramHomeMovieTableViewCell::mediaHeight(double width) const { return width * aspect_; }

void InstagramHomeMovieTableViewCell::placeMedia(const ui::Rect& frame) const {
    movieAreaView->setFrame(frame);
    playerView->setFrame({0, 0, frame.size.width, frame.size.height});
}

}  // namespace velkaro
