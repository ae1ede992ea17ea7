#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace orbisk {
class Cue;
class Scene;
}  // namespace orbisk

namespace orbisk::editor {

class MainWindowController;

// What a document window asks of the application that holds it: the scene export and the
// instruction sheet, the recent files, the menu state, the cue clipboard and the window list.
class EditorShell {
public:
    virtual ~EditorShell() = default;

    virtual bool exportScene(const QString& destination, const Scene& scene, bool legacy) = 0;
    // The preview's export: the scene is read and the author asked at once, the files are packed off the main
    // thread; done(written) runs on the main queue. A shell that cannot pack aside exports at once.
    virtual void exportSceneInBackground(const QString& destination, const Scene& scene, std::function<void(bool)> done) {
        done(exportScene(destination, scene, false));
    }
    virtual bool makeInstructionsText(const QString& destination, const Scene& scene) = 0;
    virtual void addRecentFile(const QString& path) = 0;
    // The focused window's edited mark and the Undo and Redo items follow its undo manager.
    virtual void updateUndoMenuItems() = 0;
    virtual void windowDidBecomeKey(MainWindowController& window) = 0;
    // The window has closed and left the window list.
    virtual void windowDidClose(MainWindowController& window) = 0;
    virtual std::vector<std::shared_ptr<Cue>>& copiedCues() = 0;
};

}  // namespace orbisk::editor
