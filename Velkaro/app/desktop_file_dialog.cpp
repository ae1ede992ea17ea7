/*
 * Passes file and folder requests to Qt's static dialogs, and chooses at run time between those
 * and a scripted dialog that needs no display.
 */
#include "Velkaro/app/desktop_file_dialog.h"

#include "platform/ui/controllers/document_picker_fake_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>

namespace velkaro {

QStringList DesktopFileDialog::getOpenFileNames(const QString& caption, const QString& directory, const QString& filter) {
    // With a null parent the dialog belongs to no window; cancelling returns an empty list.
    return QFileDialog::getOpenFileNames(nullptr, caption, directory, filter);
}

QString DesktopFileDialog::getExistingDirectory(const QString& caption, const QString& directory) {
    return QFileDialog::getExistingDirectory(nullptr, caption, directory);
}

std::shared_ptr<ui::FileDialog> DesktopFileDialog::forThisDisplay() {
    // The cast gives null for no application or one without widgets, and && then stops before the
    // platform is asked.
    const bool shown = qobject_cast<QApplication*>(QCoreApplication::instance()) &&
                       QGuiApplication::platformName() != QStringLiteral("offscreen") &&
                       QGuiApplication::platformName() != QStringLiteral("minimal");
    if (shown) return std::make_shared<DesktopFileDialog>();
    // An empty script cancels every request.
    return std::make_shared<ui::FakeFileDialog>();
}

}  // namespace velkaro
