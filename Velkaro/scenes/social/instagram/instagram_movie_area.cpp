#include "Velkaro/scenes/social/instagram/instagram_movie_area.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/video/video_player_view.h"

namespace velkaro {

InstagramMovieArea::InstagramMovieArea() : movieAreaView(ui::make<ui::View>()), playerView(ui::make<AVPlayerView>()) {
    movieAreaView->setBackgroundColor(ui::Color::black());
    movieAreaView->setClipsToBounds(true);
    movieAreaView->addSubview(playerView);
}

void InstagramMovieArea::show(const std::shared_ptr<InstagramPost>& post) {
    const auto& player = playerView->videoPlayer();
    if (asset_) player->pause();
    if (!post || !post->video) return;
    asset_ = post->video;
    playerView->loadCalibratedVideo(asset_);
    playerView->setShouldRepeat(true);
    player->play();
    const ui::Size size = playerView->naturalVideoSize();
    aspect_ = size.width > 0 ? size.height / size.width : aspect_;
}

void InstagramMovieArea::pause() const { playerView->videoPlayer()->pause(); }

void InstagramMovieArea::place(const ui::Rect& frame) const {
    movieAreaView->setFrame(frame);
    playerView->setFrame({0, 0, frame.size.width, frame.size.height});
}

}  // namespace velkaro
