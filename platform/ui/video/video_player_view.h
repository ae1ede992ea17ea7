#pragma once

#include "platform/ui/views/view.h"

#include <QImage>
#include <QUrl>

#include <functional>
#include <memory>

namespace ui {

enum class VideoGravity { ResizeAspect, ResizeAspectFill, Resize };

// Shows one video through a media player of its own: every decoded picture becomes the layer's
// contents. Loading and decoding run off the main thread; pictures and the end arrive on it.
class VideoPlayerView : public View {
public:
    VideoPlayerView();
    explicit VideoPlayerView(const Rect& frame);
    ~VideoPlayerView() override;

    // Replaces the video; the new one waits paused at its start. Nothing is reported when it fails:
    // it shows no pictures.
    void loadVideo(const QUrl& url);
    const QUrl& url() const { return url_; }
    void play();
    void pause();
    bool isPlaying() const;

    VideoGravity videoGravity() const { return gravity_; }
    void setVideoGravity(VideoGravity gravity);
    // Every picture passes through the filter before it shows (colour calibration); none shows them as decoded.
    void setFrameFilter(std::function<QImage(const QImage&)> filter) { frameFilter_ = std::move(filter); }

    // Called, once per time through, when the video has played to its end.
    std::function<void()> didEndCallback;

    // Pictures shown since the last load.
    int framesShown() const { return framesShown_; }

private:
    struct Player;
    void showFrame(QImage picture);
    void reachedEnd();

    QUrl url_;
    VideoGravity gravity_ = VideoGravity::ResizeAspect;
    std::function<QImage(const QImage&)> frameFilter_;
    int framesShown_ = 0;
    std::unique_ptr<Player> player_;
};

}  // namespace ui
