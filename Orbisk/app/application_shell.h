#pragma once

#include "Orbisk/app/app_delegate.h"
#include "Orbisk/editor/editor_shell.h"
#include "Orbisk/editor/main_window_controller.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace orbisk {

class UpdateCheck;

namespace editor {
class MainWindowController;
}

// The application around the document windows: it gives each window its menus, sends the
// commands to the focused window, keeps the recent files, owns the cue clipboard, the scene
// export and the update check, and ends the program with the last window.
class ApplicationShell : public QObject, public editor::EditorShell, public std::enable_shared_from_this<ApplicationShell> {
    Q_OBJECT
public:
    static constexpr int maximumRecentFiles = 8;
    static constexpr QLatin1String recentFilesKey{"RecentFiles"};

    static std::shared_ptr<ApplicationShell> make();
    ~ApplicationShell() override;

    // A new document window, shown.
    std::shared_ptr<editor::MainWindowController> createNewFile();
    void load();
    void openRecentFile(int index);
    void clearRecentMenu();
    // Asks every window in turn; false while a window's question is up.
    bool shouldTerminate();
    void checkForUpdate(bool silent);

    const QStringList& recentFiles() const { return recentFiles_; }
    editor::MainWindowController* focusedWindowController() const;

    bool exportScene(const QString& destination, const Scene& scene, bool legacy) override;
    void exportSceneInBackground(const QString& destination, const Scene& scene, std::function<void(bool)> done) override;
    bool makeInstructionsText(const QString& destination, const Scene& scene) override;
    void addRecentFile(const QString& path) override;
    void updateUndoMenuItems() override;
    void windowDidBecomeKey(editor::MainWindowController& window) override;
    void windowDidClose(editor::MainWindowController& window) override;
    std::vector<std::shared_ptr<Cue>>& copiedCues() override { return copiedCues_; }

private:
    ApplicationShell();
    void decorate(editor::MainWindowController& window);
    void loadRecentFiles();
    void saveRecentFiles() const;
    void rebuildRecentMenus();
    template <class Command>
    QAction* command(QMenu* menu, const QString& title, const QKeySequence& keys, Command command);

    std::unique_ptr<AppDelegate> exporter_;
    std::vector<std::shared_ptr<Cue>> copiedCues_;
    QStringList recentFiles_;
    QPointer<editor::MainWindowController> focused_;
    std::vector<QPointer<QMenu>> recentMenus_;
    UpdateCheck* updateCheck_ = nullptr;
};

}  // namespace orbisk
