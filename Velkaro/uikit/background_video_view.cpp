/*
 * Fills a view with one movie view and feeds it the videos it is given. playVideo adds the movie
 * view on the first accepted file, loads, then sets the scaling and passes the end of the video on
 * to didEndCallback without keeping this view alive.
 */
#include "Velkaro/uikit/background_video_view.h"

#include "Velkaro/uikit/view_constraints.h"

#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

#include <QFileInfo>

namespace velkaro {

BackgroundVideoView::BackgroundVideoView() : BackgroundVideoView(ui::Rect()) {}

BackgroundVideoView::BackgroundVideoView(const ui::Rect& frame)
    : ui::View(frame), avMovieView_(ui::make<AVPlayerView>()) {}

void BackgroundVideoView::playVideo(const QUrl& url) {
    // The suffix is what follows the last dot: clip.MOV passes as mov, clip.mov.txt is refused,
    // and nothing has changed by then.
    if (!videoExtensions.contains(QFileInfo(url.path()).suffix().toLower())) return;
    if (!avMovieView_->superview()) {
        addSubview(avMovieView_);
        pinEdgesToSuperview(avMovieView_);
    }
    if (usesRealtime) {
        avMovieView_->loadCalibratedVideo(media::VideoAsset::open(url));
    } else {
        avMovieView_->loadVideo(url);
    }
    avMovieView_->setHidden(false);
    avMovieView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    // Set after the load, which may have started a new player.
    avMovieView_->videoPlayer()->setVideoGravity(ui::VideoGravity::ResizeAspectFill);
    avMovieView_->didEndCallback = foundation::guard(std::static_pointer_cast<BackgroundVideoView>(shared_from_this()),
                                                     [](BackgroundVideoView& view) {
                                                         if (auto callback = view.didEndCallback) callback();
                                                     });
}

void BackgroundVideoView::setPlaying(bool playing) {
    isPlaying = playing;
    if (playing) {
        avMovieView_->videoPlayer()->play();
    } else {
        avMovieView_->videoPlayer()->pause();
    }
}

}  // namespace velkaro
