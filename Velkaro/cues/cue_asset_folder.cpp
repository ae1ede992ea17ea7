/*
 * Resolves the names in a cue's data files to files in its asset folder and decodes pictures from
 * paths. The constructor lists the files once and records the folder's real path; fileNamed and
 * fileURLs look in that list and pass each hit through contains.
 */
#include "Velkaro/cues/cue_asset_folder.h"

#include "Velkaro/model/decoded_image_cache.h"

#include <QDir>
#include <QFileInfo>

namespace velkaro {

std::optional<ui::Image> pictureAt(const std::optional<QString>& path) {
    if (!path) return std::nullopt;
    // Rows of a list often share one icon: decoded once and shared while the scene prepares.
    const QImage picture = DecodedImageCache::decode(*path);
    if (picture.isNull()) return std::nullopt;
    return ui::Image(picture);
}

CueAssetFolder::CueAssetFolder(std::shared_ptr<const AssetFolderSetting> folder) : folder_(std::move(folder)) {
    if (!folder_) return;
    // An unresolved folder leaves the root empty, and contains then refuses every path.
    if (folder_->isResolved()) canonicalRoot_ = QFileInfo(folder_->path).canonicalFilePath();
    names_ = std::make_shared<const AssetFileNames>(folder_->fileURLs());
}

bool CueAssetFolder::contains(const QString& path) const {
    if (canonicalRoot_.isEmpty()) return false;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // A missing file has an empty canonical path. The added slash keeps a sibling out: /a/icons2/x
    // starts with /a/icons but not with /a/icons/.
    return !canonical.isEmpty() && canonical.startsWith(canonicalRoot_ + u'/');
}

std::optional<QString> CueAssetFolder::fileNamed(const QString& name) const {
    if (!folder_ || name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == QStringLiteral("..") ||
        name == QStringLiteral(".")) {
        return std::nullopt;
    }
    const auto url = names_->find(name);
    if (!url || !contains(*url)) return std::nullopt;
    return url;
}

AssetLookup CueAssetFolder::lookup() const {
    return [folder = *this](const QString& name) { return folder.fileNamed(name); };
}

QStringList CueAssetFolder::fileURLs() const {
    QStringList inside;
    if (!folder_) return inside;
    for (const QString& url : names_->urls()) {
        if (contains(url) && QFileInfo(url).isFile()) inside << url;
    }
    return inside;
}

}  // namespace velkaro
