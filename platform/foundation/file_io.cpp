/*
 * Reads and writes whole files and makes folders, returning each failure as a one-line message
 * instead of throwing it. The three operations share fileError, so their messages have the same
 * form.
 */
#include "platform/foundation/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace foundation {

namespace {

std::unexpected<FileError> fileError(const char* action, const QString& path, const QString& reason) {
    // All three values go in with one arg call, so a path that itself contains "%3" is not filled
    // in again.
    return std::unexpected(FileError{QStringLiteral("Cannot %1 \"%2\": %3").arg(QLatin1String(action), path, reason)});
}

}  // namespace

std::expected<void, FileError> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a short write (disk full) shows in write() and is never committed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fileError("write", path, file.errorString());
    // A short count is treated like a failed write: 64 of 5000 bytes written ends here, with the
    // target untouched.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fileError("write", path, reason);
    }
    if (!file.commit()) return fileError("write", path, file.errorString());
    return {};
}

std::expected<QByteArray, FileError> readFile(const QString& path) {
    if (QFileInfo(path).isDir()) return fileError("read", path, QStringLiteral("it is a folder"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fileError("read", path, file.errorString());
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got, so only the error state tells a broken read from a complete
    // one. An empty file passes and gives empty bytes.
    if (file.error() != QFileDevice::NoError) return fileError("read", path, file.errorString());
    return bytes;
}

std::expected<void, FileError> makeFolder(const QString& path) {
    std::error_code error;
    const std::filesystem::path folder(path.toStdString());
    // Returns false without an error when the folder already exists, so the result is ignored and
    // the check below decides.
    std::filesystem::create_directories(folder, error);
    if (!error && std::filesystem::is_directory(folder, error)) return {};
    // create_directories says nothing when the path is a file.
    const QString reason = error ? QString::fromLocal8Bit(error.message()) : QStringLiteral("Not a directory");
    return fileError("make", path, reason);
}

}  // namespace foundation
