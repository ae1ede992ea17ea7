/*
 * Shows videos in list rows and strip pages without making a set-up or a scroll wait for the
 * player. A load shows the stored first picture at once and posts the rest for the next turn; play
 * and pause requests arriving before then are only remembered in a flag that the posted work
 * reads. The list row also puts its video in a scroll view for zooming, sized by hand in layout,
 * while the strip page pins its video with constraints.
 */
#include "Velkaro/scenes/media/series/series_video_cells.h"

#include "Velkaro/scenes/media/images/pinch_zoom.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/video/video_player_view.h"

#include <algorithm>

namespace velkaro {

void SeriesDeferredVideo::load(const std::shared_ptr<AVPlayerView2>& view, std::shared_ptr<const VideoFileCache> video) {
    // The stored first picture shows with the row; only the player waits.
    if (video && video->asset) view->showPlaceholderOf(*video);
    // As a source set at once would, the new video waits paused until the cell is shown.
    playing_ = false;
    // The captured this is the owner of load_, whose pending work ends with it, and the guard
    // covers the view. The flag is read when the work runs, not when it is posted, so a play
    // followed by a pause in between leaves the video paused.
    load_.post(foundation::guard(view, [this, video = std::move(video)](AVPlayerView2& target) {
        target.loadVideoFile(video);
        if (!playing_) return;
        target.videoPlayer()->seek(0);
        target.videoPlayer()->play();
    }));
}

void SeriesDeferredVideo::playFromStart(AVPlayerView2& view) {
    playing_ = true;
    // The earlier video would play for a turn.
    if (load_.isPending()) return;
    view.videoPlayer()->seek(0);
    view.videoPlayer()->play();
}

void SeriesDeferredVideo::pause(AVPlayerView2& view) {
    // Clearing the flag stops a pending load from starting to play; the call below stops what the
    // player has now.
    playing_ = false;
    view.videoPlayer()->pause();
}

void SeriesVideoCell::setUp() {
    SwipeRowCell::setUp();
    zoomScrollView = ui::make<ui::ScrollView>();
    zoomScrollView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    zoomScrollView->setMinimumZoomScale(1.0);
    zoomScrollView->setShowsHorizontalScrollIndicator(false);
    zoomScrollView->setShowsVerticalScrollIndicator(false);
    // Sets the maximum to 1, the same as the minimum, so a pinch has no range until zooming is
    // allowed.
    setCanZoom(false);
    addSubview(zoomScrollView);
    pinEdgesToSuperview(zoomScrollView);
    fullVideoView = ui::make<AVPlayerView2>();
    fullVideoView->setShouldRepeat(true);
    zoomScrollView->addSubview(fullVideoView);
    // shared_from_this needs a shared pointer that already owns the cell, so this belongs in setUp
    // and could not be done in a constructor.
    zoomScrollView->setDelegate(std::static_pointer_cast<SeriesVideoCell>(shared_from_this()));
    addPinchZoom(zoomScrollView);
    setBackgroundColor(ui::Color(1, 1, 0));
}

void SeriesVideoCell::setCanZoom(bool canZoom) {
    canZoom_ = canZoom;
    zoomScrollView->setMaximumZoomScale(canZoom ? maximumZoomScale : 1.0);
}

void SeriesVideoCell::layoutSubviews() {
    // The base class lays out in any case. While zoomed, the rest is skipped, as it would set the
    // content back to the row's size under an enlarged video.
    SwipeRowCell::layoutSubviews();
    // At zoom 1 the video fills the row exactly.
    if (zoomScrollView->zoomScale() != 1.0) return;
    const ui::Size size = zoomScrollView->bounds().size;
    fullVideoView->setBounds({{0, 0}, size});
    fullVideoView->setCenter({size.width / 2, size.height / 2});
    zoomScrollView->setContentSize(size);
}

void SeriesVideoCell::centerVideo() {
    const ui::Size bounds = zoomScrollView->bounds().size, content = zoomScrollView->contentSize();
    // In a row 320 wide, content 280 wide gets a margin of 20 and its centre at 160, the middle of
    // the row. Content 640 wide gets no margin and its centre at 320, the middle of the content,
    // so all of it can be scrolled to.
    const double dx = std::max((bounds.width - content.width) * 0.5, 0.0);
    const double dy = std::max((bounds.height - content.height) * 0.5, 0.0);
    fullVideoView->setCenter({content.width * 0.5 + dx, content.height * 0.5 + dy});
}

void SeriesVideoItemCell::setUp() {
    ui::CollectionViewCell::setUp();
    fullVideoView = ui::make<AVPlayerView2>();
    addSubview(fullVideoView);
    // No scroll view lies between, so the video follows the page's size without a layout method of
    // its own.
    pinEdgesToSuperview(fullVideoView);
    setBackgroundColor(ui::Color(1, 1, 0));
}

}  // namespace velkaro
