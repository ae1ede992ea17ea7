#include "scenefile/zip.h"

#include "scenefile/deflated_file.h"
#include "scenefile/parallel_jobs.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <zlib.h>

namespace scenefile {

namespace {

// A Unix host with a plain file mode: extractors then take the names as UTF-8 bytes (an MS-DOS host would make
// them recode from an old code page) and give the files ordinary permissions.
constexpr uint unixOsCode = 3;
constexpr quint32 regularFileAttributes = quint32(S_IFREG | 0644) << 16;
// Files up to this size are deflated on worker threads in memory; larger ones are streamed by the writer
// itself, which keeps memory use bounded for any file size.
constexpr qint64 inMemoryLimit = 32 * 1024 * 1024;
constexpr qint64 streamChunkSize = 1024 * 1024;

struct SourceFile {
    QString entryName;
    QFileInfo info;
};

class EntryWriter {
public:
    EntryWriter(QuaZip& archive, const std::optional<QString>& password)
        : archive_(archive), password_(password ? std::optional(password->toUtf8()) : std::nullopt)
    {
    }

    bool write(const SourceFile& source, const DeflatedFile& content)
    {
        QuaZipNewInfo info(source.entryName);
        info.dateTime = source.info.lastModified();
        info.externalAttr = regularFileAttributes;
        info.uncompressedSize = ulong(content.size);
        return content.deflated ? writeDeflated(info, content) : writeStreamed(source, info, content.crc);
    }

private:
    const char* password() const { return password_ ? password_->constData() : nullptr; }

    // The CRC is known before the data, as the encryption header's check bytes need it.
    bool writeDeflated(const QuaZipNewInfo& info, const DeflatedFile& content)
    {
        QuaZipFile entry(&archive_);
        if (!entry.open(QIODevice::WriteOnly, info, password(), content.crc, Z_DEFLATED, Z_DEFAULT_COMPRESSION, true))
            return false;
        const bool written = entry.write(*content.deflated) == content.deflated->size();
        entry.close();
        return written && entry.getZipError() == ZIP_OK;
    }

    bool writeStreamed(const SourceFile& source, const QuaZipNewInfo& info, quint32 crc)
    {
        QFile file(source.info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QuaZipFile entry(&archive_);
        if (!entry.open(QIODevice::WriteOnly, info, password(), crc))
            return false;
        QByteArray chunk(streamChunkSize, Qt::Uninitialized);
        for (;;) {
            const qint64 count = file.read(chunk.data(), streamChunkSize);
            if (count < 0)
                return false;
            if (count == 0)
                break;
            if (entry.write(chunk.constData(), count) != count)
                return false;
        }
        entry.close();
        return entry.getZipError() == ZIP_OK;
    }

    QuaZip& archive_;
    std::optional<QByteArray> password_;
};

double fraction(double position, double total)
{
    return total > 0 ? position / total : 1.0;
}

}  // namespace

QString zipErrorText(ZipError error)
{
    switch (error) {
    case ZipError::fileNotFound: return QCoreApplication::translate("", "File not found.");
    case ZipError::unzipFail: return QCoreApplication::translate("", "Failed to unzip file.");
    case ZipError::zipFail: return QCoreApplication::translate("", "Failed to zip file.");
    }
    return {};
}

std::expected<void, ZipError> Zip::createArchive(const EntryMap& entries, const QString& destination,
                                                 const std::optional<QString>& password,
                                                 const ProgressCallback& progress)
{
    std::vector<SourceFile> sources;
    double totalSize = 0;
    for (const auto& [entryName, sourcePath] : entries) {
        QFileInfo info(sourcePath);
        if (info.isDir())
            continue;
        totalSize += double(std::max<qint64>(info.size(), 0));
        sources.push_back({entryName, std::move(info)});
    }

    QuaZip archive(destination);
    archive.setDataDescriptorWritingEnabled(false);
    archive.setZip64Enabled(false);
    archive.setUtf8Enabled(true);
    archive.setOsCode(unixOsCode);
    if (!archive.open(QuaZip::mdCreate))
        return std::unexpected(ZipError::zipFail);
    const auto fail = [&] {
        // A half-written archive is of no use to anyone: do not leave it behind.
        archive.close();
        QFile::remove(destination);
        return std::unexpected(ZipError::zipFail);
    };

    std::vector<std::optional<DeflatedFile>> contents(sources.size());
    const std::size_t threads = ParallelJobs::threadCountFor(sources.size());
    ParallelJobs reading(sources.size(), threads, threads + 2, [&](std::size_t index, std::size_t) {
        const QFileInfo& info = sources[index].info;
        contents[index] = readDeflatedFile(info.filePath(), info.size() <= inMemoryLimit);
        return contents[index].has_value();
    });
    EntryWriter writer(archive, password);
    double position = 0;
    for (std::size_t index = 0; index < sources.size(); ++index) {
        if (!reading.waitFor(index) || !writer.write(sources[index], *contents[index]))
            return fail();
        contents[index].reset();
        position += double(std::max<qint64>(sources[index].info.size(), 0));
        if (progress)
            progress(fraction(position, totalSize));
    }
    archive.close();
    if (archive.getZipError() != ZIP_OK) {
        QFile::remove(destination);
        return std::unexpected(ZipError::zipFail);
    }
    if (progress)
        progress(1.0);
    return {};
}

}  // namespace scenefile
