#pragma once

#include "Orbisk/model/project_file.h"

#include <QByteArrayList>
#include <QString>

#include <expected>
#include <memory>

namespace orbisk {

class Scene;

// A new scene holding one cue of every catalogue entry, in catalogue order, each at its
// declared defaults and titled as a cue made from the library.
std::shared_ptr<Scene> makeCatalogueScene();

// Writes makeCatalogueScene() as a project file.
std::expected<void, ProjectFileError> writeCatalogueScene(const QString& path);

// One compact JSON object per catalogue entry, in catalogue order: "tag", "title" and
// "settings", each setting with its "name", "TypeID" and "default" (its value record less
// the TypeID).
QByteArrayList catalogueJsonLines();

}  // namespace orbisk
