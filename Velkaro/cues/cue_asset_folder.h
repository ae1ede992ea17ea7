#pragma once

#include "Velkaro/model/asset_folder_setting.h"
#include "platform/ui/images/image.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// The path of an asset file by the name a data file gives it; none when there is no such file.
using AssetLookup = std::function<std::optional<QString>(const QString& name)>;

// The picture a file's bytes decode to; none when there is no such file or it is no picture.
std::optional<ui::Image> pictureAt(const std::optional<QString>& path);

// A cue's asset folder as its data files name it. A name resolves only to a file that really lies in the
// folder: names with a path, absolute names and ".." find nothing, and a link leading out is refused.
class CueAssetFolder {
public:
    CueAssetFolder() = default;
    explicit CueAssetFolder(std::shared_ptr<const AssetFolderSetting> folder);

    explicit operator bool() const { return folder_ != nullptr; }
    std::optional<QString> fileNamed(const QString& name) const;
    // fileNamed as a function that keeps the folder alive; finds nothing without a folder.
    AssetLookup lookup() const;
    // The folder's files that stay inside it.
    QStringList fileURLs() const;

    // Whether a path, links followed, lies inside the folder.
    bool contains(const QString& path) const;

private:
    std::shared_ptr<const AssetFolderSetting> folder_;
    QString canonicalRoot_;
    // Listed when the cue prepares; its files do not change while it plays.
    std::shared_ptr<const AssetFileNames> names_;
};

}  // namespace velkaro
