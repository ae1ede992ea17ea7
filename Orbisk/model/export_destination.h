#pragma once

#include "scenefile/zip.h"

#include <QString>

#include <optional>

namespace orbisk {

// Why a scene exported from the project at projectFile, packing media (entry -> source file),
// must not be written at destination, if it must not: the scene file would replace the project
// or one of the files it packs. Links and other names of the same file count as that file.
std::optional<QString> exportDestinationFault(const QString& destination, const std::optional<QString>& projectFile,
                                              const scenefile::EntryMap& media);

}  // namespace orbisk
