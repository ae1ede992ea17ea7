#pragma once

#include "Velkaro/model/video_file_cache.h"
#include "Velkaro/scenes/media/images/paged_images_page.h"
#include "Velkaro/uikit/av_player_view2.h"

#include <memory>

namespace velkaro {

// A video page: the video fitted to the page but never enlarged past its own size, played from its
// start whenever the page comes into view and paused once it has gone.
class PagedImagesVideoViewController : public PagedImagesBaseViewController {
public:
    std::shared_ptr<AVPlayerView2> playerView;
    std::shared_ptr<const VideoFileCache> file;

    // Loads the video, waiting paused at its start on its stored first picture.
    void setFile(std::shared_ptr<const VideoFileCache> video);
    void playFromStart();

    std::shared_ptr<ui::View> contentView() const override { return playerView; }
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

protected:
    void setUp() override;

private:
    void fitVideo();
};

}  // namespace velkaro
