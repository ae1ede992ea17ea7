/*
 * Keeps the process's open windows and recent-file handler in one shared state, and works out
 * which window a setting value belongs to. The installed resolver walks the windows in opening
 * order and returns the folder of the first whose scene holds the value.
 */
#include "Orbisk/model/document_window.h"

#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/scene.h"

#include <algorithm>

namespace orbisk {

namespace {

struct OpenDocumentsState {
    std::vector<DocumentWindowPtr> windows;
    std::function<void(const QString&)> recentFileHandler;
};

OpenDocumentsState& state() {
    // Created on first use, so it is ready however early a caller comes.
    static OpenDocumentsState instance;
    return instance;
}

bool holdsValue(const std::vector<SettingPtr>& settings, const SettingType& value) {
    // Compares addresses, not contents: two values with equal text are still different values.
    return std::any_of(settings.begin(), settings.end(),
                       [&value](const SettingPtr& setting) { return setting->settingType().get() == &value; });
}

// The window's scene holds the value in a top-level cue or in one of its groups.
bool sceneHolds(const Scene& scene, const SettingType& value) {
    for (const auto& cue : scene.root()->cues()) {
        if (holdsValue(cue->settings(), value)) return true;
    }
    for (const auto& group : scene.groupSettingManager()->sortedGroupSettings()) {
        if (holdsValue(group->settings(), value)) return true;
    }
    return false;
}

}  // namespace

void OpenDocuments::add(const DocumentWindowPtr& window) { state().windows.push_back(window); }

void OpenDocuments::remove(const DocumentWindowPtr& window) { std::erase(state().windows, window); }

// Returns a copy, so a caller may add or remove windows while looping over it.
std::vector<DocumentWindowPtr> OpenDocuments::windows() { return state().windows; }

void OpenDocuments::setRecentFileHandler(std::function<void(const QString&)> handler) {
    state().recentFileHandler = std::move(handler);
}

void OpenDocuments::addRecentFile(const QString& path) {
    // Without a handler the path is dropped.
    if (state().recentFileHandler) state().recentFileHandler(path);
}

void OpenDocuments::installProjectFolderResolver() {
    ProjectFolderContext::setOpenDocumentsResolver([](const SettingType& value) -> std::optional<QString> {
        for (const auto& window : state().windows) {
            // A window without a scene is passed over, since sceneHolds needs one to search.
            if (window->currentScene && sceneHolds(*window->currentScene, value)) return window->fileUrlRoot;
        }
        return std::nullopt;
    });
}

}  // namespace orbisk
