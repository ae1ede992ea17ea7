// Extraction: one pass over the entries on the caller's thread decides, in archive order, what may be written
// where (names checked, folders created, links refused); the file data is then inflated on worker threads.
#include "scenefile/zip.h"

#include "scenefile/parallel_jobs.h"

#include <quazip/quazip.h>
#include <quazip/unzip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <memory>

namespace scenefile {

namespace {

constexpr qint64 copyChunkSize = 1024 * 1024;

struct EntryHeader {
    QString name;
    quint32 unixMode = 0;
    qint64 compressedSize = 0;
};

struct FileJob {
    unz64_file_pos position{};
    QString target;
    qint64 compressedSize = 0;
};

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
    if (utf8.hasError())
        return std::nullopt;
    return EntryHeader{std::move(name), quint32(info.external_fa >> 16), qint64(info.compressed_size)};
}

// Components of a name that stays below the destination; nothing for an absolute name, a ".." component,
// an empty name or an embedded NUL.
std::optional<QStringList> containedComponents(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QChar(0)))
        return std::nullopt;
    QStringList components = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    components.removeAll(QStringLiteral("."));
    if (components.isEmpty() || components.contains(QStringLiteral("..")))
        return std::nullopt;
    return components;
}

// Walks from the destination down through the folders, creating the missing ones; refuses any step that is a
// symbolic link or a file, so nothing is reached outside the destination.
std::optional<QString> preparedFolder(const QString& destination, const QStringList& components)
{
    QString path = destination;
    for (const QString& component : components) {
        path += QLatin1Char('/') + component;
        const QFileInfo step(path);
        if (step.isSymLink())
            return std::nullopt;
        if (!step.exists() && !QDir().mkdir(path))
            return std::nullopt;
        if (!QFileInfo(path).isDir())
            return std::nullopt;
    }
    return path;
}

// The file an entry may be written to, or nothing when it is skipped; directory entries are created here.
std::optional<QString> targetOf(const EntryHeader& header, const QString& destination, bool overwrite)
{
    QString name = header.name;
    const bool isDirectory = name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const std::optional<QStringList> components = containedComponents(name);
    if (!components || (header.unixMode & S_IFMT) == S_IFLNK)
        return std::nullopt;
    if (isDirectory) {
        preparedFolder(destination, *components);
        return std::nullopt;
    }
    const std::optional<QString> folder = preparedFolder(destination, components->mid(0, components->size() - 1));
    if (!folder)
        return std::nullopt;
    const QString target = *folder + QLatin1Char('/') + components->last();
    const QFileInfo existing(target);
    if (existing.isSymLink() || existing.isDir() || (existing.exists() && !overwrite))
        return std::nullopt;
    return target;
}

// One reading handle per worker thread, opened on first use.
class WorkerReader {
public:
    WorkerReader(const QString& archivePath, std::optional<QByteArray> password)
        : archivePath_(archivePath), password_(std::move(password))
    {
    }

    bool extract(const FileJob& job)
    {
        if (!archive_) {
            archive_ = std::make_unique<QuaZip>(archivePath_);
            if (!archive_->open(QuaZip::mdUnzip))
                return false;
            buffer_.resize(copyChunkSize);
        }
        unzFile handle = archive_->getUnzFile();
        unz64_file_pos position = job.position;
        if (!handle || unzGoToFilePos64(handle, &position) != UNZ_OK)
            return false;
        // minizip decrypts whenever it is handed a password, so a plain entry is opened without one.
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        const bool encrypted = (info.flag & 1) != 0;
        const int opened = password_ && encrypted ? unzOpenCurrentFilePassword(handle, password_->constData())
                                                  : unzOpenCurrentFile(handle);
        if (opened != UNZ_OK)
            return false;
        QFile output(job.target);
        if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            // Nothing can be written for this entry; the others go on.
            unzCloseCurrentFile(handle);
            return true;
        }
        quint64 written = 0;
        for (;;) {
            const int count = unzReadCurrentFile(handle, buffer_.data(), unsigned(buffer_.size()));
            if (count < 0 || (count > 0 && output.write(buffer_.constData(), count) != count)) {
                unzCloseCurrentFile(handle);
                return false;
            }
            if (count == 0)
                break;
            written += quint64(count);
        }
        // minizip checks the CRC only when the whole size was read: damaged data that ends the
        // deflate stream early would otherwise pass as a shorter file.
        const bool complete = written == info.uncompressed_size;
        return unzCloseCurrentFile(handle) == UNZ_OK && complete;  // UNZ_CRCERROR for damaged data
    }

private:
    QString archivePath_;
    std::optional<QByteArray> password_;
    std::unique_ptr<QuaZip> archive_;
    QByteArray buffer_;
};

struct ExtractionPlan {
    std::vector<FileJob> jobs;
    bool listIsBroken = false;  // an unreadable entry ends the list; what came before is still extracted
};

// The caller's-thread pass over the entries, in archive order, starting at the current (first) entry.
ExtractionPlan planExtraction(QuaZip& archive, const QString& destination, bool overwrite)
{
    ExtractionPlan plan;
    std::map<QString, std::size_t> jobOfTarget;
    do {
        const std::optional<EntryHeader> header = readEntryHeader(archive.getUnzFile());
        if (!header) {
            plan.listIsBroken = true;
            break;
        }
        const std::optional<QString> target = targetOf(*header, destination, overwrite);
        if (!target)
            continue;
        FileJob job{{}, *target, header->compressedSize};
        unzGetFilePos64(archive.getUnzFile(), &job.position);
        // A later entry of the same name wins when overwriting, and is skipped otherwise, as it would be in turn.
        if (const auto earlier = jobOfTarget.find(job.target); earlier != jobOfTarget.end()) {
            if (overwrite)
                plan.jobs[earlier->second] = std::move(job);
            continue;
        }
        jobOfTarget.emplace(job.target, plan.jobs.size());
        plan.jobs.push_back(std::move(job));
    } while (archive.goToNextFile());
    return plan;
}

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar character) { return character.unicode() < 0x80; });
}

}  // namespace

std::expected<void, ZipError> Zip::extractArchive(const QString& archivePath, const QString& destination,
                                                  bool overwrite, const std::optional<QString>& password,
                                                  const ProgressCallback& progress)
{
    const QFileInfo archiveInfo(archivePath);
    if (!archiveInfo.exists())
        return std::unexpected(ZipError::fileNotFound);
    const double archiveSize = double(archiveInfo.size());
    if (!QDir().mkpath(destination))
        return std::unexpected(ZipError::unzipFail);
    const QString canonicalDestination = QFileInfo(destination).canonicalFilePath();

    QuaZip archive(archivePath);
    if (!archive.open(QuaZip::mdUnzip) || !archive.goToFirstFile())
        return std::unexpected(ZipError::unzipFail);
    const ExtractionPlan plan = planExtraction(archive, canonicalDestination, overwrite);
    const std::vector<FileJob>& jobs = plan.jobs;
    archive.close();

    std::optional<QByteArray> passwordBytes;
    if (password && isAscii(*password))
        passwordBytes = password->toLatin1();
    const std::size_t threads = ParallelJobs::threadCountFor(jobs.size());
    std::vector<WorkerReader> readers;
    readers.reserve(threads);
    for (std::size_t worker = 0; worker < threads; ++worker)
        readers.emplace_back(archivePath, passwordBytes);
    ParallelJobs extraction(jobs.size(), threads, 4 * threads,
                            [&](std::size_t index, std::size_t worker) { return readers[worker].extract(jobs[index]); });
    double position = 0;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        if (!extraction.waitFor(index))
            return std::unexpected(ZipError::unzipFail);
        position += double(jobs[index].compressedSize);
        if (progress)
            progress(archiveSize > 0 ? position / archiveSize : 1.0);
    }
    if (plan.listIsBroken)
        return std::unexpected(ZipError::unzipFail);
    if (progress)
        progress(1.0);
    return {};
}

}  // namespace scenefile
