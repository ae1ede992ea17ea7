#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/model/video_file_cache.h"
#include "Velkaro/scenes/media/series/scrolling_series_screen.h"

#include <memory>
#include <vector>

namespace velkaro {

// The videos of a folder one after another: each as wide as the screen in a list, or screen-sized in a
// strip; each starts from its beginning when it comes on screen, list rows pause when they leave, and a
// row zooms when allowed.
class ScrollingVideoSeriesSceneViewController : public ScrollingSeriesScreen<ScrollingVideoSeriesCue> {
public:
    static inline const QString& sceneKey = scene_keys::scrollingVideoSeries;
    static void registerScreen();

    bool canZoom = false;
    bool shouldRepeat = false;
    std::vector<std::shared_ptr<const VideoFileCache>> videos;

    ScrollingVideoSeriesSceneViewController() : ScrollingSeriesScreen(SeriesCue::videoSeriesTable()) {}

    void viewDidLoad() override;

    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& path) override;
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;
    void didEndDisplayingCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& strip, const ui::IndexPath& path) override;
    void willDisplayCell(ui::CollectionView&, ui::CollectionViewCell& cell, const ui::IndexPath&) override;

protected:
    void play(const Step& step) override;
    int entryCount() const override { return static_cast<int>(videos.size()); }
    // From the first picture; without one from the video's own size, turned as it shows.
    std::optional<double> entryAspect(int entry) const override;

private:
    std::shared_ptr<const VideoFileCache> videoAt(const ui::IndexPath& path) const;
};

}  // namespace velkaro
