#pragma once

#include "Orbisk/model/document_window.h"

#include <QLatin1String>
#include <QString>

#include <expected>
#include <memory>

namespace orbisk {

class Scene;

inline constexpr QLatin1String projectFileExtension{"vkosceneproj"};
inline constexpr QLatin1String sceneFileExtension{"vkoscene"};

struct ProjectFileError {
    QString message;  // one line
};

// Reads a project file: refuses exported scene files (by extension, any case, or by their
// "QRV4"/"QRV3" tag), resolves relative file paths against the file's folder, and answers
// the root object when it is a scene. Any decoding failure refuses the whole file.
std::expected<std::shared_ptr<Scene>, ProjectFileError> readProjectFile(const QString& path);

// Archives the scene with itself as root and replaces the file atomically: on failure the
// previous file is intact. File settings store their paths relative to the file's folder.
std::expected<void, ProjectFileError> writeProjectFile(const std::shared_ptr<Scene>& scene, const QString& path);

// The window's open: on success the window takes the scene and the file, its undo history is
// cleared and the file joins the recent files; on failure the window keeps what it had.
std::expected<void, ProjectFileError> openProject(const DocumentWindowPtr& window, const QString& path);

// The window's save of its current scene to path (save and save-as alike).
std::expected<void, ProjectFileError> saveProject(const DocumentWindowPtr& window, const QString& path);

}  // namespace orbisk
