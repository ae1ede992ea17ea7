/*
 * Creates or adopts one folder and returns its path only after the entry found there passes checks
 * of type, owner and mode. The location comes from the environment when that names an existing
 * folder, else from /tmp. A refusal at the chosen location is returned as the error, with no
 * second attempt elsewhere.
 */
#include "platform/foundation/private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace foundation {

namespace {

std::expected<QString, PrivateFolderError> checkedFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is no failure here: whatever already has that name is judged by the checks below.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return std::unexpected(PrivateFolderError{QStringLiteral("cannot create %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)))});
    struct stat info {};
    // lstat examines the entry itself, where stat would follow a link and report on its target.
    if (::lstat(native.constData(), &info) != 0)
        return std::unexpected(PrivateFolderError{QStringLiteral("cannot examine %1").arg(path)});
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode))
        return std::unexpected(PrivateFolderError{QStringLiteral("%1 is not a folder").arg(path)});
    if (info.st_uid != ::geteuid())
        return std::unexpected(PrivateFolderError{QStringLiteral("%1 belongs to another user").arg(path)});
    // A mode of 0755 leaves 055 under the mask, so the folder is tightened to 0700; it is refused
    // only if chmod fails.
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return std::unexpected(PrivateFolderError{QStringLiteral("%1 is open to other users").arg(path)});
    return path;
}

}  // namespace

std::expected<QString, PrivateFolderError> privateRuntimeFolder(const QString& name) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return checkedFolder(QDir(runtime).filePath(name));
    return checkedFolder(QStringLiteral("/tmp/%1-%2").arg(name).arg(::geteuid()));
}

}  // namespace foundation
