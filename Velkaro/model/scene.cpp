#include "Velkaro/model/scene.h"

#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/description_keys.h"
#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/json_skim.h"
#include "Velkaro/model/library_names.h"
#include "Velkaro/model/record_reading.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTimeZone>

#include <algorithm>
#include <utility>

namespace velkaro {

using foundation::JsonObject;

const QString Scene::descriptionFileName = QStringLiteral("output.json");

namespace {

const QString exportDateFormat = QStringLiteral("yyyy/MM/dd");
const QString cutoffDateText = QStringLiteral("2021/03/01");
const QString imagesFolder = QStringLiteral("Images");
const QString textsFolder = QStringLiteral("Texts");
const QString videosFolder = QStringLiteral("Videos");
const QString audiosFolder = QStringLiteral("Audios");
const QString assetsFolder = QStringLiteral("Assets");

std::optional<QDateTime> readExportDate(const QString& text) {
    const QDate date = QDate::fromString(text, exportDateFormat);
    if (!date.isValid()) return std::nullopt;
    return date.startOfDay();
}

QString subfolderFor(const SettingType* value) {
    if (dynamic_cast<const ImageFileSetting*>(value)) return imagesFolder;
    if (dynamic_cast<const VideoFileSetting*>(value)) return videosFolder;
    if (dynamic_cast<const TextFileSetting*>(value)) return textsFolder;
    if (dynamic_cast<const AssetFolderSetting*>(value)) return assetsFolder;
    if (dynamic_cast<const AudioFileSetting*>(value)) return audiosFolder;
    return {};
}

// A name from the description stays below its folder: no absolute path, no "..", no link leading out.
std::optional<QString> pathInside(const QString& folder, const QString& relativeName) {
    if (QDir::isAbsolutePath(relativeName) || relativeName.startsWith(u'\\')) return std::nullopt;
    const QStringList components = QString(relativeName).replace(u'\\', u'/').split(u'/');
    if (components.contains(QStringLiteral(".."))) return std::nullopt;
    const QString candidate = QDir(folder).filePath(relativeName);
    const QFileInfo info(candidate);
    if (!info.exists()) return std::nullopt;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalCandidate = info.canonicalFilePath();
    if (canonicalFolder.isEmpty() || !canonicalCandidate.startsWith(canonicalFolder + u'/')) return std::nullopt;
    return candidate;
}

}  // namespace

Scene::Scene(QString path, CueMaker cueMaker)
    : exportDate(QDateTime::currentDateTime()), path_(std::move(path)), cueMaker_(std::move(cueMaker)) {
    load();
}

Scene::Scene(QString path, CueMaker cueMaker, Unread)
    : exportDate(QDateTime::currentDateTime()), path_(std::move(path)), cueMaker_(std::move(cueMaker)) {}

std::shared_ptr<Scene> Scene::unread(QString path, CueMaker cueMaker) {
    return std::shared_ptr<Scene>(new Scene(std::move(path), std::move(cueMaker), Unread{}));
}

QDateTime Scene::cutoffExportDate() { return readExportDate(cutoffDateText).value_or(QDateTime::currentDateTime()); }

QString Scene::name() const { return QFileInfo(path_).fileName(); }

namespace {

// The bytes of a folder's description: a regular file (a folder, device or pipe of that name is none, and a
// pipe would block) of at most the bound.
std::expected<QByteArray, QString> readDescriptionBytes(const QString& folder) {
    const QString descriptionPath = QDir(folder).filePath(Scene::descriptionFileName);
    const QFileInfo info(descriptionPath);
    if (!info.isFile()) return std::unexpected(QStringLiteral("no scene description: ") + descriptionPath);
    const QString tooLarge = QStringLiteral("scene description too large: ") + descriptionPath;
    if (info.size() > Scene::maximumDescriptionSize) return std::unexpected(tooLarge);
    QFile file(descriptionPath);
    if (!file.open(QIODevice::ReadOnly)) return std::unexpected(file.errorString() + QStringLiteral(": ") + descriptionPath);
    // The size may change between the check and the read; never read past the bound. A read reserves all it
    // asks for, so ask for the size seen first and for the rest of the bound only when the file has grown.
    QByteArray bytes = file.read(info.size() + 1);
    if (bytes.size() > info.size()) bytes += file.read(Scene::maximumDescriptionSize + 1 - bytes.size());
    if (bytes.size() > Scene::maximumDescriptionSize) return std::unexpected(tooLarge);
    return bytes;
}

std::optional<QString> stringValue(QByteArrayView json) {
    const auto parsed = foundation::parseJson(json.toByteArray());
    if (!parsed || !parsed->isString()) return std::nullopt;
    return parsed->toString();
}

}  // namespace

std::expected<JsonObject, QString> Scene::readDescription(const QString& folder) {
    const auto bytes = readDescriptionBytes(folder);
    if (!bytes) return std::unexpected(bytes.error());
    auto parsed = foundation::parseJson(*bytes, scenefile::DescriptionBounds::maximumValues);
    if (!parsed) return std::unexpected(parsed.error().message);
    if (!parsed->isObject()) return std::unexpected(QStringLiteral("scene description is not an object"));
    if (const auto fault = scenefile::DescriptionBounds::fault(parsed->object()))
        return std::unexpected(*fault + QStringLiteral(" ") + QDir(folder).filePath(descriptionFileName));
    return std::move(parsed->object());
}

Scene::ListingSummary Scene::listingSummary(const QString& folder, const CueMaker& cueMaker) {
    ListingSummary summary;
    const auto bytes = readDescriptionBytes(folder);
    if (!bytes) return summary;
    const auto skim = JsonSkim::ofObject(*bytes);
    if (!skim) return summary;
    const auto textOf = [&skim](const QString& key) -> std::optional<QString> {
        const auto value = skim->member(key);
        return value ? stringValue(*value) : std::nullopt;
    };
    summary.isExpired = exportStampOf(folder, textOf(keys::exportDate), textOf(keys::exportAppVersion)).isExpired;
    const auto cueList = skim->member(keys::cues);
    const auto cueTexts = cueList ? JsonSkim::arrayElements(*cueList) : std::nullopt;
    // Like a full load: a cue list holding anything but objects holds no cues.
    if (!cueTexts || std::any_of(cueTexts->begin(), cueTexts->end(),
                                 [](QByteArrayView text) { return !text.startsWith('{'); })) {
        return summary;
    }
    summary.hasCues = std::any_of(cueTexts->begin(), cueTexts->end(), [&cueMaker](QByteArrayView text) {
        const auto record = foundation::parseJson(text.toByteArray());
        return record && record->isObject() && cueMaker(record->toObject());
    });
    return summary;
}

Scene::ExportStamp Scene::exportStampOf(const QString& folder, const std::optional<QString>& dateText,
                                        const std::optional<QString>& versionText) {
    ExportStamp stamp;
    stamp.date = QDateTime::currentDateTime();
    const QFileInfo attributes(QDir(folder).filePath(descriptionFileName));
    if (const QDateTime created = attributes.birthTime(); created.isValid()) stamp.date = created;
    if (dateText) {
        if (const auto date = readExportDate(*dateText)) stamp.date = *date;
    }
    if (!versionText) return stamp;
    const auto version = parseDecimalInteger(*versionText);
    stamp.appVersion = version.value_or(0);
    if (*versionText != u"0" && stamp.date > cutoffExportDate()) {
        stamp.isExpired = !version || *version < SupportedAppVersion;
    }
    return stamp;
}

void Scene::load() {
    isLoaded_ = true;
    cues.clear();
    groupSettings.clear();
    unreadCueRecords_.clear();
    declinedCues_.clear();
    readDescription_ = {};
    auto read = readDescription(path_);
    if (!read) {
        loadError_ = read.error();
        // A missing description is an ordinary empty folder, not worth a line.
        if (QFileInfo::exists(QDir(path_).filePath(descriptionFileName))) writeDiagnosticLine(read.error());
        return;
    }
    loadError_.reset();
    readDescription_ = std::move(*read);
    const JsonObject& description = readDescription_;

    const ExportStamp stamp =
        exportStampOf(path_, description.string(keys::exportDate), description.string(keys::exportAppVersion));
    exportDate = stamp.date;
    if (stamp.appVersion) exportAppVersion = *stamp.appVersion;
    if (stamp.isExpired) isExpired = true;
    userID = description.string(keys::userID).value_or(userID);

    if (const auto groups = objectList(description, keys::groupSettings)) {
        for (const JsonObject* record : *groups) groupSettings.push_back(std::make_shared<GroupSetting>(*record));
        for (const auto& group : groupSettings) {
            for (const auto& setting : group->settings) resolveFilePath(setting->settingType.get());
        }
    }

    const auto cueRecords = objectList(description, keys::cues);
    if (!cueRecords) return;
    // A hash, so that a scene with many groups links in linear time; the first group of a name wins.
    GroupsByName groupsByName;
    for (const auto& group : groupSettings) {
        if (!groupsByName.contains(group->groupName)) groupsByName.insert(group->groupName, group);
    }
    qsizetype position = 0;
    for (const JsonObject* record : *cueRecords) {
        ++position;
        auto cue = cueMaker_(*record);
        if (!cue) {
            unreadCueRecords_[cues.empty() ? nullptr : cues.back().get()].push_back(*record);
            declinedCues_.push_back({position, record->string(keys::typeTag).value_or(QString())});
            continue;
        }
        linkGroupReferences(*cue, groupsByName);
        cues.push_back(std::move(cue));
    }
}

void Scene::linkGroupReferences(const CueRecord& cue, const GroupsByName& groupsByName) const {
    for (const auto& setting : cue.settings) {
        auto reference = std::dynamic_pointer_cast<GroupReferenceSetting>(setting->settingType);
        if (!reference) {
            resolveFilePath(setting->settingType.get());
            continue;
        }
        if (const auto found = groupsByName.constFind(reference->groupName); found != groupsByName.cend()) {
            reference->groupSetting = *found;
        }
    }
}

qsizetype Scene::setUpCueCount() const {
    bool themeSet = false;
    qsizetype count = 0;
    for (const auto& cue : cues) {
        const QString& tag = cue->typeTag();
        if (tag == QLatin1String("SetTheme") && !std::exchange(themeSet, true)) ++count;
        else if (tag == QLatin1String("Settings") || tag == QLatin1String("Color")) ++count;
        else break;
    }
    return count;
}

std::vector<Scene::MissingFile> Scene::missingFiles() const {
    std::vector<MissingFile> missing;
    const auto collect = [&missing](const SettingList& settings) {
        for (const auto& setting : settings) {
            const auto* file = dynamic_cast<const FileSetting*>(setting->settingType.get());
            if (file && !file->fileName.isEmpty() && !file->isResolved()) missing.push_back({setting->settingName, file->fileName});
        }
    };
    for (const auto& cue : cues) collect(cue->settings);
    for (const auto& group : groupSettings) collect(group->settings);
    return missing;
}

void Scene::resolveFilePath(SettingType* value) const {
    auto* file = dynamic_cast<FileSetting*>(value);
    if (!file || file->fileName.isEmpty()) return;
    const QString subfolder = subfolderFor(value);
    if (subfolder.isEmpty()) return;
    if (const auto resolved = pathInside(QDir(path_).filePath(subfolder), file->fileName)) file->path = *resolved;
}

void Scene::moveCue(qsizetype from, qsizetype to) {
    const auto listed = listedCues();
    if (from < 0 || to < 0 || from >= qsizetype(listed.size()) || to >= qsizetype(listed.size())) return;
    const auto source = listed[from];
    const auto target = listed[to];
    const auto targetPosition = std::find(cues.begin(), cues.end(), target);
    const bool targetFound = targetPosition != cues.end();
    const auto insertAt = targetPosition - cues.begin();
    removeCue(from);
    if (targetFound) cues.insert(cues.begin() + insertAt, source);
}

void Scene::removeCue(qsizetype position) {
    const auto listed = listedCues();
    if (position < 0 || position >= qsizetype(listed.size())) return;
    const auto cue = listed[position];
    const auto found = std::find(cues.begin(), cues.end(), cue);
    if (found == cues.end()) return;
    // Unread records that followed the cue now follow the one before it.
    if (auto followers = unreadCueRecords_.extract(cue.get())) {
        auto& kept = unreadCueRecords_[found == cues.begin() ? nullptr : std::prev(found)->get()];
        kept.insert(kept.end(), followers.mapped().begin(), followers.mapped().end());
    }
    cues.erase(found);
}

void Scene::clearCueScreenshots() {
    for (const auto& cue : cues) cue->screenshot = {};
}

JsonObject Scene::toDictionary() const {
    foundation::JsonArray cueArray;
    const auto appendUnreadAfter = [&](const CueRecord* cue) {
        if (const auto followers = unreadCueRecords_.find(cue); followers != unreadCueRecords_.end()) {
            cueArray.insert(cueArray.end(), followers->second.begin(), followers->second.end());
        }
    };
    appendUnreadAfter(nullptr);
    for (const auto& cue : cues) {
        cueArray.emplace_back(cue->toDictionary());
        appendUnreadAfter(cue.get());
    }
    foundation::JsonArray groupArray;
    for (const auto& group : groupSettings) groupArray.emplace_back(group->toDictionary());
    JsonObject written{{keys::cues, std::move(cueArray)},
                       {keys::groupSettings, std::move(groupArray)},
                       {keys::exportAppVersion, QString::number(exportAppVersion)},
                       {keys::exportDate, exportDate.toLocalTime().toString(exportDateFormat)},
                       {keys::userID, userID}};
    // A list that was there but not read (not a list of objects) and holds nothing now stays as it was.
    const QStringList keptAsRead = unreadDefaults({
        {keys::cues, !readDescription_.contains(keys::cues) || objectList(readDescription_, keys::cues), cues.empty()},
        {keys::groupSettings,
         !readDescription_.contains(keys::groupSettings) || objectList(readDescription_, keys::groupSettings),
         groupSettings.empty()},
    });
    return overlaid(readDescription_, written, keptAsRead);
}

bool Scene::save() const {
    if (!isLoaded_) return Scene(path_, cueMaker_).save();
    QSaveFile file(QDir(path_).filePath(descriptionFileName));
    const QByteArray text = foundation::writeJson(toDictionary());
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        writeDiagnosticLine(QStringLiteral("save error:") + file.errorString());
        return false;
    }
    return true;
}

bool Scene::remove() const {
    if (QDir(path_).removeRecursively()) return true;
    writeDiagnosticLine(QStringLiteral("could not remove ") + path_);
    return false;
}

bool Scene::rename(const QString& newName) {
    if (!isPlainName(newName)) return false;
    return moveTo(QFileInfo(path_).dir().filePath(newName));
}

bool Scene::moveTo(const QString& newPath) {
    if (!QDir().rename(path_, newPath)) return false;
    path_ = newPath;
    for (const auto& group : groupSettings) resolveFilePaths(group->settings);
    for (const auto& cue : cues) resolveFilePaths(cue->settings);
    return true;
}

void Scene::resolveFilePaths(const SettingList& settings) const {
    for (const auto& setting : settings) {
        if (auto* file = dynamic_cast<FileSetting*>(setting->settingType.get())) {
            file->path.clear();
            resolveFilePath(file);
        }
    }
}

QStringList Scene::filesIn(const QString& subfolder, const QStringList& extensions, bool recursive) const {
    const QString folder = QDir(path_).filePath(subfolder);
    QStringList files;
    const QDir::Filters filters = recursive ? QDir::Files | QDir::Hidden : QDir::Files;
    QDirIterator walk(folder, filters, recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (walk.hasNext()) {
        const QString file = walk.next();
        if (extensions.contains(QFileInfo(file).suffix().toLower())) files.append(file);
    }
    return files;
}

QStringList Scene::imageFiles() const { return filesIn(imagesFolder, {"jpg", "png", "gif", "tif", "bmp"}, true); }
QStringList Scene::textFiles() const { return filesIn(textsFolder, {"txt"}, false); }
QStringList Scene::videoFiles() const { return filesIn(videosFolder, {"mov", "mp4", "m4v"}, false); }
QStringList Scene::audioFiles() const {
    return filesIn(audiosFolder, {"mp3", "mp4", "m4a", "wav", "aif", "caf"}, false);
}

}  // namespace velkaro
