#pragma once

#include "Velkaro/uikit/kit_look.h"
#include "platform/imaging/color_calibration.h"
#include "platform/media/video_asset.h"
#include "platform/ui/video/video_player_view.h"
#include "platform/ui/views/view.h"

#include <QImage>

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Layer;
}

namespace velkaro {

// One load of a video: the asset and the calibration its pictures pass through while it plays.
struct PlayerItem {
    std::shared_ptr<const media::VideoAsset> asset;
    std::optional<imaging::ColorMatrixFilter> calibration;
};

// What both player-layer video views share: a player showing the video under an image layer that holds a
// still placeholder until the video's first picture is ready, an optional loop, and a report of every end.
// The views never decide when to play: the owner plays and pauses videoPlayer(), or sets firstPlay.
class PlayerLayerView : public ui::View {
public:
    using View::View;

    // The player and the layer it shows the video in, in one: play, pause, seek, step, volume, gravity.
    // Owners set its volume after a load: a load that shows a placeholder starts a new player, at full volume.
    const std::shared_ptr<ui::VideoPlayerView>& videoPlayer() const { return player_; }
    // Above the video.
    const std::shared_ptr<ui::Layer>& imageLayer() const { return imageLayer_; }

    // At the next load the placeholder is the picture the previous video stands at, not the new one's first.
    bool useLastVideoImage = false;
    // At the next load no placeholder is shown.
    bool ignoreVideoImage = false;
    // Playback starts when the first picture is ready to be shown.
    bool firstPlay = false;
    // Gravity of the placeholder.
    ui::ContentsGravity aspectMode1 = ui::ContentsGravity::ResizeAspectFill;
    // At the end playback goes back to the start and plays on.
    bool shouldRepeat() const { return player_->loops(); }
    void setShouldRepeat(bool repeat) { player_->setLoops(repeat); }
    // Runs at every end of playback, each pass of a repeating video too. Owners capture themselves weakly.
    std::function<void()> didEndCallback;
    // The calibration loads pass their pictures through; none unless the owner gives one.
    KitCalibration calibration;

    // The item loaded last; none before the first load.
    const std::shared_ptr<const PlayerItem>& playerItem() const { return playerItem_; }

protected:
    void setUp() override;
    void layoutSubviews() override;

    // Called at every change of the player's readiness to show the video.
    virtual void observeReadyForDisplay() = 0;

    // The size the current item's video shows at, its turn applied; zero without an item or a video track.
    ui::Size currentVideoSize() const;
    // The calibration filter while calibration is on.
    std::optional<imaging::ColorMatrixFilter> calibrationFilter() const;
    // Stores the item as the one loaded last and gives back the one before it.
    std::shared_ptr<const PlayerItem> takeItem(std::shared_ptr<const PlayerItem> item);
    const std::shared_ptr<const PlayerItem>& currentItem() const { return currentItem_; }
    void showPlaceholder(const QImage& image);
    void clearPlaceholder();
    // A new player on the item, with the defaults of a new player.
    void replacePlayer(const std::shared_ptr<const PlayerItem>& item);
    // Makes the item the player's current one, unless it already is.
    void replaceCurrentItem(const std::shared_ptr<const PlayerItem>& item);
    // The same a moment later, unless another load came first.
    void replaceCurrentItemSoon(const std::shared_ptr<const PlayerItem>& item);

private:
    void playerDidReachEnd();

    std::shared_ptr<ui::VideoPlayerView> player_;
    std::shared_ptr<ui::Layer> imageLayer_;
    std::shared_ptr<const PlayerItem> playerItem_;
    std::shared_ptr<const PlayerItem> currentItem_;
};

}  // namespace velkaro
