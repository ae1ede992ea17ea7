#pragma once

#include "platform/imaging/color_calibration.h"
#include "platform/media/video_system.h"
#include "platform/ui/views/view.h"

#include <QImage>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace foundation {
class Lifetime;
}

namespace ui {

enum class VideoGravity { ResizeAspect, ResizeAspectFill, Resize };

// Shows one video through a player of its own, made by the shared video system at the first load: every
// decoded picture becomes the layer's contents. Loading and decoding run off the main thread; pictures
// and the end arrive on it. A view taken out of its window lets its player (and the decoder behind it) go
// and keeps its last picture, where it stood and whether it played. Put back, it stands still: it loads
// the video again there when asked for a new picture or to play, or, if it played, on the next turn and
// plays on, unless a new video was loaded first (a reused row's owner loads its own).
class VideoPlayerView : public View {
public:
    VideoPlayerView();
    explicit VideoPlayerView(const Rect& frame);
    ~VideoPlayerView() override;

    // Replaces the video; the new one waits paused at its start. Nothing is reported when it fails:
    // it shows no pictures.
    void loadVideo(const QUrl& url);
    const QUrl& url() const { return url_; }
    // From the end, playing starts over.
    void play();
    // Stays where it is, also at the end.
    void pause();
    bool isPlaying() const;
    // To a time in seconds, clamped to the video, playing on if it played; the picture there shows.
    void seek(double seconds);
    // By count pictures, back for a negative count and never past the first or last, pausing there.
    void step(int count);
    double currentTime() const;
    // Seconds; 0 until known.
    double duration() const;
    // 0...1 (anything else clamped; NaN is silence); kept across loads.
    float volume() const { return volume_; }
    void setVolume(float volume);
    // At every end the video starts over and plays on; each pass is still reported.
    bool loops() const { return loops_; }
    void setLoops(bool loops) { loops_ = loops; }

    VideoGravity videoGravity() const { return gravity_; }
    void setVideoGravity(VideoGravity gravity);
    // Every picture passes through the matrix before it shows (colour calibration); none shows them as decoded.
    // The player runs it as it decodes, off the main thread.
    const std::optional<imaging::ColorMatrixFilter>& colorMatrix() const { return colorMatrix_; }
    void setColorMatrix(std::optional<imaging::ColorMatrixFilter> matrix);

    // Whether a picture of the current video shows: false from each load until its first picture.
    bool isReadyForDisplay() const { return readyForDisplay_; }
    // Called at every change of isReadyForDisplay.
    std::function<void()> readyForDisplayCallback;
    // Called once per pass when the video has played to its end (a looping one has started over by then).
    std::function<void()> didEndCallback;

    // How the players made from now on take what the view hands them; a render waits for each step.
    void setPlaybackHandover(media::PlaybackHandover handover) { handover_ = handover; }

    // Pictures shown since the last load.
    int framesShown() const { return framesShown_; }

protected:
    void didMoveToWindow() override;

private:
    // What a view out of its window keeps of the player it let go.
    struct Parked {
        double position = 0;
        double duration = 0;
        bool playing = false;
    };

    void park();
    void unpark();
    void unparkSoon();
    media::VideoPlayback& playback();
    void givePictureFilter();
    void showPicture(const QImage& picture);
    void reachedEnd();
    void setReadyForDisplay(bool ready);

    QUrl url_;
    VideoGravity gravity_ = VideoGravity::ResizeAspect;
    std::optional<imaging::ColorMatrixFilter> colorMatrix_;
    float volume_ = 1;
    media::PlaybackHandover handover_ = media::PlaybackHandover::Waited;
    bool loops_ = false;
    bool readyForDisplay_ = false;
    // A back end may tell of one end more than once: after a report, the next one waits for a picture.
    bool endReported_ = false;
    int framesShown_ = 0;
    std::unique_ptr<media::VideoPlayback> playback_;
    std::optional<Parked> parked_;
    // Ended to call off a return put off to the next turn.
    std::unique_ptr<foundation::Lifetime> unparking_;
};

}  // namespace ui
