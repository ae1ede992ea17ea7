#pragma once

#include "platform/ui/controllers/document_picker.h"

#include <memory>

namespace velkaro {

// The desktop's own file dialogs (Qt Widgets); needs a QApplication on a display.
class DesktopFileDialog : public ui::FileDialog {
public:
    QStringList getOpenFileNames(const QString& caption, const QString& directory, const QString& filter) override;
    QString getExistingDirectory(const QString& caption, const QString& directory) override;

    // The desktop's dialogs when a display shows them, else one that always cancels.
    static std::shared_ptr<ui::FileDialog> forThisDisplay();
};

}  // namespace velkaro
