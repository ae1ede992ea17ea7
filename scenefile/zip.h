#pragma once

#include <QString>

#include <expected>
#include <functional>
#include <map>
#include <optional>

namespace scenefile {

// Order and values are part of the error's identity (codes 0, 1, 2).
enum class ZipError { fileNotFound = 0, unzipFail = 1, zipFail = 2 };

// "File not found.", "Failed to unzip file.", "Failed to zip file."
QString zipErrorText(ZipError error);

// Entry name inside the archive -> source file path on disk.
using EntryMap = std::map<QString, QString>;
using ProgressCallback = std::function<void(double fraction)>;

// Stateless zip layer: deflate at the default level, optional traditional PKWARE encryption. Both operations
// block the caller and call the progress callback on its thread; the deflating and inflating run on a few
// worker threads meanwhile.
class Zip {
public:
    Zip() = delete;

    // Writes exactly the map's keys as entry names (a directory source is skipped). With a password
    // (even an empty one) every entry is encrypted with traditional PKWARE encryption.
    // Fails with zipFail when a source file cannot be opened or read, or the archive cannot be written; no partial
    // archive is left then. Progress: after each entry (bytes written / total), then 1.0.
    static std::expected<void, ZipError> createArchive(const EntryMap& entries, const QString& destination,
                                                       const std::optional<QString>& password,
                                                       const ProgressCallback& progress = {});

    // Extracts below destination (created if needed). Never writes outside it: absolute names, ".."
    // components and entries that would pass through a symbolic link are skipped (and so are symlink entries).
    // fileNotFound when the archive is missing; unzipFail for an unreadable archive, a wrong password or
    // damaged data (entries extracted before stay). An existing file is replaced only with overwrite on.
    static std::expected<void, ZipError> extractArchive(const QString& archive, const QString& destination,
                                                        bool overwrite, const std::optional<QString>& password,
                                                        const ProgressCallback& progress = {});

    // The archive-name test of extraction: every extension is accepted.
    static bool isValidFileExtension(const QString& extension) { return true; }
};

}  // namespace scenefile
