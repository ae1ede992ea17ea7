// Feeds arbitrary bytes to the project reader as a project file (binary or XML property list holding a
// keyed archive), with the model's small test cue classes registered; a project that opens is exported
// as a scene description and saved again.

#include "Orbisk/model/cue_test_support.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/scene_description.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool cuesInstalled = [] {
        orbisk::testcues::installTestCues();
        return true;
    }();
    (void)cuesInstalled;
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fuzzed.") + orbisk::projectFileExtension);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    const auto scene = orbisk::readProjectFile(path);
    if (!scene) return 0;
    (void)foundation::writeJson(orbisk::sceneDescription(**scene, QDate(2024, 5, 1), QStringLiteral("1016")));
    (void)orbisk::writeProjectFile(*scene, folder.filePath(QStringLiteral("saved.") + orbisk::projectFileExtension));
    return 0;
}
