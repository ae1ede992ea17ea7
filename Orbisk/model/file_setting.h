#pragma once

#include "Orbisk/model/setting_type.h"

#include <QUrl>

#include <functional>
#include <optional>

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

// A value naming a file on the author's disk, stored absolutely and relative to the project folder.
// Made only as one of its subclasses; a plain one comes only from an old project file.
class FileSetting : public SettingType {
public:
    static constexpr QLatin1String className{"FileSetting"};
    static constexpr QLatin1String fileNameKey{"FileName"};
    static constexpr QLatin1String authoringPathKey{"AuthoringPath"};

    FileSetting() = default;
    explicit FileSetting(std::optional<QUrl> authoringPath) : authoringPath_(std::move(authoringPath)) {}

    // The name the file travels under: the last path component, empty without a file.
    virtual QString exportFileName() const;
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
    // {prefix + last path component -> path}, empty without a file.
    scenefile::EntryMap assetEntry(const QString& prefix) const;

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
    scenefile::EntryMap assetFiles() override;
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

class AudioFileSetting : public FileSetting {
public:
    static constexpr QLatin1String className{"AudioFileSetting"};
    using FileSetting::FileSetting;

    SettingTypePtr copyValue() const override;
    QString typeID() const override;
    scenefile::EntryMap assetFiles() override;
    QString archiveClassName() const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);
};

class VideoFileSetting : public FileSetting {
public:
    static constexpr QLatin1String className{"VideoFileSetting"};
    using FileSetting::FileSetting;

    QString selectionKind() const override;
    SettingTypePtr copyValue() const override;
    QString typeID() const override;
    scenefile::EntryMap assetFiles() override;
    QString archiveClassName() const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);
};

class TextFileSetting : public FileSetting {
public:
    static constexpr QLatin1String className{"TextFileSetting"};
    using FileSetting::FileSetting;

    QString selectionKind() const override;
    SettingTypePtr copyValue() const override;
    QString typeID() const override;
    scenefile::EntryMap assetFiles() override;
    QString archiveClassName() const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

protected:
    static constexpr QLatin1String textsPrefix{"Texts/"};
};

}  // namespace orbisk
