#pragma once

#include "Velkaro/uikit/av_player_view.h"
#include "platform/ui/views/view.h"

#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

namespace velkaro {

// The looping video behind a call screen. The owner plays and pauses it with setPlaying, or through
// avMovieView's player keeping isPlaying in step.
class BackgroundVideoView : public ui::View {
public:
    // Extensions compared in lower case.
    static inline const QStringList videoExtensions{QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("mov")};

    BackgroundVideoView();
    explicit BackgroundVideoView(const ui::Rect& frame);

    bool isPlaying = false;
    // Load through the calibrated loader. Colour calibration here multiplies the whole display at
    // the root screen, so pictures reach the view unchanged either way.
    bool usesRealtime = false;
    // Called when the video reaches its end.
    std::function<void()> didEndCallback;

    const std::shared_ptr<AVPlayerView>& avMovieView() const { return avMovieView_; }

    // Loads a MP4, M4V or MOV video (any case), paused at its start, into the movie view, which is
    // added and pinned to every edge on first use; any other file changes nothing.
    void playVideo(const QUrl& url);
    // Plays or pauses the loaded video, and isPlaying says which.
    void setPlaying(bool playing);

private:
    std::shared_ptr<AVPlayerView> avMovieView_;
};

}  // namespace velkaro
