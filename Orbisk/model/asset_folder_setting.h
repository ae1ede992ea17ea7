#pragma once

#include "Orbisk/model/file_setting.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <utility>
#include <vector>

namespace orbisk {

// A folder whose every file travels into the scene file under "Assets/<folder name>/".
class AssetFolderSetting : public FileSetting {
public:
    static constexpr QLatin1String className{"AssetFolderSetting"};
    AssetFolderSetting() = default;

    // URLs of the folder's files at every depth, in the file system's order; the top-level
    // ".DS_Store" is left out. Empty without a folder, for the root folder, or when unlistable.
    QList<QUrl> fileNames() const;
    // The entries of linked folders inside, at every depth, each with the folder it points to: the walk
    // goes into none, so none of their files travel.
    QStringList linkedFolderEntries() const;

    QString selectionKind() const override;
    // A plain asset folder of the same folder.
    SettingTypePtr copyValue() const override;
    QString entryFolder() const override;
    QString typeID() const override;
    scenefile::EntryMap assetFiles() override;
    QString archiveClassName() const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

protected:
    // Each file as (path inside the folder, file URL).
    std::vector<std::pair<QString, QUrl>> walkFolder() const;

private:
    // Each entry at every depth, as (path inside the folder, path); empty without a folder or for the root.
    void visitFolder(const std::function<void(const QString& inside, const QString& path)>& visit) const;
};

// An asset folder that keeps the author's order of its files' names.
class OrderedAssetFolderSetting : public AssetFolderSetting {
public:
    static constexpr QLatin1String className{"OrderedAssetFolderSetting"};
    OrderedAssetFolderSetting() = default;

    const QStringList& order() const { return order_; }
    void setOrder(const QStringList& order) { order_ = order; }

    // A file whose name is missing from the order resets it to name order; a removed file changes nothing.
    void reconcileOrder();
    // The folder's file names sorted by character codes.
    void orderedFileNames();

    void takeValue(const SettingType& other) override;
    QString typeID() const override;
    QString cellIdentifier() const override;
    // Reconciles the order first.
    foundation::JsonObject exportDictionary() override;
    QString archiveClassName() const override;
    // Reconciles the order with the folder before writing it.
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

protected:
    // The stored absolute location when a folder is there, else the one beside the project when a folder
    // is there, else the stored one.
    void decodeKeys(foundation::KeyedUnarchiver& coder) override;

private:
    QStringList order_;
};

}  // namespace orbisk
