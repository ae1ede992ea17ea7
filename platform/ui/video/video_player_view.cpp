/*
 * Puts decoded pictures into the view's layer and trades the player for a small record while the
 * view is out of its window. Either playback_ or parked_ is set, never both, and before the first
 * load neither is. playback() makes the player on demand and gives it the volume, the handlers and
 * the colour filter; park() turns it into a record, and unpark() loads url_ again and restores
 * position and play state from that record.
 */
#include "platform/ui/video/video_player_view.h"

#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/media/video_system.h"
#include "platform/ui/layers/layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
        // handover_ is read only here, so a change to it waits for the next player.
        playback_ = media::VideoSystem::shared()->makePlayback(handover_);
        playback_->setVolume(volume_);
        // shared_from_this() needs a shared_ptr that already owns the view, so no constructor may
        // come here. The weak pointer keeps the player from holding the view that owns it, and a
        // late call finds no view and does nothing.
        std::weak_ptr weak = std::static_pointer_cast<VideoPlayerView>(shared_from_this());
        playback_->pictureHandler = [weak](const QImage& picture) {
            if (const auto view = weak.lock()) view->showPicture(picture);
        };
        playback_->endHandler = [weak] {
            if (const auto view = weak.lock()) view->reachedEnd();
        };
        givePictureFilter();
    }
    return *playback_;
}

void VideoPlayerView::setColorMatrix(std::optional<imaging::ColorMatrixFilter> matrix) {
    colorMatrix_ = std::move(matrix);
    if (playback_) givePictureFilter();
}

void VideoPlayerView::givePictureFilter() {
    if (!colorMatrix_) {
        playback_->setPictureFilter(nullptr);
        return;
    }
    // The filter holds its own copy of the matrix, so a later setColorMatrix() cannot alter it
    // while a picture is being decoded.
    playback_->setPictureFilter(std::make_shared<const media::PictureFilter>([matrix = *colorMatrix_](const QImage& picture) {
        return matrix.apply(picture);
    }));
}

void VideoPlayerView::didMoveToWindow() {
    View::didMoveToWindow();
    if (!window()) park();
    else if (parked_ && parked_->playing) unparkSoon();
}

void VideoPlayerView::park() {
    // A view taken out again before its put-off return has run stays parked with the same record.
    unparking_.reset();
    if (!playback_ || parked_) return;
    parked_ = Parked{playback_->currentTime(), playback_->duration(), playback_->isPlaying()};
    playback_.reset();
}

// Put off, so that an owner filling a reused row in the same turn replaces the video before it loads.
void VideoPlayerView::unparkSoon() {
    unparking_ = std::make_unique<foundation::Lifetime>();
    foundation::DispatchQueue::main().async(foundation::bound(unparking_->token(), [this] { unpark(); }));
}

void VideoPlayerView::unpark() {
    unparking_.reset();
    // The record is taken out first, so that isPlaying() and currentTime() read the player from
    // here on. Without a record nothing happens, which lets seek() and step() call this at any
    // time.
    const auto parked = std::exchange(parked_, std::nullopt);
    if (!parked) return;
    auto& player = playback();
    player.load(url_);
    // A seek to the start would only ask for the picture the load brings anyway.
    if (parked->position > 0) player.seek(parked->position);
    if (parked->playing) player.play();
}

void VideoPlayerView::loadVideo(const QUrl& url) {
    // A return still pending, or an old record, would load once more and seek the new video to the
    // old position.
    unparking_.reset();
    parked_.reset();
    url_ = url;
    framesShown_ = 0;
    endReported_ = false;
    layer()->setContents({});
    playback().load(url);
    // This comes last because it may run the owner's callback, which then finds the new load under
    // way and may start another.
    setReadyForDisplay(false);
}

void VideoPlayerView::play() {
    if (parked_) {
        // From the end it starts over, as a live player would.
        if (parked_->duration > 0 && parked_->position >= parked_->duration) parked_->position = 0;
        parked_->playing = true;
        // Without a window only the wish is noted; didMoveToWindow() acts on it later.
        if (window()) unpark();
    } else if (playback_) {
        playback_->play();
    }
}

void VideoPlayerView::pause() {
    if (parked_) parked_->playing = false;
    else if (playback_) playback_->pause();
}

bool VideoPlayerView::isPlaying() const { return parked_ ? parked_->playing : playback_ && playback_->isPlaying(); }

// A seek or a step shows a new picture, which only a decoder can give: the player comes back for it.
void VideoPlayerView::seek(double seconds) {
    unpark();
    if (playback_) playback_->seek(std::isnan(seconds) ? 0 : seconds);
}

void VideoPlayerView::step(int count) {
    // A step counts from where the player stands, so the parked position has to be back first.
    unpark();
    if (playback_) playback_->step(count);
}

double VideoPlayerView::currentTime() const {
    if (parked_) return parked_->position;
    return playback_ ? playback_->currentTime() : 0;
}

double VideoPlayerView::duration() const {
    if (parked_) return parked_->duration;
    return playback_ ? playback_->duration() : 0;
}

void VideoPlayerView::setVolume(float volume) {
    // std::clamp would pass NaN on. The value is also kept in volume_, from which playback() sets
    // up a later player.
    volume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
    if (playback_) playback_->setVolume(volume_);
}

void VideoPlayerView::setVideoGravity(VideoGravity gravity) {
    gravity_ = gravity;
    layer()->setContentsGravity(contentsGravity(gravity));
}

void VideoPlayerView::showPicture(const QImage& picture) {
    // A null picture would empty the layer and still count as ready.
    if (picture.isNull()) return;
    ++framesShown_;
    endReported_ = false;
    layer()->setContents(picture);
    setReadyForDisplay(true);
}

void VideoPlayerView::reachedEnd() {
    if (endReported_) return;
    // Set before the restart and the callback, so a repeated notice that comes during either is
    // dropped.
    endReported_ = true;
    if (loops_) {
        // Starting over before the callback means isPlaying() can already be true when the owner
        // hears of the end.
        playback_->seek(0);
        playback_->play();
    }
    // The callback may replace itself or the video.
    if (auto callback = didEndCallback) callback();
}

void VideoPlayerView::setReadyForDisplay(bool ready) {
    // A second load before any picture changes nothing and so makes no call.
    if (readyForDisplay_ == ready) return;
    readyForDisplay_ = ready;
    if (auto callback = readyForDisplayCallback) callback();
}

}  // namespace ui
