// Feeds arbitrary bytes to the authoring program's project reader (binary and XML property lists,
// the keyed archive, the scene model with every cue class) and, for a project that opens, to the
// scene description and the instruction sheet built from it. Each input reads as in a fresh process:
// what the program keeps between projects (table numbering, the export day) is reset or fixed, so the
// same input always takes the same path. A new theme's drawn battery level (60 to 89) changes a value,
// never a path.

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/document_window.h"
#include "Orbisk/model/instruction_sheet.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/scene_description.h"
#include "Orbisk/model/table_data_setting.h"

#include <QByteArray>
#include <QDate>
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

FuzzProgram& program() {
    static FuzzProgram made;
    return made;
}

const QDate exportDay(2024, 5, 1);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)program();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    orbisk::TableDataSetting::restartNumbering();
    const QString path = program().folder.filePath(QStringLiteral("input.vkosceneproj"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    if (auto scene = orbisk::readProjectFile(path)) {
        (void)orbisk::sceneDescription(**scene, exportDay, QStringLiteral("1"));
        (void)orbisk::instructionsText(**scene);
    }
    return 0;
}
