/*
 * Turns the table rows of a Photos step into two parallel lists, file paths and shared records,
 * and answers which photo a page index means. load adds to both lists together, which keeps one
 * index valid for both; photoAt and thumbnails go by the records alone.
 */
#include "Velkaro/scenes/media/photos/photos_album.h"

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/picture_memo.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"

namespace velkaro {

namespace {

constexpr int imageNameField = 0, titleField = 1, timeField = 2, typeField = 3, fieldCount = 4;

}  // namespace

void PhotosAlbum::load(const PhotosCue::Settings& settings) {
    // Cleared before the settings are checked, so a step without a folder or table leaves an empty
    // album.
    files.clear();
    dataFiles.clear();
    const auto folder = settings.imageAssets.as<AssetFolderSetting>();
    const auto table = settings.imageData.as<TextFileSetting>();
    if (!folder || !table) return;
    // Rows naming one file share its picture, decoded once at the size it is shown.
    PictureMemo pictures([](const QString& file) { return pictureAt(file); });
    for (const QStringList& row : table->lines()) {
        if (row.size() < fieldCount) continue;
        const std::optional<QString> file = folder->fileURLNamed(row[imageNameField]);
        if (!file) continue;
        const std::optional<ui::Image> picture = pictures.named(*file);
        if (!picture) continue;
        files << *file;
        dataFiles.push_back(std::make_shared<const PhotosData>(
            PhotosData{.image = *picture, .date = row[titleField], .time = row[timeField], .type = photoTypeNamed(row[typeField])}));
    }
}

// With three photos and looping on, -1 gives 2 and 3 gives 0. This is not a modulo: 5 also gives
// 0.
std::optional<int> PhotosAlbum::photoAt(int index) const {
    if (dataFiles.empty()) return std::nullopt;
    if (index < 0) {
        if (!canLoop) return std::nullopt;
        return count() - 1;
    }
    if (index >= count()) {
        if (!canLoop) return std::nullopt;
        return 0;
    }
    return index;
}

std::vector<ui::Image> PhotosAlbum::thumbnails() const {
    std::vector<ui::Image> images;
    for (const auto& record : dataFiles) images.push_back(record->image);
    return images;
}

}  // namespace velkaro
