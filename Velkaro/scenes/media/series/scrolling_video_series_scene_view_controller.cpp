/*
 * Fills the rows and pages of the scrolling series with videos. play puts the videos in place
 * between the two halves of the set-up, and the reload that ends it leads to the count, aspect and
 * cell methods, which all read that one list. Making a cell only loads its video; the display
 * callbacks start it, and for table rows also pause it.
 */
#include "Velkaro/scenes/media/series/scrolling_video_series_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/media/series/series_video_cells.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

// Has to run before a cue of this scene is shown. The appearance is ignored, so one screen class
// serves them all.
void ScrollingVideoSeriesSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<ScrollingVideoSeriesSceneViewController>(); });
}

// The table and the strip register separately under the same identifier, each with its own cell
// type; the casts in cellForRow and cellForItem rely on this.
void ScrollingVideoSeriesSceneViewController::viewDidLoad() {
    ScrollingSeriesScreen::viewDidLoad();
    tableView->registerCell(mainCell, [](const QString& identifier) {
        return ui::make<SeriesVideoCell>(ui::TableViewCellStyle::Default, identifier);
    });
    collectionView->registerCell(mainCell, [](const QString&) { return ui::make<SeriesVideoItemCell>(); });
}

void ScrollingVideoSeriesSceneViewController::play(const Step& step) {
    const auto& settings = step.settings;
    beginSetup(step);
    // Videos prepared with the cue spare the loading here; without a cue or prepared videos they
    // are loaded from the contents setting.
    videos = step.cue && step.cue->preparedVideos ? *step.cue->preparedVideos : ScrollingVideoSeriesCue::loadVideos(settings.contents);
    if (const auto on = settings.videoLooping.onIfSet()) shouldRepeat = *on;
    if (const auto on = settings.allowPinchToZoom.onIfSet()) canZoom = *on;
    finishSetup(step);
}

std::shared_ptr<const VideoFileCache> ScrollingVideoSeriesSceneViewController::videoAt(const ui::IndexPath& path) const {
    const auto entry = entryAt(path);
    // The index is in range because entryAt works with entryCount, which is the size of this same
    // list.
    return entry ? videos[static_cast<std::size_t>(*entry)] : nullptr;
}

// The list must hold no null pointers, as the entry is dereferenced unchecked.
std::optional<double> ScrollingVideoSeriesSceneViewController::entryAspect(int entry) const {
    const auto& video = *videos[static_cast<std::size_t>(entry)];
    // The cast keeps the division from being done in integers, where 48 / 64 would give 0 instead
    // of 0.75. A picture of zero width falls through to the asset.
    if (video.firstImage && video.firstImage->width() > 0) return double(video.firstImage->height()) / video.firstImage->width();
    if (!video.asset) return std::nullopt;
    const QSizeF shown = video.asset->shownSize();
    return shown.width() > 0 ? std::optional(shown.height() / shown.width()) : std::nullopt;
}

std::shared_ptr<ui::TableViewCell> ScrollingVideoSeriesSceneViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    auto cell = table.dequeueReusableCell(mainCell, path);
    cell->setBackgroundColor(ui::Color::clear());
    const auto row = std::dynamic_pointer_cast<SeriesVideoCell>(cell);
    if (!row) return cell;
    // Set before the check for a video, so a row without one still offers its buttons.
    offerSwipeActions(*row);
    const auto video = videoAt(path);
    if (!video) return cell;
    row->setCanZoom(canZoom);
    row->fullVideoView->setShouldRepeat(shouldRepeat);
    // The repeat flag is set before the load because the video itself may reach the view only on a
    // later turn.
    row->video.load(row->fullVideoView, video);
    // A reused cell may still carry the zoom of the row it showed before.
    row->resetZoom();
    return cell;
}

// If the row's load is still waiting, the request to play is kept and takes effect once the video
// is set.
void ScrollingVideoSeriesSceneViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    if (auto* row = dynamic_cast<SeriesVideoCell*>(&cell)) {
        row->resetZoom();
        row->video.playFromStart(*row->fullVideoView);
    }
    cell.setBackgroundColor(ui::Color::clear());
}

// Pausing also withdraws a play request still waiting on a load, so a row that left early does not
// start off screen.
void ScrollingVideoSeriesSceneViewController::didEndDisplayingCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    auto* row = dynamic_cast<SeriesVideoCell*>(&cell);
    if (!row) return;
    row->resetZoom();
    row->video.pause(*row->fullVideoView);
}

std::shared_ptr<ui::CollectionViewCell> ScrollingVideoSeriesSceneViewController::cellForItem(ui::CollectionView& strip,
                                                                                              const ui::IndexPath& path) {
    auto cell = strip.dequeueReusableCell(mainCell, path);
    cell->setBackgroundColor(ui::Color::clear());
    const auto item = std::dynamic_pointer_cast<SeriesVideoItemCell>(cell);
    // With no entry, the cell is returned clear and without a new video.
    if (const auto video = videoAt(path); item && video) {
        item->fullVideoView->setShouldRepeat(shouldRepeat);
        item->video.load(item->fullVideoView, video);
    }
    return cell;
}

void ScrollingVideoSeriesSceneViewController::willDisplayCell(ui::CollectionView&, ui::CollectionViewCell& cell, const ui::IndexPath&) {
    if (auto* item = dynamic_cast<SeriesVideoItemCell*>(&cell)) {
        item->video.playFromStart(*item->fullVideoView);
    }
}

}  // namespace velkaro
