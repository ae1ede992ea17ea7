// Feeds arbitrary bytes to the authoring program's project reader (binary and XML property lists,
// the keyed archive, the scene model with every cue class) and, for a project that opens, to the
// scene description and the instruction sheet built from it.

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/document_window.h"
#include "Orbisk/model/instruction_sheet.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

struct FuzzProgram {
    QTemporaryDir folder;
    FuzzProgram() {
        orbisk::registerAllCueClasses();
        orbisk::OpenDocuments::installProjectFolderResolver();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzProgram program;
    const QString path = program.folder.filePath(QStringLiteral("input.vkosceneproj"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    if (auto scene = orbisk::readProjectFile(path)) {
        (void)(*scene)->exportDictionary();
        (void)orbisk::instructionsText(**scene);
    }
    return 0;
}
