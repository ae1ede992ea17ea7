/*
 * Prepares the shared SceneFileCoordinator for the program and turns a scene argument into a path.
 * Opening sets the preferences first, then the coordinator's cue maker, defaults and folder, and
 * last clears interrupted installs. A scene argument that exists on disk is answered without
 * opening the library.
 */
#include "Velkaro/app/player_library.h"

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"
#include "platform/foundation/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace velkaro {

namespace {

const QString homePreferencesFile = QStringLiteral("preferences.ini");

}  // namespace

SceneFileCoordinator& PlayerLibrary::open() {
    // An empty variable counts as unset. The preferences are replaced before the coordinator is
    // fetched, so the setup below runs with them in place.
    if (!qEnvironmentVariableIsEmpty("VELKARO_HOME")) {
        const QString home = SceneFileCoordinator::documentsDirectory();
        QDir().mkpath(home);
        foundation::Preferences::setStandard(std::make_shared<foundation::Preferences>(QDir(home).filePath(homePreferencesFile)));
    }
    auto& coordinator = SceneFileCoordinator::shared();
    coordinator.setCueMaker(CueRegistry::makeRecord);
    coordinator.recents().registerDefaults();
    coordinator.useDocumentsDirectory(SceneFileCoordinator::documentsDirectory());
    SceneInstaller(coordinator).clearInterruptedInstalls();
    return coordinator;
}

std::expected<QString, QString> PlayerLibrary::resolveScene(const QString& argument) {
    // An existing path wins over a library scene of the same name.
    if (QFileInfo::exists(argument)) return argument;
    QStringList named;
    for (const auto& folder : open().folderListing()) {
        for (const QString& path : folder.scenePaths) {
            // A path listed under several folders counts once; only different paths sharing a file
            // name make the argument ambiguous.
            if (QFileInfo(path).fileName() == argument && !named.contains(path)) named << path;
        }
    }
    if (named.size() == 1) return named.front();
    if (named.isEmpty()) return std::unexpected(argument + QStringLiteral(": no such file, and no scene of that name in the library"));
    return std::unexpected(argument + QStringLiteral(": more than one scene of that name in the library; give its folder as --list shows it"));
}

}  // namespace velkaro
