#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/media/series/scrolling_series_screen.h"

#include <QImage>

#include <vector>

namespace velkaro {

// The pictures of a folder one after another, as an app's feed shows them: each as wide as the screen in
// a list, or screen-sized in a strip.
class ScrollingImageSeriesSceneViewController : public ScrollingSeriesScreen<> {
public:
    static inline const QString& sceneKey = scene_keys::scrollingImageSeries;
    static void registerScreen();

    std::vector<QImage> images;

    ScrollingImageSeriesSceneViewController() : ScrollingSeriesScreen(SeriesCue::imageSeriesTable()) {}

    void viewDidLoad() override;

    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& path) override;
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& strip, const ui::IndexPath& path) override;

protected:
    void play(const Step& step) override;
    int entryCount() const override { return static_cast<int>(images.size()); }
    std::optional<double> entryAspect(int entry) const override;
};

}  // namespace velkaro
