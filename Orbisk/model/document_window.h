#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orbisk {

class Scene;

// The window's undo manager as the document model records into it. An action
// registered while an undo runs is its redo (the platform undo manager's rule).
class UndoRecorder {
public:
    virtual ~UndoRecorder() = default;
    virtual void registerUndo(std::function<void()> action) = 0;
    virtual void removeAllActions() = 0;
};

// What the document model needs of a document window: its scene, its project file
// and the folder that file settings store their paths relative to.
struct DocumentWindow {
    std::shared_ptr<Scene> currentScene;
    std::optional<QString> currentFile;
    QString fileUrlRoot = QStringLiteral("/");
    std::shared_ptr<UndoRecorder> undoManager;
};
using DocumentWindowPtr = std::shared_ptr<DocumentWindow>;

// The process-wide list of open document windows, in opening order. The window
// layer (or the command line, or a test) adds and removes its windows here.
class OpenDocuments {
public:
    static void add(const DocumentWindowPtr& window);
    static void remove(const DocumentWindowPtr& window);
    static std::vector<DocumentWindowPtr> windows();

    // The app shell's recent-files list; opening and saving a project report to it.
    static void setRecentFileHandler(std::function<void(const QString& path)> handler);
    static void addRecentFile(const QString& path);

    // Answers file settings that ask for their project folder outside a project read:
    // the folder of the first open window whose scene holds the value.
    static void installProjectFolderResolver();
};

}  // namespace orbisk
