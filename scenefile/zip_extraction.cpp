// Extraction: one pass over the entries on the caller's thread reads every header and refuses an archive that
// would exhaust the disk or the file system; a second decides, in archive order, what may be written where
// (names checked, folders created, links refused); the file data is then inflated on worker threads.
#include "scenefile/zip.h"

#include "scenefile/archive_device.h"
#include "scenefile/entry_extractor.h"
#include "scenefile/parallel_jobs.h"

#include <quazip/quazip.h>
#include <quazip/unzip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringDecoder>

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>

namespace scenefile {

namespace {

struct EntryHeader {
    QString name;
    quint32 unixMode = 0;
    unz64_file_pos position{};
    EntryData data;
};

struct FileJob {
    QString name;
    QString target;
    EntryData data;
};

ZipFailure unzipFailure(const QString& detail)
{
    return ZipFailure{ZipError::unzipFail, detail};
}

// The stored bytes start after the local header, which minizip checks against the central one on opening.
std::optional<qint64> dataOffsetOfCurrent(unzFile handle)
{
    if (unzOpenCurrentFile3(handle, nullptr, nullptr, 1, nullptr) != UNZ_OK)
        return std::nullopt;
    const qint64 offset = qint64(unzGetCurrentFileZStreamPos64(handle));
    unzCloseCurrentFile(handle);
    return offset;
}

std::optional<EntryHeader> readEntryHeader(unzFile handle)
{
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    QByteArray rawName(qsizetype(info.size_filename), '\0');
    if (unzGetCurrentFileInfo64(handle, &info, rawName.data(), uLong(rawName.size()), nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = utf8(rawName);
    const std::optional<qint64> offset = dataOffsetOfCurrent(handle);
    if (utf8.hasError() || !offset || info.compressed_size > quint64(LLONG_MAX) ||
        info.uncompressed_size > quint64(LLONG_MAX))
        return std::nullopt;
    EntryHeader header{std::move(name), quint32(info.external_fa >> 16), {}, {}};
    unzGetFilePos64(handle, &header.position);
    EntryData& data = header.data;
    data.offset = *offset;
    data.compressedSize = qint64(info.compressed_size);
    data.size = qint64(info.uncompressed_size);
    data.crc = quint32(info.crc);
    data.method = int(info.compression_method);
    data.encrypted = (info.flag & 1) != 0;
    // With a data descriptor the writer did not know the CRC yet and checked with the file time instead.
    data.checkByte = quint8((info.flag & 8) != 0 ? info.dosDate >> 8 : info.crc >> 24);
    return header;
}

struct EntryList {
    std::vector<EntryHeader> headers;
    bool isBroken = false;  // an unreadable entry ends the list; what came before is still extracted
};

EntryList readEntryList(QuaZip& archive)
{
    EntryList list;
    do {
        std::optional<EntryHeader> header = readEntryHeader(archive.getUnzFile());
        if (!header) {
            list.isBroken = true;
            break;
        }
        list.headers.push_back(std::move(*header));
    } while (archive.goToNextFile());
    return list;
}

bool isDirectoryName(const QString& name)
{
    return name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
}

// Components of a name that stays below the destination; nothing for an absolute name, a ".." component,
// an empty name or an embedded NUL.
std::optional<QStringList> containedComponents(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QChar(0)))
        return std::nullopt;
    QStringList components = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    components.removeAll(QStringLiteral("."));
    if (components.isEmpty() || components.contains(QStringLiteral("..")))
        return std::nullopt;
    return components;
}

// Sizes that no real scene comes near: a bomb claims a huge size for a few stored bytes.
bool isAbsurdRatio(qint64 size, qint64 compressedSize)
{
    return size > Zip::ratioCheckedAbove && size / std::max<qint64>(compressedSize, 1) > Zip::maximumCompressionRatio;
}

qint64 saturatedSum(qint64 total, qint64 more)
{
    return more > LLONG_MAX - total ? LLONG_MAX : total + more;
}

// What no single entry may do, and what the entries together may not ask of the disk; checked before anything is
// written, so a refused archive leaves nothing behind.
std::expected<void, ZipFailure> refusalOf(const std::vector<EntryHeader>& headers, const QString& destination)
{
    qint64 declaredTotal = 0;
    qint64 storedTotal = 0;
    for (const EntryHeader& header : headers) {
        const std::optional<QStringList> components = containedComponents(header.name);
        if (!components)
            continue;  // skipped anyway
        if (components->size() > Zip::maximumEntryDepth)
            return std::unexpected(unzipFailure(
                QStringLiteral("%1 is nested deeper than %2 folders").arg(header.name).arg(Zip::maximumEntryDepth)));
        if (QFile::encodeName(destination + QLatin1Char('/') + components->join(QLatin1Char('/'))).size() >= PATH_MAX)
            return std::unexpected(unzipFailure(QStringLiteral("%1 makes a path too long").arg(header.name)));
        if (isDirectoryName(header.name))
            continue;
        declaredTotal = saturatedSum(declaredTotal, header.data.size);
        storedTotal = saturatedSum(storedTotal, header.data.compressedSize);
    }
    const qint64 available = QStorageInfo(destination).bytesAvailable();
    if (available >= 0 && declaredTotal > available)
        return std::unexpected(unzipFailure(
            QStringLiteral("needs %1 bytes, and %2 has only %3 free").arg(declaredTotal).arg(destination).arg(available)));
    for (const EntryHeader& header : headers) {
        const EntryData& data = header.data;
        if (!isDirectoryName(header.name) && isAbsurdRatio(data.size, data.compressedSize))
            return std::unexpected(unzipFailure(
                QStringLiteral("%1 claims to inflate %2 bytes to %3").arg(header.name).arg(data.compressedSize).arg(data.size)));
    }
    if (isAbsurdRatio(declaredTotal, storedTotal))
        return std::unexpected(
            unzipFailure(QStringLiteral("the entries claim to inflate %1 bytes to %2").arg(storedTotal).arg(declaredTotal)));
    return {};
}

// What becomes of an entry: written to a file, skipped (a name or a place that is not allowed, an existing file
// kept), or a failure of the file system that fails the extraction.
struct Skipped {};
using Placement = std::expected<std::variant<Skipped, QString>, ZipFailure>;

// Walks from the destination down through the folders, creating the missing ones; refuses any step that is a
// symbolic link or a file, so nothing is reached outside the destination.
Placement preparedFolder(const QString& destination, const QStringList& components)
{
    QString path = destination;
    for (const QString& component : components) {
        path += QLatin1Char('/') + component;
        const QFileInfo step(path);
        if (step.isSymLink() || (step.exists() && !step.isDir()))
            return Skipped{};
        if (!step.exists() && !QDir().mkdir(path) && !QFileInfo(path).isDir())
            return std::unexpected(unzipFailure(QStringLiteral("Could not create the folder %1").arg(path)));
    }
    return path;
}

Placement placementOf(const EntryHeader& header, const QString& destination, bool overwrite)
{
    const std::optional<QStringList> components = containedComponents(header.name);
    if (!components || (header.unixMode & S_IFMT) == S_IFLNK)
        return Skipped{};
    if (isDirectoryName(header.name)) {
        const Placement folder = preparedFolder(destination, *components);
        return folder ? Placement(Skipped{}) : folder;
    }
    const Placement folder = preparedFolder(destination, components->mid(0, components->size() - 1));
    const QString* folderPath = folder ? std::get_if<QString>(&*folder) : nullptr;
    if (!folderPath)
        return folder;
    const QString target = *folderPath + QLatin1Char('/') + components->last();
    const QFileInfo existing(target);
    if (existing.isSymLink() || existing.isDir() || (existing.exists() && !overwrite))
        return Skipped{};
    return target;
}

// The caller's-thread pass that places the entries, in archive order.
std::expected<std::vector<FileJob>, ZipFailure> plannedJobs(const std::vector<EntryHeader>& headers,
                                                            const QString& destination, bool overwrite)
{
    std::vector<FileJob> jobs;
    std::map<QString, std::size_t> jobOfTarget;
    for (const EntryHeader& header : headers) {
        const Placement placement = placementOf(header, destination, overwrite);
        if (!placement)
            return std::unexpected(placement.error());
        const QString* target = std::get_if<QString>(&*placement);
        if (!target)
            continue;
        FileJob job{header.name, *target, header.data};
        // A later entry of the same name wins when overwriting, and is skipped otherwise, as it would be in turn.
        if (const auto earlier = jobOfTarget.find(job.target); earlier != jobOfTarget.end()) {
            if (overwrite)
                jobs[earlier->second] = std::move(job);
            continue;
        }
        jobOfTarget.emplace(job.target, jobs.size());
        jobs.push_back(std::move(job));
    }
    return jobs;
}

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar character) { return character.unicode() < 0x80; });
}

}  // namespace

std::expected<void, ZipFailure> Zip::extractArchive(const QString& archive, const QString& destination,
                                                    bool overwrite, const std::optional<QString>& password,
                                                    const ProgressCallback& progress)
{
    return extractArchive(ArchiveLocation{archive, 0, std::nullopt}, destination, overwrite, password, progress);
}

std::expected<void, ZipFailure> Zip::extractArchive(const ArchiveLocation& location, const QString& destination,
                                                    bool overwrite, const std::optional<QString>& password,
                                                    const ProgressCallback& progress)
{
    const QString& archivePath = location.path;
    const QFileInfo archiveInfo(archivePath);
    if (!archiveInfo.exists())
        return std::unexpected(ZipFailure{ZipError::fileNotFound, archivePath});
    const double archiveSize = double(std::max<qint64>(archiveInfo.size() - location.offset, 0));
    if (!QDir().mkpath(destination))
        return std::unexpected(unzipFailure(QStringLiteral("Could not create the folder %1").arg(destination)));
    const QString canonicalDestination = QFileInfo(destination).canonicalFilePath();

    ArchiveDevice device(location);
    QuaZip archive(&device);
    if (!archive.open(QuaZip::mdUnzip) || !archive.goToFirstFile())
        return std::unexpected(unzipFailure(QStringLiteral("%1 is not a readable zip archive").arg(archivePath)));
    const EntryList list = readEntryList(archive);
    archive.close();
    if (auto refused = refusalOf(list.headers, canonicalDestination); !refused)
        return std::unexpected(refused.error());
    const auto planned = plannedJobs(list.headers, canonicalDestination, overwrite);
    if (!planned)
        return std::unexpected(planned.error());
    const std::vector<FileJob>& jobs = *planned;

    std::optional<QByteArray> passwordBytes;
    if (password && isAscii(*password))
        passwordBytes = password->toLatin1();
    qint64 inflatedBytes = 0;
    for (const FileJob& job : jobs)
        inflatedBytes = std::min(inflatedBytes + job.data.size, qint64(LLONG_MAX / 2));
    const std::size_t threads = ParallelJobs::threadCountFor(jobs.size(), inflatedBytes);
    std::vector<std::unique_ptr<EntryExtractor>> extractors;
    for (std::size_t worker = 0; worker < std::max<std::size_t>(threads, 1); ++worker)
        extractors.push_back(std::make_unique<EntryExtractor>(location, passwordBytes));
    std::vector<QString> errors(jobs.size());
    ParallelJobs extraction(jobs.size(), threads, 4 * threads, [&](std::size_t index, std::size_t worker) {
        const auto extracted = extractors[worker]->extract(jobs[index].data, jobs[index].target);
        if (!extracted)
            errors[index] = jobs[index].name + QStringLiteral(": ") + extracted.error();
        return extracted.has_value();
    });
    double position = 0;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        if (!extraction.waitFor(index))
            return std::unexpected(unzipFailure(errors[index]));
        position += double(jobs[index].data.compressedSize);
        if (progress)
            progress(archiveSize > 0 ? position / archiveSize : 1.0);
    }
    if (list.isBroken)
        return std::unexpected(unzipFailure(QStringLiteral("%1 has an unreadable entry").arg(archivePath)));
    if (progress)
        progress(1.0);
    return {};
}

}  // namespace scenefile
