#pragma once

#include "Velkaro/model/cue_record.h"
#include "Velkaro/model/group_setting.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace velkaro {

// One unpacked scene folder: its export stamp, its cues in play order and its shared setting groups,
// read from "output.json" and written back to it.
class Scene {
public:
    // The oldest authoring version whose exports run after the cut-off day.
    static constexpr qint64 SupportedAppVersion = 1016;
    static const QString descriptionFileName;  // "output.json"

    // Loads the folder at once; cues are made by cueMaker (records the player knows, by default).
    explicit Scene(QString path, CueMaker cueMaker = CueRecord::fromDictionary);

    // The start of 2021/03/01 in the local time zone.
    static QDateTime cutoffExportDate();

    const QString& path() const { return path_; }
    // The scene's name: the folder's last path component.
    QString name() const;

    std::vector<std::shared_ptr<CueRecord>> listedCues() const { return cues; }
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
    // Writes "output.json" atomically; a failure is one "save error:" line on standard output.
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

private:
    void applyVersionGate(const QString& versionText);
    void resolveFilePaths(const SettingList& settings) const;
    QStringList filesIn(const QString& subfolder, const QStringList& extensions, bool recursive) const;

    QString path_;
    CueMaker cueMaker_;
};

}  // namespace velkaro
