#pragma once

#include <QByteArray>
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

// A failed zip operation: its error, and what exactly went wrong, for a diagnostic line. Converts to the bare
// error for callers that only tell the three apart.
struct ZipFailure {
    ZipError error;
    QString detail;

    operator ZipError() const { return error; }  // NOLINT(google-explicit-constructor)
    // The error's text followed by the detail, on one line.
    QString message() const;
};

// Entry name inside the archive -> source file path on disk.
using EntryMap = std::map<QString, QString>;
// Entry name inside the archive -> the entry's bytes, held in memory (what an export makes rather than copies).
using EntryBytes = std::map<QString, QByteArray>;
using ProgressCallback = std::function<void(double fraction)>;

// How the writer divides its work. Files up to inMemoryLimit are deflated whole, in memory, by one worker each;
// larger files are cut into blocks of blockSize deflated on all workers and joined into one deflate stream, so
// memory stays bounded by the blocks in flight whatever the file's size. One block's worth: a file of a few
// megabytes deflated whole keeps the writer waiting on one worker, a text file most of all.
struct ZipWriteLimits {
    qint64 inMemoryLimit = 1024 * 1024;
    qint64 blockSize = 1024 * 1024;
};

// Where a zip archive lies: in the file at path from offset to its end, every byte XOR-ed with scramble when one is
// given (a scene file holds its archive so, after a tag).
struct ArchiveLocation {
    QString path;
    qint64 offset = 0;
    std::optional<quint8> scramble;
};

// Every byte XOR-ed with a scramble key, in place: the same call scrambles and unscrambles.
void scramble(char* bytes, qint64 length, quint8 key);

// Where a new archive goes: the file at path, after tag, every archive byte XOR-ed with scramble when one is given
// (a scene file holds its archive so).
struct ArchiveTarget {
    QString path;
    QByteArray tag;
    std::optional<quint8> scramble;
};

// Stateless zip layer: deflate at the default level, optional traditional PKWARE encryption. Both operations
// block the caller and call the progress callback on its thread; the deflating and inflating run on a few
// worker threads meanwhile.
class Zip {
public:
    Zip() = delete;

    // Writes exactly the map's keys as entry names (a directory source is skipped). With a password
    // (even an empty one) every entry is encrypted with traditional PKWARE encryption.
    // Fails with zipFail when a source file cannot be opened or read, is no regular file (a device or a pipe),
    // changes while it is read, is too large for the archive format, or the archive cannot be written; no partial
    // archive is left then.
    // Progress: after each entry (bytes written / total), then 1.0.
    static std::expected<void, ZipFailure> createArchive(const EntryMap& entries, const QString& destination,
                                                         const std::optional<QString>& password,
                                                         const ProgressCallback& progress = {},
                                                         const ZipWriteLimits& limits = {});
    // The same in one pass into a target: the file is replaced whole when the archive is complete, and a failure
    // leaves the file that was there.
    static std::expected<void, ZipFailure> createArchive(const EntryMap& entries, const ArchiveTarget& target,
                                                         const std::optional<QString>& password,
                                                         const ProgressCallback& progress = {},
                                                         const ZipWriteLimits& limits = {});
    // The same with entries whose bytes are in memory beside those read from files, dated now; a name in both
    // takes the bytes.
    static std::expected<void, ZipFailure> createArchive(const EntryMap& entries, const EntryBytes& inMemory,
                                                         const ArchiveTarget& target,
                                                         const std::optional<QString>& password,
                                                         const ProgressCallback& progress = {},
                                                         const ZipWriteLimits& limits = {});

    // Extracts below destination (created if needed). Never writes outside it: absolute names, ".."
    // components and entries that would pass through a symbolic link are skipped (and so are symlink entries).
    // Before anything is written the whole archive is refused (unzipFail) when a name is nested deeper than
    // maximumEntryDepth or its path would exceed PATH_MAX, when its declared sizes exceed the free space, or when
    // a large entry claims an absurd compression ratio.
    // fileNotFound when the archive is missing; unzipFail for an unreadable archive, a wrong password, damaged
    // data, an entry that inflates past its declared size or a file that cannot be created or written (entries
    // extracted before stay). An existing file is replaced only with overwrite on.
    static std::expected<void, ZipFailure> extractArchive(const QString& archive, const QString& destination,
                                                          bool overwrite, const std::optional<QString>& password,
                                                          const ProgressCallback& progress = {});
    // The same for an archive inside a larger file, read in place.
    static std::expected<void, ZipFailure> extractArchive(const ArchiveLocation& archive, const QString& destination,
                                                          bool overwrite, const std::optional<QString>& password,
                                                          const ProgressCallback& progress = {});

    // The archive-name test of extraction: every extension is accepted.
    static bool isValidFileExtension(const QString& extension) { return true; }

    // Path components an entry name may have; far beyond any real scene's folders.
    static constexpr int maximumEntryDepth = 64;
    // An entry, or all entries together, declaring more than this many bytes must not inflate more than
    // maximumCompressionRatio times the stored size: real media and data tables never do, bombs always.
    static constexpr qint64 ratioCheckedAbove = 64 * 1024 * 1024;
    static constexpr qint64 maximumCompressionRatio = 100;
};

}  // namespace scenefile
