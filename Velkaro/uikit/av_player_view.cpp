#include "Velkaro/uikit/av_player_view.h"

#include "platform/ui/layers/layer.h"

#include <utility>

namespace velkaro {

namespace {

// A picture of the previous video further than this from where it stands is not the one it shows.
constexpr double lastPictureTolerance = 0.1;

// How far a time lies outside the stretch a picture is shown for.
double distance(const media::VideoPicture& picture, double seconds) {
    if (seconds < picture.startTime) return picture.startTime - seconds;
    if (seconds > picture.endTime) return seconds - picture.endTime;
    return 0;
}

}  // namespace

void AVPlayerView::setUp() {
    PlayerLayerView::setUp();
    videoPlayer()->setVideoGravity(aspectMode2);
}

void AVPlayerView::loadVideo(const QUrl& url) { load(std::make_shared<PlayerItem>(PlayerItem{media::VideoAsset::open(url), {}})); }

void AVPlayerView::loadCalibratedVideo(std::shared_ptr<const media::VideoAsset> asset) {
    if (!asset) return;
    load(std::make_shared<PlayerItem>(PlayerItem{std::move(asset), calibrationFilter()}));
}

void AVPlayerView::load(std::shared_ptr<const PlayerItem> item) {
    pendingSeek_.reset();
    installPlayerItem(takeItem(std::move(item)));
    // While the previous item is still current, these act on it; the new one comes at its start, paused.
    videoPlayer()->seek(0);
    videoPlayer()->pause();
}

void AVPlayerView::installPlayerItem(const std::shared_ptr<const PlayerItem>& previous) {
    const auto& item = playerItem();
    if (ignoreVideoImage) {
        clearPlaceholder();
        showVideoAsIs();
        replaceCurrentItemSoon(item);
        return;
    }
    const auto frame = placeholderFrame(previous);
    // Without a picture the placeholder and the player stay as they are until the item comes.
    if (!frame) {
        replaceCurrentItemSoon(item);
        return;
    }
    const auto filter = useFilter ? calibrationFilter() : std::nullopt;
    showPlaceholder(filter ? filter->apply(*frame) : *frame);
    replacePlayer(item);
}

std::optional<QImage> AVPlayerView::placeholderFrame(const std::shared_ptr<const PlayerItem>& previous) const {
    if (useLastVideoImage && previous) {
        // An item that never became current stands at its start.
        const double time = previous == currentItem() ? videoPlayer()->currentTime() : 0;
        const auto picture = previous->asset->pictureAt(time);
        if (picture && distance(*picture, time) <= lastPictureTolerance + 1e-9) return picture->image;
    }
    return playerItem()->asset->frameAt(0);
}

void AVPlayerView::showVideoAsIs() {
    videoPlayer()->setVideoGravity(aspectMode2);
    videoPlayer()->layer()->removeAllAnimations();
}

void AVPlayerView::seekWhenLoaded(double seconds) {
    pendingSeek_.reset();
    if (!playerItem() || isLoaded()) {
        videoPlayer()->seek(seconds);
        return;
    }
    pendingSeek_ = seconds;
}

bool AVPlayerView::isLoaded() const { return currentItem() == playerItem() && videoPlayer()->isReadyForDisplay(); }

void AVPlayerView::observeReadyForDisplay() {
    if (!videoPlayer()->isReadyForDisplay()) return;
    clearPlaceholder();
    showVideoAsIs();
    if (pendingSeek_ && isLoaded()) videoPlayer()->seek(*std::exchange(pendingSeek_, std::nullopt));
    // Only a ready video starts: a load makes the player not ready before it pauses, and starting then
    // would leave the video paused.
    if (firstPlay) {
        firstPlay = false;
        videoPlayer()->play();
    }
}

}  // namespace velkaro
