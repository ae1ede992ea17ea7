/*
 * Turns the rows of a data file into comments, each with its picture scaled down. The memo lives
 * for one call, so pictures are shared within a list but not between lists.
 */
#include "Velkaro/scenes/social/live/live_comments.h"

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/picture_memo.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/uikit/image_helpers.h"

namespace velkaro {

namespace {

constexpr int fieldsPerRow = 3;
constexpr double pictureSide = 128;

// Without a folder or a readable picture the result is an empty image, so the comment itself is
// kept and only its face is missing.
ui::Image commenterPicture(const AssetFolderSetting* pictures, const QString& name) {
    if (!pictures) return {};
    const auto picture = pictureAt(pictures->fileURLNamed(name));
    if (!picture) return {};
    return scaledDownToFill(*picture, pictureSide, pictureSide);
}

}  // namespace

std::vector<LiveComment> liveComments(const std::vector<QStringList>& rows, const AssetFolderSetting* pictures) {
    std::vector<LiveComment> comments;
    // Thousands of comments by a few people share their pictures, each decoded and scaled once.
    PictureMemo faces([pictures](const QString& name) -> std::optional<ui::Image> { return commenterPicture(pictures, name); });
    for (const QStringList& row : rows) {
        if (row.size() != fieldsPerRow) continue;
        comments.push_back({.name = row[1], .comment = row[2], .image = faces.named(row[0]).value_or(ui::Image())});
    }
    return comments;
}

}  // namespace velkaro
