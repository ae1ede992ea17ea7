#pragma once

#include <QByteArray>
#include <QString>

#include <expected>

namespace foundation {

struct FileError {
    QString message;  // one line naming the file and the reason
};

// Writes bytes to a file beside path and then puts it in place: readers see the old
// file or the new one, never a part; on failure the old file is left as it was.
std::expected<void, FileError> writeFileAtomically(const QString& path, const QByteArray& bytes);
std::expected<QByteArray, FileError> readFile(const QString& path);
// Makes the folder and its parents as needed; an existing folder is fine.
std::expected<void, FileError> makeFolder(const QString& path);

}  // namespace foundation
