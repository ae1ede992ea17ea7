// Feeds arbitrary bytes to the scene-file installer as a received scene file: container tag, unscrambling,
// the password-protected zip and the description inside. Every input installs into an emptied library.

#include "Velkaro/model/recent_scenes.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"
#include "platform/foundation/preferences.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

struct FuzzLibrary {
    QTemporaryDir root;
    foundation::Preferences preferences{root.filePath("preferences.ini")};
    velkaro::SceneFileCoordinator coordinator{velkaro::RecentScenes(preferences)};

    FuzzLibrary() { coordinator.useDocumentsDirectory(root.filePath("Documents")); }

    void clear() {
        QDir(coordinator.scenesDirectory).removeRecursively();
        coordinator.useDocumentsDirectory(root.filePath("Documents"));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzLibrary library;
    const QString sceneFile = library.root.filePath("input.vkoscene");
    QFile file(sceneFile);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    velkaro::SceneInstaller installer(library.coordinator);
    (void)installer.installScene(sceneFile, QDir(library.coordinator.scenesDirectory).filePath("Fuzzed"));
    library.clear();
    return 0;
}
