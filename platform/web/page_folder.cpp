/*
 * Confines picture lookups to one folder by checking each path twice, first as written and then
 * with its links resolved.
 */
#include "platform/web/page_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace web {

std::expected<PageFolder, PageRefusal> PageFolder::fromBaseURL(const QUrl& base) {
    // An address that is not local, or names a host, becomes an empty path, which the next check
    // refuses.
    const QFileInfo folder(base.isLocalFile() && base.host().isEmpty() ? base.toLocalFile() : QString());
    if (folder.filePath().isEmpty() || !folder.isDir())
        return std::unexpected(PageRefusal{QStringLiteral("the base address is not a local folder")});
    return PageFolder(folder.canonicalFilePath());
}

bool PageFolder::holds(const QString& path) const {
    // The added slash keeps /pages from holding /pages-old. The root folder needs its own case,
    // since "/" plus a slash would match nothing.
    return path.startsWith(path_ + u'/') || (path_ == u"/" && path.size() > 1 && path.startsWith(u'/'));
}

std::expected<std::optional<QString>, PageRefusal> PageFolder::locate(const QString& source) const {
    // Cleaning folds ".." away in the text alone, so a path that climbs out is refused before the
    // disk is asked.
    const QString written = QDir::cleanPath(path_ + u'/' + source);
    if (source.isEmpty() || !holds(written))
        return std::unexpected(PageRefusal{QStringLiteral("a picture's address leaves the base folder")});
    const QFileInfo file(written);
    // A link to nothing is nothing: it is not followed anywhere.
    if (!file.exists()) return std::nullopt;
    const QString resolved = file.canonicalFilePath();
    // The written path may pass through links, so the place they lead to must be inside as well.
    if (!holds(resolved))
        return std::unexpected(PageRefusal{QStringLiteral("a picture links outside the base folder")});
    std::error_code error;
    // With an error code the call does not throw; a failed lookup gives false and so a refusal.
    if (!std::filesystem::is_regular_file(std::filesystem::path(QFile::encodeName(resolved).toStdString()), error))
        return std::unexpected(PageRefusal{QStringLiteral("a picture is not a plain file")});
    return resolved;
}

}  // namespace web
