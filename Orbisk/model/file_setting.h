#pragma once

#include "Orbisk/model/setting_type.h"

#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace orbisk {

// Where file settings find the project folder against which they store relative paths.
// Process-wide; the document layer fills it in.
class ProjectFolderContext {
public:
    ProjectFolderContext() = delete;

    // Set by the project reader to the folder of the file being read, cleared (nullopt) afterwards.
    static void setReadingProjectFolder(std::optional<QString> folderPath);
    // Answers the project folder of the first open document whose scene holds the value
    // (top-level cues, then groups), or nullopt when none holds it.
    static void setOpenDocumentsResolver(std::function<std::optional<QString>(const SettingType&)> resolver);
    // The reading folder, else the resolver's answer, else "/".
    static QString projectFolderFor(const SettingType& value);
};

// Sets the reading project folder for its lifetime (cleared also when reading fails).
class ReadingProjectFolderScope {
public:
    explicit ReadingProjectFolderScope(const QString& folderPath);
    ~ReadingProjectFolderScope();
    ReadingProjectFolderScope(const ReadingProjectFolderScope&) = delete;
    ReadingProjectFolderScope& operator=(const ReadingProjectFolderScope&) = delete;
};

class FileSetting;

// Whether an export can pack the file at path: a regular file, or a link to one. A folder, a
// pipe or a device is not (a device such as /dev/zero would never end).
bool isPackableFile(const QString& path);

// One scene export running on this thread, for its lifetime: tables stage their text files in
// memory under paths in the export's own staging folder (so that two exports at once never share
// one), and settings whose files would travel under the same entry name get distinct names.
class ExportScope {
public:
    explicit ExportScope(QString stagingFolder);
    ~ExportScope();
    ExportScope(const ExportScope&) = delete;
    ExportScope& operator=(const ExportScope&) = delete;

    // In list order: a setting keeps its own name unless an earlier one of another file took
    // that entry; it then gets the first free "name-2", "name-3", ... with its extension kept.
    void nameEntries(const std::vector<std::shared_ptr<FileSetting>>& settings);

    static const ExportScope* current();
    const QString& stagingFolder() const { return stagingFolder_; }
    // The name given to the setting by nameEntries, if any.
    std::optional<QString> entryName(const FileSetting& setting) const;
    // The bytes a generated file at path holds, kept for the export to pack from memory.
    void stage(const QString& path, QByteArray bytes) const { staged_.insert_or_assign(path, std::move(bytes)); }
    // What was staged at path; none for a file on disk.
    const QByteArray* stagedBytes(const QString& path) const;

private:
    QString stagingFolder_;
    mutable std::map<QString, QByteArray> staged_;
    std::map<const FileSetting*, QString> names_;
    const ExportScope* outer_;
};

// A value naming a file on the author's disk, stored absolutely and relative to the project folder.
// Made only as one of its subclasses; a plain one comes only from an old project file.
class FileSetting : public SettingType {
public:
    static constexpr QLatin1String className{"FileSetting"};
    static constexpr QLatin1String fileNameKey{"FileName"};
    static constexpr QLatin1String authoringPathKey{"AuthoringPath"};

    FileSetting() = default;
    explicit FileSetting(std::optional<QUrl> authoringPath) : authoringPath_(std::move(authoringPath)) {}

    // The name the file travels under: its own name, or during an export the name the export
    // gave it.
    QString exportFileName() const;
    // The last path component of the chosen file, empty without one.
    virtual QString ownFileName() const;
    // The folder of the scene file its file travels in ("Images/", ...); empty when it travels not.
    virtual QString entryFolder() const;
    // The file the export packs (for a table, the text file it writes).
    virtual QString entrySource() const;
    const std::optional<QUrl>& authoringPath() const { return authoringPath_; }
    void setAuthoringPath(std::optional<QUrl> path) { authoringPath_ = std::move(path); }
    using CanSetPathAction = std::function<bool(const QUrl&)>;
    const CanSetPathAction& canSetPathAction() const { return canSetPathAction_; }
    void setCanSetPathAction(CanSetPathAction action) { canSetPathAction_ = std::move(action); }
    QString projectFolderPath() const;
    // The word for what the author selects: "File", "Image", "Video", "Text", "Folder".
    virtual QString selectionKind() const;

    // From any file setting: the path.
    void takeValue(const SettingType& other) override;
    QString typeID() const override;
    QString cellIdentifier() const override;
    // "TypeID", "FileName".
    foundation::JsonObject exportDictionary() override;
    QString archiveClassName() const override;
    // "AuthoringPath" and "AuthoringRelativePath" when a file is chosen.
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);
    // {entryFolder + exportFileName -> the file}, empty without a file or an entry folder.
    scenefile::EntryMap assetFiles() override;

    // The URL's last path component ("/" for the root folder).
    static QString lastPathComponent(const QUrl& url);
    // absolutePath relative to folderPath: "media/x.png", "../pics/x.png", "Users/a/pics/x.png".
    static QString relativePath(const QString& absolutePath, const QString& folderPath);

protected:
    // Reads the keys into a value with initial fields; a subclass reads its parent's first.
    // The file part: the relative location first, then the absolute one when a file exists there.
    virtual void decodeKeys(foundation::KeyedUnarchiver& coder);
    template <class FileClass>
    static foundation::CodingPtr decodeAs(foundation::KeyedUnarchiver& coder) {
        std::shared_ptr<FileSetting> value = std::make_shared<FileClass>();
        value->decodeKeys(coder);
        return value;
    }
private:
    std::optional<QUrl> authoringPath_;
    CanSetPathAction canSetPathAction_;
};
using FileSettingPtr = std::shared_ptr<FileSetting>;

class ImageFileSetting : public FileSetting {
public:
    static constexpr QLatin1String className{"ImageFileSetting"};
    ImageFileSetting() = default;
    // allowsUserImage off, autoScale on, optional on.
    static std::shared_ptr<ImageFileSetting> initWithAuthoringPath(std::optional<QUrl> authoringPath);

    bool allowsUserImage() const { return allowsUserImage_; }
    void setAllowsUserImage(bool allows) { allowsUserImage_ = allows; }
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool autoScale) { autoScale_ = autoScale; }
    // Kept in memory only.
    bool optional() const { return optional_; }
    void setOptional(bool optional) { optional_ = optional; }

    QString selectionKind() const override;
    // A plain image setting of the same file with the initial flags.
    SettingTypePtr copyValue() const override;
    void takeValue(const SettingType& other) override;
    QString typeID() const override;
    QString cellIdentifier() const override;
    QString entryFolder() const override;
    foundation::JsonObject exportDictionary() override;
    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

protected:
    void decodeKeys(foundation::KeyedUnarchiver& coder) override;

private:
    bool allowsUserImage_ = false;
    bool autoScale_ = true;
    bool optional_ = true;
};

// A capture of the next cue's screen on the phone.
class ScreenCaptureImageFileSetting : public ImageFileSetting {
public:
    static constexpr QLatin1String className{"ScreenCaptureImageFileSetting"};
    ScreenCaptureImageFileSetting() = default;

    bool useNextScreen() const { return useNextScreen_; }
    void setUseNextScreen(bool use) { useNextScreen_ = use; }

    QString typeID() const override;
    foundation::JsonObject exportDictionary() override;
    QString archiveClassName() const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

private:
    bool useNextScreen_ = true;
};

// A file setting of one media kind, typed and archived under its class name.
template <class Self>
class MediaFileSetting : public FileSetting {
public:
    using FileSetting::FileSetting;

    SettingTypePtr copyValue() const override { return std::make_shared<Self>(authoringPath()); }
    QString typeID() const override { return Self::className; }
    QString archiveClassName() const override { return Self::className; }
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder) { return decodeAs<Self>(coder); }
};

class AudioFileSetting : public MediaFileSetting<AudioFileSetting> {
public:
    static constexpr QLatin1String className{"AudioFileSetting"};
    using MediaFileSetting::MediaFileSetting;

    QString entryFolder() const override;
};

class VideoFileSetting : public MediaFileSetting<VideoFileSetting> {
public:
    static constexpr QLatin1String className{"VideoFileSetting"};
    using MediaFileSetting::MediaFileSetting;

    QString selectionKind() const override;
    QString entryFolder() const override;
};

class TextFileSetting : public MediaFileSetting<TextFileSetting> {
public:
    static constexpr QLatin1String className{"TextFileSetting"};
    using MediaFileSetting::MediaFileSetting;

    QString selectionKind() const override;
    QString entryFolder() const override;
};

}  // namespace orbisk
