#include "Velkaro/scenes/social/live/live_comments.h"

#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/uikit/image_helpers.h"

#include <QImage>

namespace velkaro {

namespace {

constexpr int fieldsPerRow = 3;
constexpr double pictureSide = 128;

ui::Image commenterPicture(const AssetFolderSetting* pictures, const QString& name) {
    if (!pictures) return {};
    const auto file = pictures->fileURLNamed(name);
    if (!file) return {};
    const QImage picture(*file);
    if (picture.isNull()) return {};
    return scaledDownToFill(ui::Image(picture), pictureSide, pictureSide);
}

}  // namespace

std::vector<LiveComment> liveComments(const std::vector<QStringList>& rows, const AssetFolderSetting* pictures) {
    std::vector<LiveComment> comments;
    for (const QStringList& row : rows) {
        if (row.size() != fieldsPerRow) continue;
        comments.push_back({.name = row[1], .comment = row[2], .image = commenterPicture(pictures, row[0])});
    }
    return comments;
}

}  // namespace velkaro
