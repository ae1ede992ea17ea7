#include "platform/ui/video/video_player_view.h"

#include "platform/ui/layers/layer.h"

#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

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

// The player goes before the sink it decodes into; both live on the main thread, so their
// signals reach the view there, and their connections go with them.
struct VideoPlayerView::Player {
    QVideoSink sink;
    QMediaPlayer player;
};

VideoPlayerView::VideoPlayerView() : VideoPlayerView(Rect()) {}

VideoPlayerView::VideoPlayerView(const Rect& frame) : View(frame) {
    layer()->setContentsGravity(contentsGravity(gravity_));
}

VideoPlayerView::~VideoPlayerView() = default;

void VideoPlayerView::loadVideo(const QUrl& url) {
    if (!player_) {
        player_ = std::make_unique<Player>();
        player_->player.setVideoOutput(&player_->sink);
        std::weak_ptr weak = std::static_pointer_cast<VideoPlayerView>(shared_from_this());
        QObject::connect(&player_->sink, &QVideoSink::videoFrameChanged, &player_->sink, [weak](const QVideoFrame& frame) {
            auto view = weak.lock();
            if (!view || !frame.isValid()) return;
            QImage picture = frame.toImage();
            if (frame.rotationAngle() != QVideoFrame::Rotation0)
                picture = picture.transformed(QTransform().rotate(static_cast<int>(frame.rotationAngle())));
            view->showFrame(std::move(picture));
        });
        QObject::connect(&player_->player, &QMediaPlayer::mediaStatusChanged, &player_->player,
                         [weak](QMediaPlayer::MediaStatus status) {
                             if (status != QMediaPlayer::EndOfMedia) return;
                             if (auto view = weak.lock()) view->reachedEnd();
                         });
    }
    url_ = url;
    framesShown_ = 0;
    layer()->setContents({});
    player_->player.setSource(url);
    player_->player.setPosition(0);
    player_->player.pause();
}

void VideoPlayerView::play() {
    if (player_) player_->player.play();
}

void VideoPlayerView::pause() {
    if (player_) player_->player.pause();
}

bool VideoPlayerView::isPlaying() const {
    return player_ && player_->player.playbackState() == QMediaPlayer::PlayingState;
}

void VideoPlayerView::setVideoGravity(VideoGravity gravity) {
    gravity_ = gravity;
    layer()->setContentsGravity(contentsGravity(gravity));
}

void VideoPlayerView::showFrame(QImage picture) {
    if (picture.isNull()) return;
    ++framesShown_;
    layer()->setContents(frameFilter_ ? frameFilter_(picture) : picture);
}

void VideoPlayerView::reachedEnd() {
    // The callback may replace itself or the video.
    if (auto callback = didEndCallback) callback();
}

}  // namespace ui
