#include "Velkaro/app/player_library.h"

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"
#include "platform/foundation/preferences.h"

#include <QDir>

namespace velkaro {

namespace {

const QString homePreferencesFile = QStringLiteral("preferences.ini");

}  // namespace

SceneFileCoordinator& PlayerLibrary::open() {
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

}  // namespace velkaro
