#include "Velkaro/model/asset_folder_setting.h"

#include "Velkaro/model/description_keys.h"
#include "Velkaro/model/record_reading.h"

#include <QDir>
#include <QFileInfo>

namespace velkaro {

using foundation::JsonObject;

namespace {

const QString orderKey = QStringLiteral("Order");
const QString excludedKey = QStringLiteral("Excluded");

QString lastComponent(const QString& path) { return QFileInfo(path).fileName(); }

// The name without its extension: the last "." and what follows; a leading "." starts no extension.
QString withoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

}  // namespace

AssetFolderSetting::AssetFolderSetting(const JsonObject& record) : FileSetting(record) {
    isAutoImageScalingEnabled = record.boolean(keys::autoImageScaling).value_or(isAutoImageScalingEnabled);
}

QStringList AssetFolderSetting::fileURLs() const {
    if (!isResolved()) return {};
    const QDir folder(path);
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    QStringList urls;
    for (const QString& name : names) {
        const QString url = folder.filePath(name);
        if (calibratedFolder && *calibratedFolder == url) continue;
        const auto substitute = calibratedURLs.find(url);
        urls.append(substitute != calibratedURLs.end() ? substitute->second : url);
    }
    return urls;
}

std::optional<QString> AssetFolderSetting::fileURLNamed(const QString& name) const {
    for (const QString& url : fileURLs()) {
        const QString component = lastComponent(url);
        if (component == name || withoutExtension(component) == name) return url;
    }
    return std::nullopt;
}

OrderedAssetFolderSetting::OrderedAssetFolderSetting(const JsonObject& record) : AssetFolderSetting(record) {
    order = stringList(record, orderKey).value_or(order);
    excluded = stringList(record, excludedKey).value_or(excluded);
}

JsonObject OrderedAssetFolderSetting::toDictionary() const {
    JsonObject record = AssetFolderSetting::toDictionary();
    record.insert(orderKey, order);
    record.insert(excludedKey, excluded);
    return record;
}

QStringList OrderedAssetFolderSetting::fileURLs() const {
    const QStringList plain = AssetFolderSetting::fileURLs();
    QStringList ordered;
    for (const QString& name : order) {
        if (excluded.contains(name)) continue;
        const QString wanted = name.toLower();
        for (const QString& url : plain) {
            if (lastComponent(url).toLower() == wanted) {
                ordered.append(url);
                break;
            }
        }
    }
    return ordered;
}

}  // namespace velkaro
