#pragma once

#include "Velkaro/model/scene_file_coordinator.h"
#include "scenefile/scene_file_container.h"

#include <QString>

#include <expected>

namespace velkaro {

// An alert for the performer, titled "Error".
struct InstallAlert {
    enum class Kind {
        Plain,
        Told,              // the reason is on standard error already
        AuthoringProject,  // a project of the authoring program, not its export
        DifferentScene,    // another scene holds the name, and the install was told to keep it
    };
    static const QString title;  // "Error"
    QString message;
    Kind kind = Kind::Plain;

    // The reason still to tell on standard error; empty when it was told already.
    QString untoldReason() const;
};

// The question asked before a scene file is installed over a scene of the same name.
struct NameClashAlert {
    static const QString title;    // "Warning"
    static const QString message;  // "Scene file already exists."
};

// Installs received scene files into the library: the container's tag is tested, the archive unscrambled and
// extracted with the archive password, the scene loaded and gated, then moved into place. Work happens in a
// hidden staging folder of the documents folder, so a failed install leaves the library as it was; a scene
// already at the destination is swapped with the new one in one step, so a crash leaves one or the other.
// Installs into one library take turns (a lock on the documents folder). The installer keeps copies of the
// library's places, so placeScene may run on a worker while recordInstall runs on the main thread.
class SceneInstaller {
public:
    static const QString decodeFailureText;
    static const QString expiredSceneText;
    // After the file's name: " is an authoring project, not a scene file: export it with Orbisk --export".
    static const QString authoringProjectText;
    // Why a file is none to install: "FILE is not a scene file", or the authoring project's text.
    static QString wrongKindText(const QString& file);

    // What an install does with a scene of other cues at the destination; the same cues are always updated.
    enum class Clash { ReplaceDifferentScene, KeepDifferentScene };

    explicit SceneInstaller(SceneFileCoordinator& coordinator);

    // The scene's name for a file: its name without the extension, and without a second "vkoscene" or "zip".
    static QString sceneNameForFile(const QString& sceneFile);
    // "Keep both": the destination with " alt" appended, again until nothing of that name exists.
    static QString keepBothDestination(const QString& destination);

    // Unpacks the scene file's archive into destination (created as needed; same-named files replaced), read in
    // place: no unscrambled copy is written.
    std::expected<void, scenefile::UnpackFailure> unpackSceneFile(const QString& sceneFile, const QString& destination) const;

    // Installs into destination (a folder of the scenes directory) and records the scene among the recent
    // ones; a re-import keeps the performer's cue selection when the cues are unchanged and keeps the folder's
    // other files. The installed folder, or the alert to show. placeScene, then recordInstall.
    std::expected<QString, InstallAlert> installScene(const QString& sceneFile, const QString& destination,
                                                      Clash clash = Clash::ReplaceDifferentScene);
    // The files' part of installScene, on any thread: the scene is unpacked, gated and moved into place.
    std::expected<QString, InstallAlert> placeScene(const QString& sceneFile, const QString& destination,
                                                    Clash clash = Clash::ReplaceDifferentScene) const;
    // The library's part, on the main thread: the placed scene joins the recent ones and the folder list.
    void recordInstall(const QString& placedScene) const;

    // Clears what interrupted installs left in the documents folder: staging folders and the temporary
    // archive go; a scene that an older version had moved aside and not put back returns to the scenes
    // directory under a free name. Done before every install and when a program opens the library.
    void clearInterruptedInstalls() const;

private:
    QString stagingParent() const;
    // clearInterruptedInstalls with the install lock already held.
    void clearLeftovers() const;
    std::expected<QString, InstallAlert> placeLocked(const QString& sceneFile, const QString& destination, Clash clash) const;

    SceneFileCoordinator* coordinator_;
    QString scenesDirectory_;
    QString foldersDirectory_;
    CueMaker cueMaker_;
};

}  // namespace velkaro
