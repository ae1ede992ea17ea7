/*
 * Stores, resolves and exports the files that settings point to. A setting holds an absolute URL;
 * archiving also writes the path relative to the project folder, and reading tries that one first.
 * The folder comes from the project being read, else from the open documents resolver, else it is
 * "/". During an export the innermost ExportScope supplies entry names, and the export record and
 * the asset map both take their name from exportFileName(), so they agree as long as they are
 * built under the same scope.
 */
#include "Orbisk/model/file_setting.h"

#include <QDir>
#include <QFileInfo>

namespace orbisk {

namespace {
constexpr QLatin1String authoringRelativePathKey{"AuthoringRelativePath"};
constexpr QLatin1String allowUserImageKey{"AllowUserImage"};
constexpr QLatin1String autoScaleKey{"AutoScale"};
// Record keys are kept apart from archive keys even where the text is equal, because they can
// differ, as the auto scale pair does. Changing an archive key would stop existing projects from
// being read in full.
constexpr QLatin1String allowUserImageRecordKey{"AllowUserImage"};
constexpr QLatin1String autoScaleRecordKey{"IsAutoImageScalingEnabled"};
constexpr QLatin1String useNextScreenRecordKey{"UseNextScreen"};
constexpr QLatin1String imagesPrefix{"Images/"};
constexpr QLatin1String audiosPrefix{"Audios/"};
constexpr QLatin1String videosPrefix{"Videos/"};
constexpr QLatin1String textsPrefix{"Texts/"};
constexpr QLatin1String fileCellIdentifier{"FileSetting"};

// One per thread: a scope opened on one thread does not affect names asked for on another.
thread_local const ExportScope* currentExportScope = nullptr;

// "same.png" -> "same-2.png"; "Frames" -> "Frames-2".
QString numberedName(const QString& name, int number) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QLatin1Char('-') + QString::number(number);
    // Covers names without a dot (-1) and names that only start with one (0), so ".hidden" becomes
    // ".hidden-2". Otherwise the number goes before the last dot: "a.tar.gz" gives "a.tar-2.gz".
    if (dot <= 0) return name + suffix;
    return name.left(dot) + suffix + name.mid(dot);
}

// Shared by all threads, unlike the export scope.
struct ProjectFolderState {
    std::optional<QString> readingFolder;
    std::function<std::optional<QString>(const SettingType&)> openDocumentsResolver;
};

ProjectFolderState& projectFolderState() {
    static ProjectFolderState state;
    return state;
}

// The leading "/" is a component of its own; empty components (doubled or trailing "/") are dropped.
QStringList pathComponents(const QString& path) {
    QStringList components;
    // Makes "/a" and "a" differ in their first component, by which relativePath recognises
    // unrelated paths.
    if (path.startsWith(QLatin1Char('/'))) components.append(QStringLiteral("/"));
    components.append(path.split(QLatin1Char('/'), Qt::SkipEmptyParts));
    return components;
}

bool existsOnDisk(const QUrl& url) {
    // True for folders as well as files; a URL that is not local counts as absent.
    return url.isLocalFile() && QFileInfo::exists(url.toLocalFile());
}

// The text taken relative to the folder as a directory; ".." and "." are resolved.
QUrl resolvedAgainstFolder(const QString& relativeText, const QString& folderPath) {
    if (QDir::isAbsolutePath(relativeText)) return QUrl::fromLocalFile(QDir::cleanPath(relativeText));
    // With the folder "/shows/opening", "../x.png" becomes "/shows/x.png".
    return QUrl::fromLocalFile(QDir::cleanPath(folderPath + QLatin1Char('/') + relativeText));
}
}  // namespace

// ProjectFolderContext

void ProjectFolderContext::setReadingProjectFolder(std::optional<QString> folderPath) {
    projectFolderState().readingFolder = std::move(folderPath);
}

void ProjectFolderContext::setOpenDocumentsResolver(
    std::function<std::optional<QString>(const SettingType&)> resolver) {
    projectFolderState().openDocumentsResolver = std::move(resolver);
}

QString ProjectFolderContext::projectFolderFor(const SettingType& value) {
    const auto& state = projectFolderState();
    // The folder being read comes first, so a project that is still loading does not depend on
    // which windows are open.
    if (state.readingFolder) return *state.readingFolder;
    if (state.openDocumentsResolver) {
        if (auto folder = state.openDocumentsResolver(value)) return *folder;
    }
    return QStringLiteral("/");
}

ReadingProjectFolderScope::ReadingProjectFolderScope(const QString& folderPath) {
    ProjectFolderContext::setReadingProjectFolder(folderPath);
}

ReadingProjectFolderScope::~ReadingProjectFolderScope() {
    // Clears the folder instead of restoring an earlier one, so these scopes must not be nested.
    ProjectFolderContext::setReadingProjectFolder(std::nullopt);
}

bool isPackableFile(const QString& path) {
    return QFileInfo(path).isFile();
}

// ExportScope

ExportScope::ExportScope(QString stagingFolder) : stagingFolder_(std::move(stagingFolder)), outer_(currentExportScope) {
    currentExportScope = this;
}

ExportScope::~ExportScope() { currentExportScope = outer_; }

const ExportScope* ExportScope::current() { return currentExportScope; }

std::optional<QString> ExportScope::entryName(const FileSetting& setting) const {
    // Names are found by the setting's address, so a copy of a setting has no entry name of its
    // own.
    const auto found = names_.find(&setting);
    if (found == names_.end()) return std::nullopt;
    return found->second;
}

// The pointer leads into this scope's own map, so it must not be used after the scope ends. Null
// means that nothing is staged for the path.
const QByteArray* ExportScope::stagedBytes(const QString& path) const {
    const auto found = staged_.find(path);
    return found == staged_.end() ? nullptr : &found->second;
}

void ExportScope::nameEntries(const std::vector<std::shared_ptr<FileSetting>>& settings) {
    // Lives for this call only, so settings whose names must not collide have to be passed
    // together.
    std::map<QString, QString> sourceOfEntry;
    for (const auto& setting : settings) {
        const QString folder = setting->entryFolder();
        const QString name = setting->ownFileName();
        // Skips settings that pack nothing, have no file or already have a name, so a name once
        // given stays.
        if (folder.isEmpty() || name.isEmpty() || names_.contains(setting.get())) continue;
        const QString source = setting->entrySource();
        QString candidate = name;
        for (int number = 2;; ++number) {
            // Claims the entry, or finds who holds it. For /a/same.png, /b/same.png and
            // /a/same.png again, the names are same.png, same-2.png and same.png: one source
            // shares one entry.
            const auto [taken, isNew] = sourceOfEntry.try_emplace(folder + candidate, source);
            if (isNew || taken->second == source) break;
            // Built from the first name and not from the last candidate, so the third is
            // "same-3.png" and not "same-2-3.png".
            candidate = numberedName(name, number);
        }
        names_.emplace(setting.get(), candidate);
    }
}

// FileSetting

QString FileSetting::lastPathComponent(const QUrl& url) {
    // A trailing "/" does not matter: "/a/Frames/" gives "Frames". A URL that is not local has no
    // components and gives an empty name.
    const auto components = pathComponents(url.toLocalFile());
    return components.isEmpty() ? QString() : components.last();
}

QString FileSetting::ownFileName() const {
    return authoringPath_ ? lastPathComponent(*authoringPath_) : QString();
}

QString FileSetting::exportFileName() const {
    // Outside an export, or for a setting the scope has not named, the file's own name is used.
    if (const ExportScope* scope = ExportScope::current()) {
        if (auto name = scope->entryName(*this)) return *name;
    }
    return ownFileName();
}

QString FileSetting::entryFolder() const {
    // An empty folder means that the file is not packed: nameEntries and assetFiles both pass it
    // over. Subclasses override this to take part.
    return QString();
}

QString FileSetting::entrySource() const {
    // Also serves nameEntries as the identity of a file when it decides whether two settings may
    // share an entry.
    return authoringPath_ ? authoringPath_->toLocalFile() : QString();
}

scenefile::EntryMap FileSetting::assetFiles() {
    const QString folder = entryFolder();
    if (!authoringPath_ || folder.isEmpty()) return {};
    return {{folder + exportFileName(), entrySource()}};
}

QString FileSetting::projectFolderPath() const {
    return ProjectFolderContext::projectFolderFor(*this);
}

QString FileSetting::selectionKind() const {
    return QStringLiteral("File");
}

void FileSetting::takeValue(const SettingType& other) {
    // A value of another type changes nothing, while a file setting without a path clears this
    // one.
    if (auto source = dynamic_cast<const FileSetting*>(&other)) authoringPath_ = source->authoringPath_;
}

QString FileSetting::typeID() const {
    return QStringLiteral("FileSetting");
}

QString FileSetting::cellIdentifier() const {
    return fileCellIdentifier;
}

foundation::JsonObject FileSetting::exportDictionary() {
    auto record = SettingType::exportDictionary();
    record.insert(fileNameKey, exportFileName());
    return record;
}

QString FileSetting::archiveClassName() const {
    return className;
}

void FileSetting::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    SettingType::encodeWithCoder(coder);
    // Without a file neither key is written.
    if (!authoringPath_) return;
    coder.encodeUrl(authoringPathKey, *authoringPath_);
    // The relative form lets a project folder be moved together with its files; the absolute form
    // still finds files that stayed where they were.
    coder.encodeString(authoringRelativePathKey, relativePath(authoringPath_->toLocalFile(), projectFolderPath()));
}

void FileSetting::decodeKeys(foundation::KeyedUnarchiver& coder) {
    if (auto relative = coder.decodeString(authoringRelativePathKey)) {
        authoringPath_ = resolvedAgainstFolder(*relative, projectFolderPath());
    }
    // The relative path wins if its file exists. Otherwise the absolute one is taken, but only if
    // its file exists; if neither does, the relative result stays.
    if (authoringPath_ && existsOnDisk(*authoringPath_)) return;
    if (auto absolute = coder.decodeUrl(authoringPathKey); absolute && existsOnDisk(*absolute)) {
        authoringPath_ = *absolute;
    }
}

foundation::CodingPtr FileSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    return decodeAs<FileSetting>(coder);
}

// Relative to "/shows/closing", "/shows/opening/a.png" shares "/" and "shows", needs one ".." for
// "closing", and becomes "../opening/a.png".
QString FileSetting::relativePath(const QString& absolutePath, const QString& folderPath) {
    const auto file = pathComponents(absolutePath);
    const auto folder = pathComponents(folderPath);
    if (folder.isEmpty()) return absolutePath;
    qsizetype matched = 0;
    while (matched < folder.size() && matched < file.size() && folder[matched] == file[matched]) ++matched;
    // Nothing in common means that one path is absolute and the other is not, since two absolute
    // paths share at least "/".
    if (matched == 0) return absolutePath;
    QStringList parts;
    // A file that is an ancestor of the folder gets one ".." per extra folder component.
    for (qsizetype i = matched; i < folder.size(); ++i) parts.append(QStringLiteral(".."));
    parts.append(file.mid(matched));
    return parts.join(QLatin1Char('/'));
}

// ImageFileSetting

std::shared_ptr<ImageFileSetting> ImageFileSetting::initWithAuthoringPath(std::optional<QUrl> authoringPath) {
    auto value = std::make_shared<ImageFileSetting>();
    value->setAuthoringPath(std::move(authoringPath));
    return value;
}

QString ImageFileSetting::selectionKind() const {
    return QStringLiteral("Image");
}

SettingTypePtr ImageFileSetting::copyValue() const {
    return initWithAuthoringPath(authoringPath());
}

void ImageFileSetting::takeValue(const SettingType& other) {
    // The base takes the path from any kind of file setting; the two flags below come only from
    // another image setting.
    FileSetting::takeValue(other);
    if (auto source = dynamic_cast<const ImageFileSetting*>(&other)) {
        allowsUserImage_ = source->allowsUserImage_;
        autoScale_ = source->autoScale_;
    }
}

QString ImageFileSetting::typeID() const {
    return QStringLiteral("ImageFileSetting");
}

QString ImageFileSetting::cellIdentifier() const {
    // Follows typeID(), so a subclass that overrides only that gets a matching cell identifier.
    return typeID();
}

QString ImageFileSetting::entryFolder() const {
    return imagesPrefix;
}

foundation::JsonObject ImageFileSetting::exportDictionary() {
    auto record = FileSetting::exportDictionary();
    record.insert(allowUserImageRecordKey, allowsUserImage_);
    record.insert(autoScaleRecordKey, autoScale_);
    return record;
}

QString ImageFileSetting::archiveClassName() const {
    return className;
}

void ImageFileSetting::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    FileSetting::encodeWithCoder(coder);
    coder.encodeBool(allowUserImageKey, allowsUserImage_);
    coder.encodeBool(autoScaleKey, autoScale_);
}

void ImageFileSetting::decodeKeys(foundation::KeyedUnarchiver& coder) {
    // The base part resolves the path; the flags are this class's own addition to the archive.
    FileSetting::decodeKeys(coder);
    allowsUserImage_ = coder.decodeBool(allowUserImageKey);
    autoScale_ = coder.decodeBool(autoScaleKey);
}

foundation::CodingPtr ImageFileSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    return decodeAs<ImageFileSetting>(coder);
}

// ScreenCaptureImageFileSetting

QString ScreenCaptureImageFileSetting::typeID() const {
    return QStringLiteral("ScreenCaptureImageFileSetting");
}

foundation::JsonObject ScreenCaptureImageFileSetting::exportDictionary() {
    // Each level adds to its parent's record, so this one holds the file name and both image flags
    // before its own entry.
    auto record = ImageFileSetting::exportDictionary();
    record.insert(useNextScreenRecordKey, useNextScreen_);
    return record;
}

QString ScreenCaptureImageFileSetting::archiveClassName() const {
    return className;
}

foundation::CodingPtr ScreenCaptureImageFileSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    return decodeAs<ScreenCaptureImageFileSetting>(coder);
}

// AudioFileSetting, VideoFileSetting, TextFileSetting

QString AudioFileSetting::entryFolder() const {
    // Entry names collide only within one folder, so an audio and a text file of the same name
    // both keep it.
    return audiosPrefix;
}

QString VideoFileSetting::selectionKind() const {
    return QStringLiteral("Video");
}

QString VideoFileSetting::entryFolder() const {
    return videosPrefix;
}

QString TextFileSetting::selectionKind() const {
    return QStringLiteral("Text");
}

QString TextFileSetting::entryFolder() const {
    // Having a folder is what brings text files into assetFiles() and the naming of entries.
    return textsPrefix;
}

}  // namespace orbisk
