/*
 * Shows a video as the zoomable content of a page, sizing its view to the page and tying playback
 * to the page's appearance. Layout and appearance both run the same fitting step, and appearing
 * then restarts the video.
 */
#include "Velkaro/scenes/media/images/paged_images_video_view_controller.h"

#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

void PagedImagesVideoViewController::setUp() {
    PagedImagesBaseViewController::setUp();
    playerView = ui::make<AVPlayerView2>();
}

void PagedImagesVideoViewController::setFile(std::shared_ptr<const VideoFileCache> video) {
    file = std::move(video);
    if (file) playerView->loadVideoFile(file);
}

void PagedImagesVideoViewController::playFromStart() {
    const auto& player = playerView->videoPlayer();
    player->seek(0);
    player->play();
}

void PagedImagesVideoViewController::viewDidLayoutSubviews() {
    PagedImagesBaseViewController::viewDidLayoutSubviews();
    fitVideo();
}

void PagedImagesVideoViewController::fitVideo() {
    // The page's own size: the pager places the page before the scroll view inside it is laid out.
    const ui::Size page = view()->bounds().size, video = playerView->videoSize();
    if (video.width > 0 && video.height > 0) {
        // A 1600 × 900 video on a 400 × 800 page takes min(0.89, 0.25, 1) = 0.25 and becomes 400 ×
        // 225. One of 200 × 100 is held at 1 and keeps its size. Without a known video size the
        // frame stays as it is, which also avoids dividing by zero.
        const double scale = std::min({page.height / video.height, page.width / video.width, 1.0});
        const ui::Point origin = playerView->frame().origin;
        playerView->setFrame({origin.x, origin.y, video.width * scale, video.height * scale});
    }
    // Must precede the centring, which works from the content size: 225 high on 800 gives a top
    // inset of 287.5.
    scrollView->setContentSize(playerView->frame().size);
    centerContent();
}

void PagedImagesVideoViewController::viewWillAppear(bool animated) {
    PagedImagesBaseViewController::viewWillAppear(animated);
    fitVideo();
    playFromStart();
}

void PagedImagesVideoViewController::viewDidDisappear(bool animated) {
    PagedImagesBaseViewController::viewDidDisappear(animated);
    playerView->videoPlayer()->pause();
}

}  // namespace velkaro
