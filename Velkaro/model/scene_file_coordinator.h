#pragma once

#include "Velkaro/model/cue_record.h"
#include "Velkaro/model/folder.h"
#include "Velkaro/model/recent_scenes.h"
#include "Velkaro/model/scene.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The library screen as the coordinator sees it.
class SceneFileWatcher {
public:
    virtual ~SceneFileWatcher() = default;
    virtual void setFolders(std::vector<std::shared_ptr<Folder>> folders) = 0;
    virtual void reloadSceneTable() = 0;
};

// A section of the library as listed: the folder's attributes and its scenes' folders, none of them loaded.
struct FolderListing {
    Folder::Kind kind;
    QString path;
    QString name;
    QStringList scenePaths;
    bool isOpening = false;
    bool canEdit = true;
    bool canEditContents = true;
};

// The scene library on disk: loose scenes in "scenes", user folders of scenes in "folders", both in the
// player's documents folder. Every listing reads the disk afresh.
class SceneFileCoordinator {
public:
    static const QString scenesFolderName;      // "scenes"
    static const QString foldersFolderName;     // "folders"
    static const QString temporaryArchiveName;  // "__temp__.zip", never a scene
    static const QString sceneFileExtension;    // "vkoscene"
    static const QString recordedVideoFileName; // "temp.mov", what the camera scenes record last

    explicit SceneFileCoordinator(RecentScenes recentScenes);

    // The one coordinator of the process, over the standard preferences.
    static SceneFileCoordinator& shared();
    // The player's documents folder: $VELKARO_HOME when set, else the application data folder.
    static QString documentsDirectory();
    // The camera scenes' last recording in the documents folder; none while there is none.
    static std::optional<QString> recordedVideoPath();

    // Sets scenesDirectory and foldersDirectory below a documents folder and creates them.
    bool useDocumentsDirectory(const QString& documents);

    QStringList allSceneURLs() const;
    std::vector<std::shared_ptr<Scene>> matchingScenes() const;
    std::vector<std::shared_ptr<Scene>> recentScenes() const;
    std::vector<std::shared_ptr<Scene>> importedScenes() const;
    // "Recents", the user folders, "Imported", their scenes unread (Scene::unread).
    std::vector<std::shared_ptr<Folder>> folders() const;
    // The same sections with their scenes' folders only: chosen by each description's listing summary,
    // no scene's whole description is read.
    std::vector<FolderListing> folderListing() const;

    // A bare, password-protected zip of the scene folder, "<name>.vkoscene" in a new private folder (owner
    // only) of the temporary directory, so nothing planted there beforehand is followed or overwritten;
    // none when it cannot be made. discardExport removes it with its folder.
    std::optional<QString> exportScene(const Scene& scene) const;
    static void discardExport(const QString& exportedFile);
    // Copies the scene folder beside itself under the first free name "N (k)" of the whole library.
    void duplicateScene(const Scene& scene) const;
    void reloadFolderList();

    // Renames the scene's folder (refused when the name is taken beside it); the recent-scenes list follows
    // the new name unless another scene keeps the old one.
    bool renameScene(Scene& scene, const QString& newName);
    // Removes the scene's folder; a name no scene of the library carries any more leaves the recent-scenes list.
    bool deleteScene(const Scene& scene);
    // Removes the folder as Folder::remove does, with the same care for the recent-scenes list.
    void deleteFolder(const Folder& folder);

    RecentScenes& recents() { return recentScenes_; }
    const CueMaker& cueMaker() const { return cueMaker_; }
    void setCueMaker(CueMaker maker) { cueMaker_ = std::move(maker); }

    std::shared_ptr<Scene> openingScene;
    std::shared_ptr<SceneFileWatcher> watcher;
    QString scenesDirectory;
    QString foldersDirectory;
    // Already lower-cased by the library screen.
    QString searchText;

private:
    bool hasSceneNamed(const QString& name) const;
    void forgetMissingRecentScenes();
    bool matchesSearch(const QString& sceneName) const;
    std::shared_ptr<Scene> loadScene(const QString& path) const;
    std::vector<std::shared_ptr<Scene>> loadScenes(const QStringList& paths) const;
    // The performer's folders: entries of the folders directory that are folders there (a link that
    // leads elsewhere is none).
    QStringList userFolderPaths() const;
    // A folder's scenes in name order; a link out of the library is left out.
    QStringList scenePathsOfFolder(const QString& folder, bool* listed) const;
    QStringList matchingScenePaths() const;
    QStringList recentScenePaths() const;
    QStringList importedScenePaths() const;
    QStringList looseSceneNames(bool* ok) const;

    RecentScenes recentScenes_;
    CueMaker cueMaker_ = CueRecord::fromDictionary;
};

}  // namespace velkaro
