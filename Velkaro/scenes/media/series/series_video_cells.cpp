#include "Velkaro/scenes/media/series/series_video_cells.h"

#include "Velkaro/scenes/media/images/pinch_zoom.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

void SeriesVideoCell::setUp() {
    SwipeRowCell::setUp();
    zoomScrollView = ui::make<ui::ScrollView>();
    zoomScrollView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    zoomScrollView->setMinimumZoomScale(1.0);
    zoomScrollView->setShowsHorizontalScrollIndicator(false);
    zoomScrollView->setShowsVerticalScrollIndicator(false);
    setCanZoom(false);
    addSubview(zoomScrollView);
    pinEdgesToSuperview(zoomScrollView);
    fullVideoView = ui::make<AVPlayerView2>();
    fullVideoView->setShouldRepeat(true);
    zoomScrollView->addSubview(fullVideoView);
    zoomScrollView->setDelegate(std::static_pointer_cast<SeriesVideoCell>(shared_from_this()));
    addPinchZoom(zoomScrollView);
    setBackgroundColor(ui::Color(1, 1, 0));
}

void SeriesVideoCell::setCanZoom(bool canZoom) {
    canZoom_ = canZoom;
    zoomScrollView->setMaximumZoomScale(canZoom ? maximumZoomScale : 1.0);
}

void SeriesVideoCell::layoutSubviews() {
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
    const double dx = std::max((bounds.width - content.width) * 0.5, 0.0);
    const double dy = std::max((bounds.height - content.height) * 0.5, 0.0);
    fullVideoView->setCenter({content.width * 0.5 + dx, content.height * 0.5 + dy});
}

void SeriesVideoItemCell::setUp() {
    ui::CollectionViewCell::setUp();
    fullVideoView = ui::make<AVPlayerView2>();
    addSubview(fullVideoView);
    pinEdgesToSuperview(fullVideoView);
    setBackgroundColor(ui::Color(1, 1, 0));
}

}  // namespace velkaro
