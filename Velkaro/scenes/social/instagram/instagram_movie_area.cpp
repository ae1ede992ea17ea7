#include "Velkaro/scenes/social/instagram/instagram_movie_area.h"

#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/video/video_player_view.h"

namespace velkaro {

InstagramMovieArea::InstagramMovieArea()
    : movieAreaView(ui::make<ui::View>()), playerView(ui::make<AVPlayerView>()) {
    movieAreaView->setBackgroundColor(ui::Color::black());
    movieAreaView->setClipsToBounds(true);
    movieAreaView->addSubview(playerView);
    // A row shows its video's first picture until the player has it: the turn a row comes in never waits.
    playerView->videoPlayer()->setPlaybackHandover(media::PlaybackHandover::Queued);
}

void InstagramMovieArea::show(const std::shared_ptr<InstagramPost>& post) {
    if (asset_) pause();
    if (!post || !post->video) return;
    asset_ = post->video;
    if (asset_->isPlayable()) {
        const QSizeF shown = asset_->shownSize();
        if (shown.width() > 0) aspect_ = shown.height() / shown.width();
    }
    // Loading waits for the video's first picture: the row shows at once and its video follows on the next
    // turn, unless the row is filled again or goes first.
    load_.post(foundation::guard(playerView, [asset = asset_](AVPlayerView& shownIn) {
        shownIn.loadCalibratedVideo(asset);
        shownIn.setShouldRepeat(true);
        shownIn.videoPlayer()->play();
    }));
}

void InstagramMovieArea::pause() {
    load_.drop();
    playerView->videoPlayer()->pause();
}

void InstagramMovieArea::place(const ui::Rect& frame) const {
    movieAreaView->setFrame(frame);
    playerView->setFrame({0, 0, frame.size.width, frame.size.height});
}

}  // namespace velkaro
