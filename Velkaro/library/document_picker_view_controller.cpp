/*
 * Adapts the platform's document picker to scene files: the constructor turns the caller's actions
 * into the picker's callbacks, and present() starts it afterwards, so the actions are in place
 * before a dialog can end.
 */
#include "Velkaro/library/document_picker_view_controller.h"

#include "Velkaro/model/scene_file_coordinator.h"

namespace velkaro {

DocumentPickerViewController::DocumentPickerViewController(std::shared_ptr<ui::FileDialog> dialog,
                                                           std::function<void()> onDismiss,
                                                           std::function<void(const QString& file)> onPick,
                                                           std::function<void(const QString& file)> onRefuse)
    : picker_(std::move(dialog), {SceneFileCoordinator::sceneFileExtension}, false) {
    picker_.wasCancelled = std::move(onDismiss);
    picker_.didRefuseDocument = std::move(onRefuse);
    picker_.didPickDocuments = [onPick = std::move(onPick)](const QList<QUrl>& urls) {
        // front() needs a non-empty list, hence the test before it.
        if (!urls.isEmpty() && onPick) onPick(urls.front().toLocalFile());
    };
}

void DocumentPickerViewController::present() { picker_.present(); }

}  // namespace velkaro
