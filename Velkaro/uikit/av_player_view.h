#pragma once

#include "Velkaro/uikit/player_layer_view.h"

#include <QUrl>

namespace velkaro {

// Plays a file or an asset inside a screen's own layout (full-screen video, image stack, call background,
// feed movies, short videos, live streams). Each load takes its placeholder from the video itself, on the
// calling thread.
class AVPlayerView : public PlayerLayerView {
public:
    using PlayerLayerView::PlayerLayerView;

    // The placeholder passes through the player's calibration filter.
    bool useFilter = false;
    // Gravity of the video.
    ui::VideoGravity aspectMode2 = ui::VideoGravity::ResizeAspectFill;

    // The size the video shows at (a portrait recording's turn applied); zero without a current video.
    ui::Size naturalVideoSize() const { return currentVideoSize(); }

    // Both wait paused at the start. A file or asset that cannot be played is not reported: no pictures
    // come, and a placeholder already shown stays.
    // The file as it is.
    void loadVideo(const QUrl& url);
    // The asset through the player's calibration, picture by picture, while it is on; none changes nothing.
    void loadCalibratedVideo(std::shared_ptr<const media::VideoAsset> asset);
    // Seeks to a time once the item loaded last is the player's and shows its first picture: a seek made
    // while the item is still coming is lost on the back end. At once when it is there already.
    void seekWhenLoaded(double seconds);

protected:
    void setUp() override;
    void observeReadyForDisplay() override;

private:
    void load(std::shared_ptr<const PlayerItem> item);
    void installPlayerItem(const std::shared_ptr<const PlayerItem>& previous);
    std::optional<QImage> placeholderFrame(const std::shared_ptr<const PlayerItem>& previous) const;
    void showVideoAsIs();
    bool isLoaded() const;

    std::optional<double> pendingSeek_;
};

}  // namespace velkaro
