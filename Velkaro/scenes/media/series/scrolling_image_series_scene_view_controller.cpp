/*
 * Loads a folder's pictures into images and supplies them as cells to the list or the strip of
 * ScrollingSeriesScreen. play fills the vector between beginSetup and finishSetup, and the cell
 * methods look up a picture through entryAt, because a row number need not be the picture's
 * number.
 */
#include "Velkaro/scenes/media/series/scrolling_image_series_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/scenes/media/series/series_image_cells.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void ScrollingImageSeriesSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<ScrollingImageSeriesSceneViewController>(); });
}

void ScrollingImageSeriesSceneViewController::viewDidLoad() {
    ScrollingSeriesScreen::viewDidLoad();
    tableView->registerCell(mainCell, [](const QString& identifier) {
        return ui::make<SeriesImageCell>(ui::TableViewCellStyle::Default, identifier);
    });
    collectionView->registerCell(mainCell, [](const QString&) { return ui::make<SeriesImageItemCell>(); });
}

void ScrollingImageSeriesSceneViewController::play(const Step& step) {
    beginSetup(step);
    // Cleared even when the contents are no folder, so such a step shows no pictures rather than
    // those of the step before.
    images.clear();
    if (const auto folder = step.settings.contents.as<AssetFolderSetting>()) {
        // The folder's pictures together are bounded as a scene's are, the cut said in one line.
        const DecodedImageCache::Scope bounded;
        for (const QString& file : folder->fileURLs()) {
            QImage picture = DecodedImageCache::decode(file);
            // A file that does not decode is skipped, so entries count the decoded pictures, not
            // the files: if the second of three fails, entry 1 is the third file.
            if (!picture.isNull()) images.push_back(std::move(picture));
        }
    }
    finishSetup(step);
}

std::optional<double> ScrollingImageSeriesSceneViewController::entryAspect(int entry) const {
    const QImage& picture = images[static_cast<std::size_t>(entry)];
    // Height over width: 200 by 100 gives 0.5, a row half as high as it is wide. A picture without
    // width has no aspect, which also avoids dividing by zero.
    return picture.width() > 0 ? std::optional(double(picture.height()) / picture.width()) : std::nullopt;
}

std::shared_ptr<ui::TableViewCell> ScrollingImageSeriesSceneViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    const auto cell = std::dynamic_pointer_cast<SeriesImageCell>(table.dequeueReusableCell(mainCell, path));
    if (!cell) return table.dequeueReusableCell(mainCell, path);
    cell->setBackgroundColor(ui::Color::clear());
    // Cells are reused, so the picture is set each time; a path without an entry sets none.
    if (const auto entry = entryAt(path)) cell->fullImageView->setImage(ui::Image(images[static_cast<std::size_t>(*entry)]));
    offerSwipeActions(*cell);
    return cell;
}

void ScrollingImageSeriesSceneViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    // Clears the colour once more just before display, after whatever was set since cellForRow.
    cell.setBackgroundColor(ui::Color::clear());
}

std::shared_ptr<ui::CollectionViewCell> ScrollingImageSeriesSceneViewController::cellForItem(ui::CollectionView& strip,
                                                                                              const ui::IndexPath& path) {
    auto cell = strip.dequeueReusableCell(mainCell, path);
    cell->setBackgroundColor(ui::Color::clear());
    const auto item = std::dynamic_pointer_cast<SeriesImageItemCell>(cell);
    if (const auto entry = entryAt(path); item && entry) item->fullImageView->setImage(ui::Image(images[static_cast<std::size_t>(*entry)]));
    return cell;
}

}  // namespace velkaro
