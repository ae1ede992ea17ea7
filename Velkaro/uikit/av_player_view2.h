#pragma once

#include "Velkaro/model/video_file_cache.h"
#include "Velkaro/uikit/player_layer_view.h"

namespace velkaro {

// Plays a prepared video in lists and pages, where loads come often (the video page of the paged images, the
// cells of the scrolling video series): its placeholders are the first and last pictures that preparation
// stored, so a load decodes nothing. The video keeps the platform's gravity, aspect fit.
class AVPlayerView2 : public PlayerLayerView {
public:
    using PlayerLayerView::PlayerLayerView;

    // The video loaded last.
    const std::shared_ptr<const VideoFileCache>& videoFile() const { return videoFile_; }

    // The size the video shows at (a portrait recording's turn applied); zero without a current video.
    ui::Size videoSize() const { return currentVideoSize(); }

    // Plays the file's asset through the player's calibration while it is on, waiting paused at the start.
    // Without a file or an asset nothing changes.
    void loadVideoFile(std::shared_ptr<const VideoFileCache> file);
    // Shows the stored picture a load of the file starts under, at once, for an owner that loads a moment
    // later; whether there was one to show.
    bool showPlaceholderOf(const VideoFileCache& file);

protected:
    void observeReadyForDisplay() override;

private:
    void installPlayerItem();

    std::shared_ptr<const VideoFileCache> videoFile_;
};

}  // namespace velkaro
