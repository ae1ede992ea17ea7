/*
 * Copies local files into a folder chosen in a dialog and removes the copies again when one fails.
 * share() checks the items, asks for the folder, then copies one by one under names from
 * freePath().
 */
#include "platform/ui/controllers/share_sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace ui {

ShareSheet::ShareSheet(std::shared_ptr<FileDialog> dialog)
    : dialog_(std::move(dialog)), directory_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {}

QString ShareSheet::freePath(const QString& folder, const QString& fileName) {
    QDir dir(folder);
    QFileInfo info(fileName);
    // The number goes before the last suffix ("Call.v2 2.vkoscene"); a dot file has none (".profile 2").
    bool dotFile = fileName.startsWith(QLatin1Char('.'));
    // "Call.v2.vkoscene" splits into "Call.v2" and ".vkoscene", while "README" keeps an empty
    // suffix.
    QString base = dotFile ? fileName : info.completeBaseName();
    QString suffix = dotFile || info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    QString candidate = dir.filePath(fileName);
    // Counts up from 2 until a name is free, so with "a.txt" and "a 2.txt" taken the result is "a
    // 3.txt".
    for (int number = 2; QFileInfo::exists(candidate); ++number)
        candidate = dir.filePath(QStringLiteral("%1 %2%3").arg(base).arg(number).arg(suffix));
    return candidate;
}

std::expected<QStringList, ShareError> ShareSheet::share(const QList<QUrl>& items) {
    auto fail = [](const QString& message) { return std::unexpected(ShareError{ShareError::Kind::Failed, message}); };
    for (const auto& item : items) {
        if (!item.isLocalFile() || !QFileInfo(item.toLocalFile()).isFile())
            return fail(QStringLiteral("Cannot share %1: not a local file").arg(item.toDisplayString()));
    }
    // Without a dialog the folder stays empty, which is reported as a cancel.
    QString folder = dialog_ ? dialog_->getExistingDirectory(caption, directory_) : QString();
    if (folder.isEmpty()) return std::unexpected(ShareError{ShareError::Kind::Cancelled, {}});
    if (!QFileInfo(folder).isDir()) return fail(QStringLiteral("Cannot share into %1: not a folder").arg(folder));

    QStringList saved;
    for (const auto& item : items) {
        QString source = item.toLocalFile();
        // Looked up after the previous copy was written, so two items with the same name get
        // different targets.
        QString target = freePath(folder, QFileInfo(source).fileName());
        if (!QFile::copy(source, target)) {
            // Only copies made by this call are listed, so files that were there before stay.
            for (const auto& copy : saved) QFile::remove(copy);
            return fail(QStringLiteral("Cannot save %1 to %2").arg(source, target));
        }
        saved << target;
    }
    return saved;
}

}  // namespace ui
