/*
 * Turns a chosen folder into scene-file entries: one private walk lists what lies inside, and the
 * file list, the entry map and the list of linked folders are drawn from it with their own
 * filters. The folder is read from disk again on each call, so results follow changes made there.
 * The ordered variant adds a list of bare file names and reconciles it with the folder when it is
 * saved, exported or decoded; setting the order does not reconcile by itself.
 */
#include "Orbisk/model/asset_folder_setting.h"

#include <QFileInfo>

#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <functional>

namespace orbisk {

namespace {
constexpr QLatin1String orderKey{"Order"};
constexpr QLatin1String assetsPrefix{"Assets/"};
constexpr QLatin1String finderFileName{".DS_Store"};
constexpr QLatin1String fileSystemRootUrl{"file:///"};
}  // namespace

// AssetFolderSetting

void AssetFolderSetting::visitFolder(const std::function<void(const QString& inside, const QString& path)>& visit) const {
    const auto& folder = authoringPath();
    // The root folder is refused because the walk below would otherwise cover the whole disk.
    if (!folder || folder->toString() == fileSystemRootUrl) return;
    const QString folderPath = folder->toLocalFile();
    const QDir folderDir(folderPath);
    // Hidden and System bring in dot files, broken links and pipes as well, and folders are listed
    // too, so each visitor filters for itself. Without FollowSymlinks a linked folder is reported
    // as an entry but not entered.
    QDirIterator it(folderPath, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        visit(folderDir.relativeFilePath(path), path);
    }
}

std::vector<std::pair<QString, QUrl>> AssetFolderSetting::walkFolder() const {
    std::vector<std::pair<QString, QUrl>> files;
    visitFolder([&files](const QString& inside, const QString& path) {
        // Only the folder's own Finder file stays behind; those of sub-folders travel.
        if (inside == finderFileName) return;
        // Only regular files travel: a pipe or device would never end.
        if (isPackableFile(path)) files.emplace_back(inside, QUrl::fromLocalFile(path));
    });
    return files;
}

QStringList AssetFolderSetting::linkedFolderEntries() const {
    QStringList linked;
    const QString prefix = entryFolder() + exportFileName() + QLatin1Char('/');
    visitFolder([&](const QString& inside, const QString& path) {
        const QFileInfo entry(path);
        // isDir follows the link, so a link to a file or to nothing is left out. A link pics to
        // /data/pics in folder F gives "Assets/F/pics (/data/pics)".
        if (entry.isSymLink() && entry.isDir()) linked << prefix + inside + QStringLiteral(" (") + entry.canonicalFilePath() + u')';
    });
    return linked;
}

QList<QUrl> AssetFolderSetting::fileNames() const {
    QList<QUrl> urls;
    for (auto& [inside, url] : walkFolder()) urls.append(url);
    return urls;
}

QString AssetFolderSetting::selectionKind() const {
    return QStringLiteral("Folder");
}

// OrderedAssetFolderSetting inherits this, so its copy is a plain folder without the order;
// takeValue is what carries the order over.
SettingTypePtr AssetFolderSetting::copyValue() const {
    auto copy = std::make_shared<AssetFolderSetting>();
    copy->setAuthoringPath(authoringPath());
    return copy;
}

QString AssetFolderSetting::entryFolder() const {
    return assetsPrefix;
}

QString AssetFolderSetting::typeID() const {
    return QStringLiteral("AssetFolderSetting");
}

scenefile::EntryMap AssetFolderSetting::assetFiles() {
    scenefile::EntryMap entries;
    const auto files = walkFolder();
    if (files.empty()) return entries;
    const QString prefix = entryFolder() + exportFileName() + QLatin1Char('/');
    for (const auto& [inside, url] : files) entries[prefix + inside] = url.toLocalFile();
    return entries;
}

QString AssetFolderSetting::archiveClassName() const {
    return className;
}

foundation::CodingPtr AssetFolderSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    return decodeAs<AssetFolderSetting>(coder);
}

// OrderedAssetFolderSetting

void OrderedAssetFolderSetting::reconcileOrder() {
    const auto files = fileNames();
    // An empty or unreachable folder leaves the order alone, so a disk that is missing for a while
    // does not cost the author's order.
    if (files.isEmpty()) return;
    if (order_.isEmpty()) {
        orderedFileNames();
        return;
    }
    // One unknown name is enough for a full reset: order c, a, b with files a, b, c, d becomes a,
    // b, c, d. With files b and c alone it stays c, a, b. Names are compared without their
    // sub-folder, so a new sub/a.png beside a known a.png does not count as new.
    const bool hasNewFile = std::any_of(files.begin(), files.end(), [this](const QUrl& file) {
        return !order_.contains(lastPathComponent(file));
    });
    if (hasNewFile) orderedFileNames();
}

void OrderedAssetFolderSetting::orderedFileNames() {
    QStringList names;
    for (const QUrl& file : fileNames()) names.append(lastPathComponent(file));
    // Plain character codes: "B.png" before "a.png", "10.png" before "2.png".
    std::stable_sort(names.begin(), names.end());
    order_ = names;
}

void OrderedAssetFolderSetting::takeValue(const SettingType& other) {
    AssetFolderSetting::takeValue(other);
    if (auto source = dynamic_cast<const OrderedAssetFolderSetting*>(&other)) order_ = source->order_;
}

QString OrderedAssetFolderSetting::typeID() const {
    return QStringLiteral("OrderedAssetFolderSetting");
}

QString OrderedAssetFolderSetting::cellIdentifier() const {
    return typeID();
}

foundation::JsonObject OrderedAssetFolderSetting::exportDictionary() {
    reconcileOrder();
    auto record = AssetFolderSetting::exportDictionary();
    record.insert(orderKey, order_);
    return record;
}

QString OrderedAssetFolderSetting::archiveClassName() const {
    return className;
}

void OrderedAssetFolderSetting::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    AssetFolderSetting::encodeWithCoder(coder);
    // Saving brings the order in line with the folder; archiving is const only by the coding interface.
    const_cast<OrderedAssetFolderSetting*>(this)->reconcileOrder();
    coder.encodeStringList(orderKey, order_);
}

void OrderedAssetFolderSetting::decodeKeys(foundation::KeyedUnarchiver& coder) {
    // Must run first: the path it sets is what the check below weighs against the stored one.
    AssetFolderSetting::decodeKeys(coder);
    // The stored location when the folder is there; else the one beside the project when it is there, so a
    // moved project keeps its folders; else the stored one, so the record still names the folder.
    const auto isFolder = [](const std::optional<QUrl>& url) { return url && QFileInfo(url->toLocalFile()).isDir(); };
    if (auto stored = coder.decodeUrl(authoringPathKey); stored && (isFolder(stored) || !isFolder(authoringPath())))
        setAuthoringPath(*stored);
    if (auto order = coder.decodeStringList(orderKey)) order_ = *order;
    // Needs both the final folder and the stored order, so it comes last. A record without an
    // order gets name order here.
    reconcileOrder();
}

foundation::CodingPtr OrderedAssetFolderSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    return decodeAs<OrderedAssetFolderSetting>(coder);
}

}  // namespace orbisk
