/*
 * Asks the file dialog for paths, checks each against the permitted extensions and reports the
 * outcome through one callback. The same extension list feeds both nameFilter, which guides the
 * dialog, and isPermitted, which decides.
 */
#include "platform/ui/controllers/document_picker.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace ui {

DocumentPicker::DocumentPicker(std::shared_ptr<FileDialog> dialog, QStringList extensions, bool allowsMultipleSelection)
    : dialog_(std::move(dialog)), extensions_(std::move(extensions)), multiple_(allowsMultipleSelection),
      directory_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {}

QString DocumentPicker::nameFilter() const {
    if (extensions_.isEmpty()) return QStringLiteral("Documents (*)");
    QStringList patterns;
    for (const auto& extension : extensions_) patterns << QStringLiteral("*.") + extension;
    // Extensions png and jpg give "Documents (*.png *.jpg)".
    return QStringLiteral("Documents (%1)").arg(patterns.join(QLatin1Char(' ')));
}

bool DocumentPicker::isPermitted(const QString& path) const {
    QFileInfo info(path);
    if (!info.isFile()) return false;
    if (extensions_.isEmpty()) return true;
    // The suffix is what follows the last dot, so "a.tar.gz" is matched as "gz"; "A.PNG" matches
    // "png".
    return extensions_.contains(info.suffix(), Qt::CaseInsensitive);
}

void DocumentPicker::present() {
    // Without a dialog the list is empty, which ends as a cancellation.
    QStringList chosen = dialog_ ? dialog_->getOpenFileNames(caption, directory_, nameFilter()) : QStringList();
    QList<QUrl> urls;
    QString refused;
    // A dialog may still hand back what its filter hid (a typed name), so the picker checks again.
    for (const auto& path : chosen) {
        if (!isPermitted(path)) {
            // Folders and missing paths are skipped without being remembered as refused.
            if (refused.isEmpty() && QFileInfo(path).isFile()) refused = path;
            continue;
        }
        urls << QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        if (!multiple_) break;
    }
    // One permitted file is enough to drop the refusal, even if others were turned away.
    if (urls.isEmpty() && !refused.isEmpty() && didRefuseDocument) {
        didRefuseDocument(refused);
    } else if (urls.isEmpty()) {
        if (wasCancelled) wasCancelled();
    } else if (didPickDocuments) {
        didPickDocuments(urls);
    }
}

}  // namespace ui
