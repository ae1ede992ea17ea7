#pragma once

#include "Velkaro/model/file_settings.h"

#include <QStringList>

#include <map>
#include <unordered_map>
#include <optional>

namespace velkaro {

// A folder below the scene's "Assets" whose files a cue uses by name.
class AssetFolderSetting : public FileSetting {
public:
    explicit AssetFolderSetting(const foundation::JsonObject& record);
    // Asset folders are never calibrated ahead.
    void calibrate(const CalibrationContext& context) override {}

    // The entries directly in the folder, in the file system's order (hidden ones and subfolders included).
    virtual QStringList fileURLs() const;
    // The first of fileURLs whose name, or name without its extension, is exactly name. Each call lists
    // the folder: for many names, list it once into AssetFileNames.
    std::optional<QString> fileURLNamed(const QString& name) const;

    bool isAutoImageScalingEnabled = false;
    std::map<QString, QString> calibratedURLs;
    std::optional<QString> calibratedFolder;
};

// A folder's files, listed once and found by name as AssetFolderSetting::fileURLNamed finds them: a
// script of thousands of lines names thousands of files, and listing the folder for each would take
// the square of its size.
class AssetFileNames {
public:
    explicit AssetFileNames(QStringList urls);

    std::optional<QString> find(const QString& name) const;
    const QStringList& urls() const { return urls_; }

private:
    QStringList urls_;
    std::unordered_map<QString, qsizetype> firstByName_, firstByStem_;
};

// An asset folder used in the author's order, minus the files the performer excluded.
class OrderedAssetFolderSetting : public AssetFolderSetting {
public:
    explicit OrderedAssetFolderSetting(const foundation::JsonObject& record);
    foundation::JsonObject toDictionary() const override;
    QStringList fileURLs() const override;

    QStringList order;
    QStringList excluded;
};

}  // namespace velkaro
