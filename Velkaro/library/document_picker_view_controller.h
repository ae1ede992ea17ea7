#pragma once

#include "platform/ui/controllers/document_picker.h"

#include <QString>

#include <functional>
#include <memory>

namespace velkaro {

// Picks one scene file ("vkoscene") in place (nothing is copied) through the desktop's file dialog. A file
// of another kind, which the dialog may still hand back, goes to onRefuse.
class DocumentPickerViewController {
public:
    DocumentPickerViewController(std::shared_ptr<ui::FileDialog> dialog, std::function<void()> onDismiss,
                                 std::function<void(const QString& file)> onPick,
                                 std::function<void(const QString& file)> onRefuse);

    // Runs the dialog; exactly one of the three actions runs.
    void present();

private:
    ui::DocumentPicker picker_;
};

}  // namespace velkaro
