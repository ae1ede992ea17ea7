/*
 * Builds the library's sections from the two directories set by useDocumentsDirectory, and
 * exports, copies, renames and deletes scene folders. The listings start from directory entries:
 * allSceneURLs joins loose scenes with those of user folders, matchingScenePaths filters them, and
 * recentScenePaths puts the matches in the order of the recents list. folderListing gathers the
 * sections as paths, and folders turns these into unread scenes. Renaming and deleting change the
 * disk first and then correct recentScenes_ by looking at what the library still holds. No listing
 * is cached, so reloadFolderList pushes a fresh one to the watcher.
 */
#include "Velkaro/model/scene_file_coordinator.h"

#include "Velkaro/model/library_names.h"
#include "scenefile/scene_file_container.h"
#include "scenefile/zip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

namespace velkaro {

const QString SceneFileCoordinator::scenesFolderName = QStringLiteral("scenes");
const QString SceneFileCoordinator::foldersFolderName = QStringLiteral("folders");
const QString SceneFileCoordinator::temporaryArchiveName = QStringLiteral("__temp__.zip");
const QString SceneFileCoordinator::sceneFileExtension = QStringLiteral("vkoscene");
const QString SceneFileCoordinator::recordedVideoFileName = QStringLiteral("temp.mov");

namespace {

const QString recentsFolderTitle = QStringLiteral("Recents");
const QString importedFolderTitle = QStringLiteral("Imported");
const QString homeVariable = QStringLiteral("VELKARO_HOME");
// Shared by exportScene, which names its folder with it, and discardExport, which recognises the
// folder by it; the two must keep the same prefix.
const QString exportFolderPrefix = QStringLiteral("velkaro-export-");

void sortByName(QStringList& names) { std::sort(names.begin(), names.end(), nameLess); }

bool isHidden(const QString& name) { return name.startsWith(u'.'); }

}  // namespace

SceneFileCoordinator::SceneFileCoordinator(RecentScenes recentScenes) : recentScenes_(recentScenes) {}

SceneFileCoordinator& SceneFileCoordinator::shared() {
    static SceneFileCoordinator coordinator{RecentScenes()};
    return coordinator;
}

// A relative VELKARO_HOME is taken from the current working directory, and an empty one counts as
// unset.
QString SceneFileCoordinator::documentsDirectory() {
    const QString home = qEnvironmentVariable(homeVariable.toUtf8().constData());
    if (!home.isEmpty()) return QDir(home).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::optional<QString> SceneFileCoordinator::recordedVideoPath() {
    const QString path = QDir(documentsDirectory()).filePath(recordedVideoFileName);
    return QFileInfo(path).isFile() ? std::optional(path) : std::nullopt;
}

// Must run before any listing, since both directory members are empty strings until then. They are
// set even when creation fails; directories that already exist count as success.
bool SceneFileCoordinator::useDocumentsDirectory(const QString& documents) {
    const QDir root(documents);
    scenesDirectory = root.filePath(scenesFolderName);
    foldersDirectory = root.filePath(foldersFolderName);
    return QDir().mkpath(scenesDirectory) && QDir().mkpath(foldersDirectory);
}

// Only the scene name is lower-cased here, so an upper-case letter in searchText would match
// nothing. An empty search matches every name.
bool SceneFileCoordinator::matchesSearch(const QString& sceneName) const {
    return searchText.isEmpty() || sceneName.toLower().contains(searchText);
}

// The Scene constructor reads the description at once, unlike the unread scenes that folders hands
// out.
std::shared_ptr<Scene> SceneFileCoordinator::loadScene(const QString& path) const {
    return std::make_shared<Scene>(path, cueMaker_);
}

QStringList SceneFileCoordinator::looseSceneNames(bool* ok) const {
    QStringList names = directoryEntries(scenesDirectory, ok);
    names.removeAll(temporaryArchiveName);
    return names;
}

QStringList SceneFileCoordinator::userFolderPaths() const {
    // Only folders of the folders directory itself: a link out of the library (to /etc, say) or back into
    // its scenes would list what is no folder of the performer's.
    const QString root = QFileInfo(foldersDirectory).canonicalFilePath();
    QStringList paths;
    for (const QString& name : directoryEntries(foldersDirectory)) {
        const QString path = QDir(foldersDirectory).filePath(name);
        const QFileInfo info(path);
        // The entry's resolved parent must be the resolved folders directory. With root
        // "/lib/folders", the entry "Set" resolves to "/lib/folders/Set" and is kept, while a link
        // to "/etc" has the parent "/" and is dropped. An empty root, from a directory that does
        // not exist, accepts nothing.
        if (!root.isEmpty() && info.isDir() && QFileInfo(info.canonicalFilePath()).path() == root) paths.append(path);
    }
    return paths;
}

QStringList SceneFileCoordinator::scenePathsOfFolder(const QString& folder, bool* listed) const {
    QStringList names = directoryEntries(folder, listed);
    sortByName(names);
    // A scene that is a link is followed only while it stays in the library.
    const QString library = QFileInfo(QFileInfo(foldersDirectory).absolutePath()).canonicalFilePath();
    QStringList paths;
    for (const QString& name : names) {
        const QString path = QDir(folder).filePath(name);
        const QFileInfo info(path);
        // The added slash stops a sibling from passing as the library: "/data/lib2/x" starts with
        // "/data/lib" but not with "/data/lib/". A dangling link resolves to an empty path and is
        // left out too.
        if (info.isSymLink() && !info.canonicalFilePath().startsWith(library + u'/')) continue;
        paths.append(path);
    }
    return paths;
}

// Not filtered by search, expiry or cues, so name checks built on it see every listed scene. If
// the loose scenes cannot be listed the result is empty; a user folder that cannot be listed is
// merely skipped.
QStringList SceneFileCoordinator::allSceneURLs() const {
    QStringList urls;
    bool listed = false;
    const QStringList loose = looseSceneNames(&listed);
    if (!listed) return urls;
    for (const QString& name : loose) urls.append(QDir(scenesDirectory).filePath(name));
    for (const QString& folder : userFolderPaths()) {
        bool folderListed = false;
        const QStringList scenes = scenePathsOfFolder(folder, &folderListed);
        if (folderListed) urls.append(scenes);
    }
    return urls;
}

std::vector<std::shared_ptr<Scene>> SceneFileCoordinator::loadScenes(const QStringList& paths) const {
    std::vector<std::shared_ptr<Scene>> scenes;
    scenes.reserve(std::size_t(paths.size()));
    for (const QString& path : paths) scenes.push_back(loadScene(path));
    return scenes;
}

QStringList SceneFileCoordinator::matchingScenePaths() const {
    QStringList paths;
    for (const QString& url : allSceneURLs()) {
        // The name is tested first because it costs no file access, whereas the summary on the
        // next line reads the scene's description.
        if (!matchesSearch(QFileInfo(url).fileName())) continue;
        const auto summary = Scene::listingSummary(url, cueMaker_);
        if (!summary.isExpired && summary.hasCues) paths.append(url);
    }
    return paths;
}

QStringList SceneFileCoordinator::recentScenePaths() const {
    // By name in one pass: a tampered list of thousands of names against thousands of scenes stays linear.
    QHash<QString, QStringList> matchingByName;
    for (const QString& path : matchingScenePaths())
        matchingByName[QFileInfo(path).fileName().normalized(QString::NormalizationForm_C)].append(path);
    QStringList paths;
    QSet<QString> listed;
    for (const QString& recentName : recentScenes_.names()) {
        const QString name = recentName.normalized(QString::NormalizationForm_C);
        // A name listed twice is one row; a name of no scene none.
        if (listed.contains(name)) continue;
        listed.insert(name);
        // Appends each scene carrying the name, so a name found in two folders gives two rows; an
        // unknown name yields an empty list and adds nothing.
        paths.append(matchingByName.value(name));
    }
    return paths;
}

// Covers loose scenes alone and, unlike matchingScenePaths, keeps those without cues.
QStringList SceneFileCoordinator::importedScenePaths() const {
    QStringList names = looseSceneNames(nullptr);
    sortByName(names);
    QStringList paths;
    for (const QString& name : names) {
        if (!matchesSearch(name)) continue;
        const QString path = QDir(scenesDirectory).filePath(name);
        if (!Scene::listingSummary(path, cueMaker_).isExpired) paths.append(path);
    }
    return paths;
}

std::vector<std::shared_ptr<Scene>> SceneFileCoordinator::matchingScenes() const {
    return loadScenes(matchingScenePaths());
}

std::vector<std::shared_ptr<Scene>> SceneFileCoordinator::recentScenes() const {
    return loadScenes(recentScenePaths());
}

std::vector<std::shared_ptr<Scene>> SceneFileCoordinator::importedScenes() const {
    return loadScenes(importedScenePaths());
}

std::vector<FolderListing> SceneFileCoordinator::folderListing() const {
    std::vector<FolderListing> result;
    // The three flags are isOpening, canEdit and canEditContents, in the order FolderListing
    // declares them.
    result.push_back({Folder::Kind::recents, scenesDirectory, recentsFolderTitle, recentScenePaths(), true, false,
                      false});

    bool listed = false;
    // Called for its flag alone, since userFolderPaths does not report a failed listing. On
    // failure the result ends after Recents, without Imported.
    directoryEntries(foldersDirectory, &listed);
    if (!listed) return result;
    QStringList folderPaths = userFolderPaths();
    std::sort(folderPaths.begin(), folderPaths.end(),
              [](const QString& a, const QString& b) { return nameLessIgnoringCase(QFileInfo(a).fileName(), QFileInfo(b).fileName()); });
    for (const QString& folderPath : folderPaths) {
        bool folderListed = false;
        QStringList scenePaths = scenePathsOfFolder(folderPath, &folderListed);
        if (!folderListed) continue;
        // The flags keep their defaults: closed, with name and contents editable. Neither
        // searchText nor expiry narrows these scenes.
        result.push_back({Folder::Kind::user, folderPath, QFileInfo(folderPath).fileName(), std::move(scenePaths)});
    }

    result.push_back({Folder::Kind::imported, scenesDirectory, importedFolderTitle, importedScenePaths(), true,
                      false, true});
    return result;
}

std::vector<std::shared_ptr<Folder>> SceneFileCoordinator::folders() const {
    std::vector<std::shared_ptr<Folder>> result;
    for (const FolderListing& listing : folderListing()) {
        auto folder = std::make_shared<Folder>(listing.kind, listing.path, listing.name);
        // A row shows a scene's name: each is read when it is opened.
        for (const QString& path : listing.scenePaths) folder->scenes.push_back(Scene::unread(path, cueMaker_));
        folder->isOpening = listing.isOpening;
        folder->canEdit = listing.canEdit;
        folder->canEditContents = listing.canEditContents;
        result.push_back(std::move(folder));
    }
    return result;
}

std::optional<QString> SceneFileCoordinator::exportScene(const Scene& scene) const {
    bool listed = false;
    const QStringList items = directoryEntries(scene.path(), &listed);
    // The name becomes part of the target path, so it must be a plain name for the archive to land
    // inside the private folder.
    if (!listed || !isPlainName(scene.name())) return std::nullopt;
    // A fresh folder only this user can enter: created exclusively, so the archive's name is free in it.
    QTemporaryDir privateFolder(QDir(QDir::tempPath()).filePath(exportFolderPrefix + QStringLiteral("XXXXXX")));
    if (!privateFolder.isValid()) return std::nullopt;
    const QString target = privateFolder.filePath(scene.name() + u'.' + sceneFileExtension);
    const QDir sceneDir(scene.path());
    scenefile::EntryMap entries;
    for (const QString& item : items) {
        // Applies to the top level only: a hidden file inside a subfolder is still packed, as the
        // walk below asks for hidden files.
        if (isHidden(item)) continue;
        const QString itemPath = sceneDir.filePath(item);
        if (!QFileInfo(itemPath).isDir()) {
            entries[item] = itemPath;
            continue;
        }
        QDirIterator walk(itemPath, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString file = walk.next();
            // Keys are relative to the scene folder, such as "images/a.png", so the archive has no
            // enclosing folder. Only files are entered; an empty subfolder leaves no trace.
            entries[sceneDir.relativeFilePath(file)] = file;
        }
    }
    if (!scenefile::Zip::createArchive(entries, target, scenefile::archivePassword())) return std::nullopt;
    // Until here each early return deletes the folder with whatever was written in it. From now on
    // the caller owns it and hands the path to discardExport when done.
    privateFolder.setAutoRemove(false);
    return target;
}

void SceneFileCoordinator::discardExport(const QString& exportedFile) {
    QFile::remove(exportedFile);
    const QFileInfo folder(QFileInfo(exportedFile).absolutePath());
    // rmdir removes an empty folder only, so one that holds anything else stays, as does a folder
    // without the export prefix.
    if (folder.fileName().startsWith(exportFolderPrefix)) QDir().rmdir(folder.filePath());
}

void SceneFileCoordinator::duplicateScene(const Scene& scene) const {
    QStringList names;
    for (const QString& url : allSceneURLs()) names.append(QFileInfo(url).fileName());
    const QString original = scene.name();
    auto taken = [&](const QString& candidate) {
        return std::any_of(names.begin(), names.end(), [&](const QString& name) { return sameName(name, candidate); });
    };
    QString candidate = original;
    // With "Intro" and "Intro (1)" present, "Intro" is copied to "Intro (2)"; copying "Intro (1)"
    // gives "Intro (1) (1)". arg applies to the suffix literal alone, so a "%1" in the scene's own
    // name is left untouched.
    for (int counter = 1; taken(candidate); ++counter) candidate = original + QStringLiteral(" (%1)").arg(counter);
    copyFolder(scene.path(), QFileInfo(scene.path()).dir().filePath(candidate));
}

bool SceneFileCoordinator::hasSceneNamed(const QString& name) const {
    const QStringList urls = allSceneURLs();
    return std::any_of(urls.begin(), urls.end(), [&](const QString& url) { return sameName(QFileInfo(url).fileName(), name); });
}

void SceneFileCoordinator::forgetMissingRecentScenes() {
    recentScenes_.retain([this](const QString& name) { return hasSceneNamed(name); });
}

bool SceneFileCoordinator::renameScene(Scene& scene, const QString& newName) {
    // Copied before the rename, because name() comes from the path, which changes with it.
    const QString oldName = scene.name();
    // Renaming to the present name is refused as well, since that folder exists.
    if (!isPlainName(newName) || QFileInfo::exists(QFileInfo(scene.path()).dir().filePath(newName))) return false;
    if (!scene.rename(newName)) return false;
    // Asked after the rename, so the scene itself no longer counts. If another folder still holds
    // a scene of the old name, the recents entry stays with that one.
    if (!hasSceneNamed(oldName)) recentScenes_.rename(oldName, newName);
    return true;
}

bool SceneFileCoordinator::deleteScene(const Scene& scene) {
    const bool removed = scene.remove();
    // Runs after the removal, so the deleted scene is no longer found; if the folder is still
    // there, its name is found and stays in the list.
    forgetMissingRecentScenes();
    return removed;
}

void SceneFileCoordinator::deleteFolder(const Folder& folder) {
    folder.remove();
    forgetMissingRecentScenes();
}

void SceneFileCoordinator::reloadFolderList() {
    if (!watcher) return;
    // The new folders go in before the table is told to reload, so that it can draw from them.
    watcher->setFolders(folders());
    watcher->reloadSceneTable();
}

}  // namespace velkaro
