#pragma once

#include "Velkaro/model/scene_file_coordinator.h"
#include "scenefile/zip.h"

#include <QString>

#include <expected>
#include <optional>

namespace velkaro {

// Why a scene file could not be unpacked: a zip failure, or a file error with its description.
struct UnpackError {
    std::optional<scenefile::ZipError> zipError;
    QString description;
};

// An alert for the performer, titled "Error".
struct InstallAlert {
    static const QString title;  // "Error"
    QString message;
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
// Installs into one library take turns (a lock on the documents folder).
class SceneInstaller {
public:
    static const QString decodeFailureText;
    static const QString expiredSceneText;

    explicit SceneInstaller(SceneFileCoordinator& coordinator);

    // The scene's name for a file: its name without the extension, and without a second "vkoscene" or "zip".
    static QString sceneNameForFile(const QString& sceneFile);
    // "Keep both": the destination with " alt" appended, again until nothing of that name exists.
    static QString keepBothDestination(const QString& destination);

    // Unpacks the scene file's archive into destination (created as needed; same-named files replaced).
    std::expected<void, UnpackError> unpackSceneFile(const QString& sceneFile, const QString& destination) const;

    // Installs into destination (a folder of the scenes directory) and records the scene among the recent
    // ones; a re-import keeps the performer's cue selection when the cues are unchanged and keeps the folder's
    // other files. The installed folder, or the alert to show.
    std::expected<QString, InstallAlert> installScene(const QString& sceneFile, const QString& destination);

    // Clears what interrupted installs left in the documents folder: staging folders and the temporary
    // archive go; a scene that an older version had moved aside and not put back returns to the scenes
    // directory under a free name. Done before every install and when a program opens the library.
    void clearInterruptedInstalls() const;

private:
    QString stagingParent() const;
    // clearInterruptedInstalls with the install lock already held.
    void clearLeftovers() const;
    std::expected<QString, InstallAlert> installLocked(const QString& sceneFile, const QString& destination);

    SceneFileCoordinator& coordinator_;
};

}  // namespace velkaro
