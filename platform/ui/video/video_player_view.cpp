#include "platform/ui/video/video_player_view.h"

#include "platform/media/video_system.h"
#include "platform/ui/layers/layer.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

ContentsGravity contentsGravity(VideoGravity gravity) {
    switch (gravity) {
    case VideoGravity::ResizeAspect: return ContentsGravity::ResizeAspect;
    case VideoGravity::ResizeAspectFill: return ContentsGravity::ResizeAspectFill;
    case VideoGravity::Resize: return ContentsGravity::Resize;
    }
    return ContentsGravity::ResizeAspect;
}

}  // namespace

VideoPlayerView::VideoPlayerView() : VideoPlayerView(Rect()) {}

VideoPlayerView::VideoPlayerView(const Rect& frame) : View(frame) {
    layer()->setContentsGravity(contentsGravity(gravity_));
}

VideoPlayerView::~VideoPlayerView() = default;

media::VideoPlayback& VideoPlayerView::playback() {
    if (!playback_) {
        playback_ = media::VideoSystem::shared()->makePlayback();
        playback_->setVolume(volume_);
        std::weak_ptr weak = std::static_pointer_cast<VideoPlayerView>(shared_from_this());
        playback_->pictureHandler = [weak](const QImage& picture) {
            if (const auto view = weak.lock()) view->showPicture(picture);
        };
        playback_->endHandler = [weak] {
            if (const auto view = weak.lock()) view->reachedEnd();
        };
    }
    return *playback_;
}

void VideoPlayerView::loadVideo(const QUrl& url) {
    url_ = url;
    framesShown_ = 0;
    endReported_ = false;
    layer()->setContents({});
    playback().load(url);
    setReadyForDisplay(false);
}

void VideoPlayerView::play() {
    if (playback_) playback_->play();
}

void VideoPlayerView::pause() {
    if (playback_) playback_->pause();
}

bool VideoPlayerView::isPlaying() const { return playback_ && playback_->isPlaying(); }

void VideoPlayerView::seek(double seconds) {
    if (playback_) playback_->seek(std::isnan(seconds) ? 0 : seconds);
}

void VideoPlayerView::step(int count) {
    if (playback_) playback_->step(count);
}

double VideoPlayerView::currentTime() const { return playback_ ? playback_->currentTime() : 0; }

double VideoPlayerView::duration() const { return playback_ ? playback_->duration() : 0; }

void VideoPlayerView::setVolume(float volume) {
    volume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
    if (playback_) playback_->setVolume(volume_);
}

void VideoPlayerView::setVideoGravity(VideoGravity gravity) {
    gravity_ = gravity;
    layer()->setContentsGravity(contentsGravity(gravity));
}

void VideoPlayerView::showPicture(const QImage& picture) {
    if (picture.isNull()) return;
    ++framesShown_;
    endReported_ = false;
    layer()->setContents(colorMatrix_ ? colorMatrix_->apply(picture) : picture);
    setReadyForDisplay(true);
}

void VideoPlayerView::reachedEnd() {
    if (endReported_) return;
    endReported_ = true;
    if (loops_) {
        playback_->seek(0);
        playback_->play();
    }
    // The callback may replace itself or the video.
    if (auto callback = didEndCallback) callback();
}

void VideoPlayerView::setReadyForDisplay(bool ready) {
    if (readyForDisplay_ == ready) return;
    readyForDisplay_ = ready;
    if (auto callback = readyForDisplayCallback) callback();
}

}  // namespace ui
