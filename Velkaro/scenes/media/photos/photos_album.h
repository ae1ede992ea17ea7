#pragma once

#include "Velkaro/cues/photos_cue.h"
#include "Velkaro/scenes/media/photos/photos_image_view_controller.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The photos of one Photos step: the files of the "Image Data" rows found in "Image Assets", each with
// its record, in row order, and how paging walks them.
class PhotosAlbum {
public:
    QStringList files;
    std::vector<std::shared_ptr<const PhotosData>> dataFiles;
    bool canLoop = false;
    bool useReverseDirection = false;

    // Reads the rows afresh: a row of at least four fields whose file the folder finds and which decodes
    // gives a photo; the others are skipped, so files, records and thumbnails stay aligned.
    void load(const PhotosCue::Settings& settings);
    int count() const { return static_cast<int>(dataFiles.size()); }
    // The photo a page index shows: wrapped round the ends when looping, none past an end or without photos.
    std::optional<int> photoAt(int index) const;
    // The page index one step on from a photo, forwards or backwards as the direction says.
    int neighbourOf(int index, int step) const { return index + (useReverseDirection ? -step : step); }
    std::vector<ui::Image> thumbnails() const;
};

}  // namespace velkaro
