/*
 * Lists the files of an asset folder and finds one of them by name. Lookup by name goes through
 * the virtual listing, so in an ordered folder it sees only the files that are in the order and
 * not excluded. AssetFileNames gives the same answer as that scan, from two indexes built over a
 * single listing.
 */
#include "Velkaro/model/asset_folder_setting.h"

#include "Velkaro/model/description_keys.h"
#include "Velkaro/model/record_reading.h"

#include <QDir>
#include <QFileInfo>

#include <unordered_set>

namespace velkaro {

using foundation::JsonObject;

namespace {

const QString orderKey = QStringLiteral("Order");
const QString excludedKey = QStringLiteral("Excluded");

QString lastComponent(const QString& path) { return QFileInfo(path).fileName(); }

// The name without its extension: the last "." and what follows; a leading "." starts no extension.
QString withoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // "a.b.c" gives "a.b"; ".hidden" has its dot at 0 and a name without a dot gives -1, so both
    // stay whole.
    return dot > 0 ? name.left(dot) : name;
}

}  // namespace

AssetFolderSetting::AssetFolderSetting(const JsonObject& record) : FileSetting(record) {
    isAutoImageScalingEnabled = record.boolean(keys::autoImageScaling).value_or(isAutoImageScalingEnabled);
}

QStringList AssetFolderSetting::fileURLs() const {
    // QDir takes an empty path for the current directory, whose files must not pass for the
    // folder's.
    if (!isResolved()) return {};
    const QDir folder(path);
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    QStringList urls;
    for (const QString& name : names) {
        const QString url = folder.filePath(name);
        // Compared as text, so calibratedFolder must be spelled the way filePath builds it, or the
        // folder is listed as an asset.
        if (calibratedFolder && *calibratedFolder == url) continue;
        const auto substitute = calibratedURLs.find(url);
        // The substitute takes the original's place in the list, so lookups match the substitute's
        // file name.
        urls.append(substitute != calibratedURLs.end() ? substitute->second : url);
    }
    return urls;
}

std::optional<QString> AssetFolderSetting::fileURLNamed(const QString& name) const {
    // One name: a scan that stops at the first match costs less than indexing the whole folder.
    for (const QString& url : fileURLs()) {
        const QString component = lastComponent(url);
        if (component == name || withoutExtension(component) == name) return url;
    }
    return std::nullopt;
}

AssetFileNames::AssetFileNames(QStringList urls) : urls_(std::move(urls)) {
    for (qsizetype i = 0; i < urls_.size(); ++i) {
        const QString component = lastComponent(urls_[i]);
        // try_emplace keeps the first index of a repeated key: with "x.png" before "x.jpg", the
        // stem "x" stays at 0.
        firstByName_.try_emplace(component, i);
        firstByStem_.try_emplace(withoutExtension(component), i);
    }
}

std::optional<QString> AssetFileNames::find(const QString& name) const {
    const auto byName = firstByName_.find(name);
    const auto byStem = firstByStem_.find(name);
    qsizetype first = byName != firstByName_.end() ? byName->second : -1;
    // The lower index wins, whichever way it matched, as in a scan from the front. For "x" in
    // {"x.png", "x"} the full name is at 1 and the stem at 0, so "x.png" is found.
    if (byStem != firstByStem_.end() && (first < 0 || byStem->second < first)) first = byStem->second;
    if (first < 0) return std::nullopt;
    return urls_[first];
}

OrderedAssetFolderSetting::OrderedAssetFolderSetting(const JsonObject& record) : AssetFolderSetting(record) {
    // One item that is not text makes the whole list unreadable, and order then stays empty.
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
    // Indexed once: an order of thousands of names matched against thousands of files.
    std::unordered_map<QString, QString> firstByLowerName;
    // Names that differ only in case share one key here, and the first listed file keeps it.
    for (const QString& url : AssetFolderSetting::fileURLs()) firstByLowerName.try_emplace(lastComponent(url).toLower(), url);
    const std::unordered_set<QString> left(excluded.begin(), excluded.end());
    QStringList ordered;
    for (const QString& name : order) {
        // Exclusion compares the spelling used in order, case included: "A.png" does not exclude
        // "a.png", though either would find the file.
        if (left.contains(name)) continue;
        // A name without a file is skipped, and a name given twice lists its file twice.
        if (const auto found = firstByLowerName.find(name.toLower()); found != firstByLowerName.end()) ordered.append(found->second);
    }
    return ordered;
}

}  // namespace velkaro
