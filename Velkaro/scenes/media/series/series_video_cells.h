#pragma once

#include "Velkaro/scenes/kit/next_turn_work.h"
#include "Velkaro/scenes/media/series/swipe_row_cell.h"
#include "Velkaro/uikit/av_player_view2.h"
#include "platform/ui/scrolling/collection_view_cell.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <memory>

namespace velkaro {

// A cell's video, set into its view on the next turn under its stored first picture, shown at once: setting a
// player's source waits on the media pipeline, and a set-up or scroll must not. It waits paused; played while the load is pending, it starts from the
// beginning once loaded. A load overtaken by another, or by the cell going, never runs.
class SeriesDeferredVideo {
public:
    void load(const std::shared_ptr<AVPlayerView2>& view, std::shared_ptr<const VideoFileCache> video);
    void playFromStart(AVPlayerView2& view);
    void pause(AVPlayerView2& view);
    bool isLoading() const { return load_.isPending(); }

private:
    NextTurnWork load_;
    bool playing_ = false;
};

// A list row that is one video filling the row, which two fingers zoom up to three times when allowed;
// smaller than the row, it stays in the middle.
class SeriesVideoCell : public SwipeRowCell, public ui::ScrollViewDelegate {
public:
    static constexpr double maximumZoomScale = 3.0;

    using SwipeRowCell::SwipeRowCell;
    std::shared_ptr<ui::ScrollView> zoomScrollView;
    std::shared_ptr<AVPlayerView2> fullVideoView;
    SeriesDeferredVideo video;

    void setCanZoom(bool canZoom);
    bool canZoom() const { return canZoom_; }
    void resetZoom() { zoomScrollView->setZoomScale(1.0); }
    void centerVideo();

    std::shared_ptr<ui::View> viewForZooming(ui::ScrollView&) override { return fullVideoView; }
    void scrollViewDidZoom(ui::ScrollView&) override { centerVideo(); }
    void setSeparatorHidden(bool) override { SwipeRowCell::setSeparatorHidden(true); }
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    bool canZoom_ = false;
};

// A page of the strip that is one video filling the page.
class SeriesVideoItemCell : public ui::CollectionViewCell {
public:
    std::shared_ptr<AVPlayerView2> fullVideoView;
    SeriesDeferredVideo video;

protected:
    void setUp() override;
};

}  // namespace velkaro
