#include "Velkaro/uikit/av_player_view2.h"

namespace velkaro {

void AVPlayerView2::loadVideoFile(std::shared_ptr<const VideoFileCache> file) {
    if (!file || !file->asset) return;
    videoFile_ = std::move(file);
    takeItem(std::make_shared<PlayerItem>(PlayerItem{videoFile_->asset, calibrationFilter()}));
    installPlayerItem();
    videoPlayer()->seek(0);
    videoPlayer()->pause();
}

bool AVPlayerView2::showPlaceholderOf(const VideoFileCache& file) {
    const auto& placeholder = useLastVideoImage ? file.lastImage : file.firstImage;
    if (ignoreVideoImage || !placeholder) return false;
    showPlaceholder(*placeholder);
    return true;
}

void AVPlayerView2::installPlayerItem() {
    const auto& item = playerItem();
    // Otherwise the image layer keeps what it shows until the first picture is ready.
    if (showPlaceholderOf(*videoFile_)) replacePlayer(item);
    replaceCurrentItem(item);
}

void AVPlayerView2::observeReadyForDisplay() {
    if (videoPlayer()->isReadyForDisplay()) clearPlaceholder();
    // Every change of readiness starts the video over while firstPlay stays set.
    if (firstPlay) {
        videoPlayer()->seek(0);
        videoPlayer()->play();
    }
}

}  // namespace velkaro
