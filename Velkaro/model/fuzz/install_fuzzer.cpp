// Feeds arbitrary bytes to the scene-file installer (container, zip, description) and, with the first byte
// odd, to the description reader and writer directly, since random bytes seldom pass the archive password.

#include "Velkaro/model/recent_scenes.h"
#include "Velkaro/model/scene.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"
#include "platform/foundation/preferences.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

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

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzLibrary library;
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] & 1) {
        const QString folder = library.root.filePath("direct");
        QDir().mkpath(folder);
        writeFile(QDir(folder).filePath(velkaro::Scene::descriptionFileName), bytes);
        velkaro::Scene scene(folder);
        scene.save();
    } else {
        const QString sceneFile = library.root.filePath("input.vkoscene");
        writeFile(sceneFile, bytes);
        velkaro::SceneInstaller installer(library.coordinator);
        (void)installer.installScene(sceneFile, QDir(library.coordinator.scenesDirectory).filePath("Fuzzed"));
    }
    library.clear();
    return 0;
}
