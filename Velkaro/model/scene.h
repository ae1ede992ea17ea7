#pragma once

#include "Velkaro/model/cue_record.h"
#include "Velkaro/model/group_setting.h"
#include "scenefile/description_bounds.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// One unpacked scene folder: its export stamp, its cues in play order and its shared setting groups,
// read from "output.json" and written back to it.
class Scene {
public:
    // The oldest authoring version whose exports run after the cut-off day.
    static constexpr qint64 SupportedAppVersion = 1016;
    static const QString descriptionFileName;  // "output.json"
    // The bytes read of a description; what they unfold into is bounded too (cues, settings, values).
    static constexpr qint64 maximumDescriptionSize = scenefile::DescriptionBounds::maximumBytes;

    // The description of the scene folder: a regular file of at most maximumDescriptionSize bytes holding a
    // JSON object within the description bounds; otherwise why not.
    static std::expected<foundation::JsonObject, QString> readDescription(const QString& folder);

    // What the library's listings need of a scene, read without building its whole description: whether
    // it is expired and whether it holds a cue that cueMaker makes.
    struct ListingSummary {
        bool isExpired = false;
        bool hasCues = false;
    };
    static ListingSummary listingSummary(const QString& folder, const CueMaker& cueMaker);

    // Loads the folder at once; cues are made by cueMaker (records the player knows, by default).
    explicit Scene(QString path, CueMaker cueMaker = CueRecord::fromDictionary);
    // A scene as a list holds it: its folder only, the description read when it is opened (ensureLoaded)
    // or saved, so a library of thousands of scenes is not held parsed.
    static std::shared_ptr<Scene> unread(QString path, CueMaker cueMaker = CueRecord::fromDictionary);
    bool isLoaded() const { return isLoaded_; }
    void ensureLoaded() {
        if (!isLoaded_) load();
    }

    // The start of 2021/03/01 in the local time zone.
    static QDateTime cutoffExportDate();

    const QString& path() const { return path_; }
    // The scene's name: the folder's last path component.
    QString name() const;

    std::vector<std::shared_ptr<CueRecord>> listedCues() const { return cues; }
    // How many of the leading cues the export put ahead of the author's: the scene's settings, theme and
    // colour ("Settings", "SetTheme", "Color"), a theme at most once, since the author may set one next.
    qsizetype setUpCueCount() const;
    // Positions are those of listedCues; one outside the list changes nothing.
    void moveCue(qsizetype from, qsizetype to);
    void removeCue(qsizetype position);
    void clearCueScreenshots();

    foundation::JsonObject toDictionary() const;

    QStringList imageFiles() const;
    QStringList textFiles() const;
    QStringList videoFiles() const;
    QStringList audioFiles() const;

    // Points a file setting's path at its file in this folder; a name that would lead outside the type's
    // subfolder (absolute, "..", or through a link) stays unresolved.
    void resolveFilePath(SettingType* value) const;

    void load();
    // Why the last load found no usable description (missing, too large, not JSON, not an object); none
    // when it was read.
    const std::optional<QString>& loadError() const { return loadError_; }
    // Writes "output.json" atomically; a failure is one "save error:" diagnostic line. An unread scene is
    // read whole first, so its description is written back as it was.
    bool save() const;
    // Removes the scene folder.
    bool remove() const;
    // Renames the folder; path follows on success.
    bool rename(const QString& newName);
    // Moves the folder to another place; path and the resolved file paths follow on success.
    bool moveTo(const QString& newPath);

    QDateTime exportDate;
    qint64 exportAppVersion = 0;
    QString userID;
    std::vector<std::shared_ptr<CueRecord>> cues;
    std::vector<std::shared_ptr<GroupSetting>> groupSettings;
    bool isExpired = false;

    // A cue record the cue maker declined (a type this player does not know, such as a newer version's):
    // its place among the description's cues, from 1, and its "TypeTag" (empty when it has none).
    struct DeclinedCue {
        qsizetype position = 0;
        QString typeTag;
    };
    const std::vector<DeclinedCue>& declinedCues() const { return declinedCues_; }
    // A file a setting of a cue or group names that the folder does not hold, in description order.
    struct MissingFile {
        QString settingName;
        QString fileName;
    };
    std::vector<MissingFile> missingFiles() const;

private:
    // The export date and version of a description's texts and whether they expire it.
    struct ExportStamp {
        QDateTime date;
        std::optional<qint64> appVersion;
        bool isExpired = false;
    };
    static ExportStamp exportStampOf(const QString& folder, const std::optional<QString>& dateText,
                                     const std::optional<QString>& versionText);
    using GroupsByName = QHash<QString, std::shared_ptr<GroupSetting>>;
    void linkGroupReferences(const CueRecord& cue, const GroupsByName& groupsByName) const;
    void resolveFilePaths(const SettingList& settings) const;
    QStringList filesIn(const QString& subfolder, const QStringList& extensions, bool recursive) const;

    struct Unread {};
    Scene(QString path, CueMaker cueMaker, Unread);

    QString path_;
    CueMaker cueMaker_;
    bool isLoaded_ = false;
    std::optional<QString> loadError_;
    // The description as read, so that writing back keeps the keys the player does not know.
    foundation::JsonObject readDescription_;
    // Cue records the cue maker declined, written back where they were: each after the known cue that
    // preceded it when read (nullptr: before the first).
    std::map<const CueRecord*, std::vector<foundation::JsonObject>> unreadCueRecords_;
    std::vector<DeclinedCue> declinedCues_;
};

}  // namespace velkaro
