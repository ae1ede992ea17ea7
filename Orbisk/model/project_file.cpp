/*
 * Loads a Scene from a project archive and saves it back, alone or on behalf of a document window.
 * A read refuses unsuitable files step by step before it decodes; a write builds the archive in
 * memory, checks it, and only then replaces the file. The window functions build on these two, and
 * failures come back as a ProjectFileError. Encoding and decoding both run inside a
 * ReadingProjectFolderScope, which must outlive them because file settings depend on it for the
 * project's folder.
 */
#include "Orbisk/model/project_file.h"

#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/model_classes.h"
#include "Orbisk/model/scene.h"
#include "platform/foundation/file_io.h"
#include "scenefile/scene_file_container.h"

#include <QFileInfo>

namespace orbisk {

namespace {

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// The whole suffix after the last dot is compared, so "vkosceneproj" does not pass for "vkoscene".
// left(4) of a shorter file gives just its bytes, and an empty file matches no tag.
bool isSceneFile(const QString& path, const QByteArray& bytes) {
    if (QFileInfo(path).suffix().compare(sceneFileExtension, Qt::CaseInsensitive) == 0) return true;
    const QByteArray tag = bytes.left(4);
    return tag == scenefile::sceneFileHeader() || tag == scenefile::legacySceneFileHeader();
}

}  // namespace

std::expected<std::shared_ptr<Scene>, ProjectFileError> readProjectFile(const QString& path) {
    // A device or a pipe would be read forever.
    const QFileInfo info(path);
    if (info.exists() && !info.isDir() && !info.isFile()) {
        return std::unexpected(ProjectFileError{QStringLiteral("%1 is not a project file: not a regular file").arg(path)});
    }
    // A missing path gets past the check above and is reported here, with the message of readFile.
    auto read = foundation::readFile(path);
    if (!read) return std::unexpected(ProjectFileError{read.error().message});
    const QByteArray bytes = std::move(*read);
    if (isSceneFile(path, bytes)) {
        return std::unexpected(
            ProjectFileError{QStringLiteral("%1 is an exported scene file, not a project").arg(path)});
    }
    foundation::ClassRegistry registry;
    registerModelClasses(registry);
    ReadingProjectFolderScope projectFolder(folderOf(path));
    auto root = foundation::KeyedUnarchiver::unarchive(bytes, registry);
    if (!root) {
        return std::unexpected(
            ProjectFileError{QStringLiteral("%1 is not a project file: %2").arg(path, root.error().message)});
    }
    // An archive may decode well and still have another root, such as a single cue.
    auto scene = std::dynamic_pointer_cast<Scene>(*root);
    if (!scene) return std::unexpected(ProjectFileError{QStringLiteral("%1 holds no scene").arg(path)});
    return scene;
}

std::expected<void, ProjectFileError> writeProjectFile(const std::shared_ptr<Scene>& scene, const QString& path) {
    // Declared outside the block so that the folder scope ends right after the encoding while the
    // bytes live on.
    QByteArray bytes;
    {
        // Every file setting of the scene (also inside folders and the scene-wide cues) stores
        // its path relative to the project's folder, so the project can move with its media.
        ReadingProjectFolderScope projectFolder(folderOf(path));
        bytes = foundation::KeyedArchiver::archivedData(scene);
    }
    // Past the reader's bounds the saved project could never be opened again: keep the file as it was.
    if (!foundation::KeyedUnarchiver::withinReadingLimits(bytes)) {
        return std::unexpected(ProjectFileError{
            QStringLiteral("%1 is not saved: the project is too large to be opened again (shorten its longest tables)")
                .arg(path)});
    }
    if (auto written = foundation::writeFileAtomically(path, bytes); !written) {
        return std::unexpected(ProjectFileError{written.error().message});
    }
    return {};
}

std::expected<void, ProjectFileError> openProject(const DocumentWindowPtr& window, const QString& path) {
    auto scene = readProjectFile(path);
    if (!scene) return std::unexpected(scene.error());
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    window->fileUrlRoot = folderOf(absolutePath);
    window->currentFile = absolutePath;
    window->currentScene = *scene;
    (*scene)->setWindowController(window);
    // The recorded steps belong to the scene that was just replaced.
    if (window->undoManager) window->undoManager->removeAllActions();
    OpenDocuments::addRecentFile(absolutePath);
    return {};
}

std::expected<void, ProjectFileError> saveProject(const DocumentWindowPtr& window, const QString& path) {
    if (!window->currentScene) return std::unexpected(ProjectFileError{QStringLiteral("No scene to save")});
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    // The root moves to the new folder before the write, so a failed save has to put it back;
    // currentFile changes only after success and needs no such care.
    const QString previousRoot = window->fileUrlRoot;
    window->fileUrlRoot = folderOf(absolutePath);
    if (auto written = writeProjectFile(window->currentScene, absolutePath); !written) {
        window->fileUrlRoot = previousRoot;
        return written;
    }
    window->currentFile = absolutePath;
    if (window->undoManager) window->undoManager->removeAllActions();
    OpenDocuments::addRecentFile(absolutePath);
    return {};
}

}  // namespace orbisk
