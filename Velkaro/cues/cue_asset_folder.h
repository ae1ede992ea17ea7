#pragma once

#include "Velkaro/model/asset_folder_setting.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace velkaro {

// A cue's asset folder as its data files name it. A name resolves only to a file that really lies in the
// folder: names with a path, absolute names and ".." find nothing, and a link leading out is refused.
class CueAssetFolder {
public:
    CueAssetFolder() = default;
    explicit CueAssetFolder(std::shared_ptr<const AssetFolderSetting> folder);

    explicit operator bool() const { return folder_ != nullptr; }
    std::optional<QString> fileNamed(const QString& name) const;
    // The folder's files that stay inside it.
    QStringList fileURLs() const;

    // Whether a path, links followed, lies inside the folder.
    bool contains(const QString& path) const;

private:
    std::shared_ptr<const AssetFolderSetting> folder_;
    QString canonicalRoot_;
};

// A data file's text, read as UTF-8 with bad bytes replaced; empty when it cannot be read or is larger
// than a data file can sensibly be.
QString readDataFileText(const QString& path);
inline constexpr qint64 maximumDataFileBytes = 64 * 1024 * 1024;

}  // namespace velkaro
