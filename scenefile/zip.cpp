#include "scenefile/zip.h"

#include "scenefile/deflated_file.h"
#include "scenefile/encryption_chain.h"
#include "scenefile/parallel_jobs.h"
#include "scenefile/traditional_encryption.h"
#include "scenefile/write_behind_file.h"

#include <quazip/quazip.h>
#include <quazip/zip.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <variant>

namespace scenefile {

namespace {

// A Unix host with a plain file mode: extractors then take the names as UTF-8 bytes (an MS-DOS host would make
// them recode from an old code page) and give the files ordinary permissions.
constexpr uint unixOsCode = 3;
constexpr uint versionMadeBy = (unixOsCode << 8) | 30;
constexpr quint32 regularFileAttributes = quint32(S_IFREG | 0644) << 16;
// Without zip64 an entry's sizes are 32-bit fields.
constexpr qint64 largestEntrySize = 0xfffffffe;
// General purpose flag bit 0: the entry's data is encrypted.
constexpr int encryptedFlag = 1;
// Deflated bytes the workers may hold ahead of the writer, in results and in the buffers they are filling.
constexpr std::int64_t heldBytesBudget = 24 * 1024 * 1024;

// Jobs begun ahead of the writer. Wide enough that the workers reach the next large files, whose chains then
// encrypt beside the one being written; the held bytes stay within the budget anyway.
std::size_t jobWindow(std::size_t threads)
{
    return 8 * threads + 2;
}

// An entry's source: a file, or bytes in memory.
struct SourceFile {
    QString entryName;
    QFileInfo info;
    qint64 size = 0;
    QDateTime modified;
    const QByteArray* bytes = nullptr;
};

// The workers' share of the writing: a small file deflated whole, or one block of a large file, either summed
// up (the encryption header needs the whole file's CRC before its data) or deflated.
struct WholeFile {};
struct Block {
    std::size_t number = 0;
    qint64 offset = 0;
    qint64 length = 0;
    bool last = false;
};
struct Checksum : Block {};
struct WriteJob {
    std::size_t source = 0;
    std::variant<WholeFile, Checksum, Block> part;
};

struct JobOutcome {
    DeflatedPiece piece;
    QString error;
};

std::vector<WriteJob> jobsFor(const std::vector<SourceFile>& sources, const ZipWriteLimits& limits)
{
    std::vector<WriteJob> jobs;
    const qint64 blockSize = std::max<qint64>(limits.blockSize, 1);
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const qint64 size = sources[index].size;
        if (size <= limits.inMemoryLimit || size == 0 || sources[index].bytes) {
            jobs.push_back({index, WholeFile{}});
            continue;
        }
        for (const bool summing : {true, false}) {
            for (qint64 offset = 0; offset < size; offset += blockSize) {
                const Block block{std::size_t(offset / blockSize), offset, std::min(blockSize, size - offset),
                                  offset + blockSize >= size};
                jobs.push_back({index, summing ? decltype(WriteJob::part)(Checksum{block}) : block});
            }
        }
    }
    return jobs;
}

// With a password the workers encrypt too, off the writer: a whole file's entry with keys of its own here, a
// large file's block once it is handed to its entry's chain.
JobOutcome run(const WriteJob& job, const SourceFile& source, const std::optional<QByteArray>& password)
{
    const QString path = source.info.filePath();
    const auto outcome = [](auto result) {
        return result ? JobOutcome{std::move(*result), {}} : JobOutcome{{}, std::move(result.error())};
    };
    if (std::holds_alternative<WholeFile>(job.part)) {
        auto deflated = source.bytes ? deflateBytes(*source.bytes) : deflateWholeFile(path, source.size);
        if (deflated && password)
            deflated->deflated = TraditionalEncryption(*password).encryptedEntry(deflated->crc, deflated->deflated);
        return outcome(std::move(deflated));
    }
    if (const auto* block = std::get_if<Block>(&job.part))
        return outcome(deflateFileBlock(path, block->offset, block->length, block->last));
    const auto& block = std::get<Checksum>(job.part);
    const auto crc = crcOfFileBlock(path, block.offset, block.length);
    return crc ? JobOutcome{{*crc, block.length, {}}, {}} : JobOutcome{{}, crc.error()};
}

std::int64_t costOf(const WriteJob& job, const SourceFile& source)
{
    if (const auto* block = std::get_if<Block>(&job.part))
        return block->length;
    return std::holds_alternative<WholeFile>(job.part) ? source.size : 0;
}

// Writes entries of already deflated, and with a password already encrypted, data through minizip.
class EntryWriter {
public:
    explicit EntryWriter(QuaZip& archive) : archive_(archive.getZipFile())
    {
        zipClearFlags(archive_, ZIP_WRITE_DATA_DESCRIPTOR);
    }

    // Encrypted data begins with its encryption header.
    bool open(const SourceFile& source, quint32 crc, qint64 size, bool encrypted)
    {
        zip_fileinfo info{};
        const QDateTime& modified = source.modified;
        info.tmz_date.tm_sec = uInt(modified.time().second());
        info.tmz_date.tm_min = uInt(modified.time().minute());
        info.tmz_date.tm_hour = uInt(modified.time().hour());
        info.tmz_date.tm_mday = uInt(modified.date().day());
        info.tmz_date.tm_mon = uInt(modified.date().month() - 1);
        info.tmz_date.tm_year = uInt(modified.date().year());
        info.external_fa = regularFileAttributes;
        size_ = size;
        crc_ = crc;
        // Raw: minizip neither deflates nor encrypts, it only stores the bytes and marks them encrypted.
        return zipOpenNewFileInZip4_64(archive_, source.entryName.toUtf8().constData(), &info, nullptr, 0, nullptr, 0,
                                       nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1, -MAX_WBITS, 8,
                                       Z_DEFAULT_STRATEGY, nullptr, 0, versionMadeBy, encrypted ? encryptedFlag : 0,
                                       0) == ZIP_OK;
    }

    bool write(const QByteArray& deflated)
    {
        return zipWriteInFileInZip(archive_, deflated.constData(), unsigned(deflated.size())) == ZIP_OK;
    }

    bool close() { return zipCloseFileInZipRaw64(archive_, ZPOS64_T(size_), uLong(crc_)) == ZIP_OK; }

private:
    zipFile archive_;
    qint64 size_ = 0;
    quint32 crc_ = 0;
};

// The archive as minizip writes it, put into a file after a tag and scrambled on the way: positions count from
// the archive's first byte, so minizip's seeks back to finish a local header land where they belong. The bytes
// go to the file on a thread of their own while minizip goes on; a seek, the size and the commit wait for them.
class ArchiveTargetDevice : public QIODevice {
public:
    explicit ArchiveTargetDevice(const ArchiveTarget& target) : target_(target), file_(target.path) {}

    bool open(OpenMode mode) override
    {
        // Unbuffered, so that a short write (disk full) fails the next write or the commit, and the file is
        // never committed.
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            file_.write(target_.tag) != target_.tag.size())
            return false;
        std::function<void(QByteArray&)> scrambleChunk;
        if (const auto key = target_.scramble)
            scrambleChunk = [key = *key](QByteArray& bytes) { scramble(bytes.data(), bytes.size(), key); };
        writeBehind_ = std::make_unique<WriteBehindFile>(file_, std::move(scrambleChunk),
                                                         [this](qint64 written) { startWriteBack(written); });
        return QIODevice::open(mode | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override
    {
        return writeBehind_ && writeBehind_->finish() ? file_.size() - target_.tag.size() : -1;
    }
    bool seek(qint64 position) override
    {
        return writeBehind_ && writeBehind_->finish() && QIODevice::seek(position) &&
               file_.seek(position + target_.tag.size());
    }
    bool commit() { return writeBehind_ && writeBehind_->finish() && file_.commit(); }
    QString errorText() const { return file_.errorString(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        return writeBehind_ && writeBehind_->write(QByteArray(data, qsizetype(length))) ? length : -1;
    }

private:
    // The disk starts on what was written while the rest is still coming: the commit's flush then waits only
    // for the last stretch instead of the whole archive. On the writing thread.
    void startWriteBack(qint64 written)
    {
        unflushed_ += written;
        if (unflushed_ < writeBackStretch)
            return;
        // From the start to the end: pages on their way already are passed over.
        ::sync_file_range(file_.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
        unflushed_ = 0;
    }

    static constexpr qint64 writeBackStretch = 8 * 1024 * 1024;
    ArchiveTarget target_;
    QSaveFile file_;
    qint64 unflushed_ = 0;
    // Last: its thread ends before the file it writes to goes.
    std::unique_ptr<WriteBehindFile> writeBehind_;
};

double fraction(double position, double total)
{
    return total > 0 ? position / total : 1.0;
}

ZipFailure zipFailure(const QString& detail)
{
    return ZipFailure{ZipError::zipFail, detail};
}

}  // namespace

void scramble(char* bytes, qint64 length, quint8 key)
{
    // Eight bytes at a time: an archive passes through here whole.
    const std::uint64_t wideKey = 0x0101010101010101ull * key;
    qint64 index = 0;
    for (; index + 8 <= length; index += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + index, 8);
        word ^= wideKey;
        std::memcpy(bytes + index, &word, 8);
    }
    for (; index < length; ++index)
        bytes[index] = char(quint8(bytes[index]) ^ key);
}

QString zipErrorText(ZipError error)
{
    switch (error) {
    case ZipError::fileNotFound: return QCoreApplication::translate("", "File not found.");
    case ZipError::unzipFail: return QCoreApplication::translate("", "Failed to unzip file.");
    case ZipError::zipFail: return QCoreApplication::translate("", "Failed to zip file.");
    }
    return {};
}

QString ZipFailure::message() const
{
    return detail.isEmpty() ? zipErrorText(error) : zipErrorText(error) + QLatin1Char(' ') + detail;
}

std::expected<void, ZipFailure> Zip::createArchive(const EntryMap& entries, const QString& destination,
                                                   const std::optional<QString>& password,
                                                   const ProgressCallback& progress, const ZipWriteLimits& limits)
{
    return createArchive(entries, ArchiveTarget{destination, {}, std::nullopt}, password, progress, limits);
}

std::expected<void, ZipFailure> Zip::createArchive(const EntryMap& entries, const ArchiveTarget& target,
                                                   const std::optional<QString>& password,
                                                   const ProgressCallback& progress, const ZipWriteLimits& limits)
{
    return createArchive(entries, {}, target, password, progress, limits);
}

std::expected<void, ZipFailure> Zip::createArchive(const EntryMap& entries, const EntryBytes& inMemory,
                                                   const ArchiveTarget& target,
                                                   const std::optional<QString>& password,
                                                   const ProgressCallback& progress, const ZipWriteLimits& limits)
{
    const QString& destination = target.path;
    std::map<QString, SourceFile> byName;
    for (const auto& [entryName, sourcePath] : entries) {
        if (inMemory.contains(entryName))
            continue;
        QFileInfo info(sourcePath);
        if (info.isDir())
            continue;
        // A device or a pipe would be read for ever.
        if (info.exists() && !info.isFile())
            return std::unexpected(zipFailure(QStringLiteral("%1 is not a regular file").arg(sourcePath)));
        const qint64 size = std::max<qint64>(info.size(), 0);
        if (size > largestEntrySize)
            return std::unexpected(zipFailure(QStringLiteral("%1 is too large for a scene file").arg(sourcePath)));
        const QDateTime modified = info.lastModified();
        byName.insert_or_assign(entryName, SourceFile{entryName, std::move(info), size, modified});
    }
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto& [entryName, bytes] : inMemory) {
        if (bytes.size() > largestEntrySize)
            return std::unexpected(zipFailure(QStringLiteral("%1 is too large for a scene file").arg(entryName)));
        byName.insert_or_assign(entryName, SourceFile{entryName, {}, bytes.size(), now, &bytes});
    }
    std::vector<SourceFile> sources;
    double totalSize = 0;
    for (auto& [entryName, source] : byName) {
        totalSize += double(source.size);
        sources.push_back(std::move(source));
    }

    ArchiveTargetDevice device(target);
    QuaZip archive(&device);
    archive.setAutoClose(false);
    archive.setDataDescriptorWritingEnabled(false);
    archive.setZip64Enabled(false);
    archive.setUtf8Enabled(true);
    archive.setOsCode(unixOsCode);
    if (!archive.open(QuaZip::mdCreate))
        return std::unexpected(zipFailure(QStringLiteral("Could not create %1: %2").arg(destination, device.errorText())));
    // A half-written archive is of no use to anyone: it is never committed.
    const auto fail = [&](const QString& detail) {
        archive.close();
        return std::unexpected(zipFailure(detail));
    };
    const QString writeError = QStringLiteral("Could not write %1").arg(destination);

    const std::vector<WriteJob> jobs = jobsFor(sources, limits);
    std::vector<JobOutcome> outcomes(jobs.size());
    qint64 sourceBytes = 0;
    for (const SourceFile& source : sources)
        sourceBytes += source.size;
    const std::size_t threads = ParallelJobs::threadCountFor(jobs.size(), sourceBytes);
    const std::optional<QByteArray> passwordBytes = password ? std::optional(password->toUtf8()) : std::nullopt;
    // One chain per large file's entry, when there is a password.
    std::vector<std::unique_ptr<EncryptionChain>> chains(sources.size());
    if (passwordBytes) {
        std::vector<std::size_t> blocks(sources.size());
        for (const WriteJob& job : jobs)
            blocks[job.source] += std::holds_alternative<Checksum>(job.part) ? 1 : 0;
        for (std::size_t source = 0; source < sources.size(); ++source) {
            if (blocks[source] > 0)
                chains[source] = std::make_unique<EncryptionChain>(*passwordBytes, blocks[source]);
        }
    }
    ParallelJobs workers(
        jobs.size(), threads, jobWindow(threads),
        [&](std::size_t index, std::size_t) {
            const WriteJob& job = jobs[index];
            outcomes[index] = run(job, sources[job.source], passwordBytes);
            if (!outcomes[index].error.isEmpty())
                return false;
            const auto& chain = chains[job.source];
            if (const auto* block = std::get_if<Block>(&job.part); block && chain)
                chain->handOver(block->number, outcomes[index].piece.deflated);
            if (const auto* checksum = std::get_if<Checksum>(&job.part); checksum && chain)
                chain->addChecksum(checksum->number, outcomes[index].piece.crc, outcomes[index].piece.size);
            return true;
        },
        [&](std::size_t index) { return costOf(jobs[index], sources[jobs[index].source]); }, heldBytesBudget,
        // Outside the job: the writer takes a block as soon as it is deflated, and the chain goes on encrypting
        // the blocks after it meanwhile instead of holding the block's job open until all are done.
        [&](std::size_t index) {
            if (const auto& chain = chains[jobs[index].source])
                chain->encryptWaiting();
        });
    // However the writing ends, the chains let their blocks go before the pool waits for the workers.
    struct ChainRelease {
        std::vector<std::unique_ptr<EncryptionChain>>& chains;
        ~ChainRelease()
        {
            for (const auto& chain : chains) {
                if (chain)
                    chain->breakOff();
            }
        }
    } release{chains};
    EntryWriter writer(archive);
    // Consumes the run of jobs of one kind from index on, combining their CRCs and sizes; handle(piece) may use
    // each piece's data before it is let go.
    std::size_t index = 0;
    const auto consumeRun = [&](auto kind, DeflatedPiece& total, const auto& handle) -> std::optional<QString> {
        for (; index < jobs.size() && std::holds_alternative<decltype(kind)>(jobs[index].part); ++index) {
            if (!workers.waitFor(index))
                return outcomes[index].error;
            const DeflatedPiece& piece = outcomes[index].piece;
            total.crc = quint32(crc32_combine(total.crc, piece.crc, z_off_t(piece.size)));
            total.size += piece.size;
            if (!handle(piece))
                return writeError;
            outcomes[index] = {};
        }
        return std::nullopt;
    };
    // A large file's block goes out once its chain has encrypted it.
    const auto write = [&](const DeflatedPiece& piece) {
        const auto& chain = chains[jobs[index].source];
        const auto* block = std::get_if<Block>(&jobs[index].part);
        return (!chain || !block || chain->encrypted(block->number)) && writer.write(piece.deflated);
    };
    double position = 0;
    while (index < jobs.size()) {
        const std::size_t sourceIndex = jobs[index].source;
        const SourceFile& source = sources[sourceIndex];
        // The whole file's CRC and size: a small file's own, or the sum of a large file's blocks.
        DeflatedPiece whole;
        if (auto failed = consumeRun(Checksum{}, whole, [](const DeflatedPiece&) { return true; }))
            return fail(*failed);
        const bool blocked = whole.size > 0;
        if (!blocked) {
            if (!workers.waitFor(index))
                return fail(outcomes[index].error);
            whole = std::move(outcomes[index++].piece);
        }
        // A large file's encryption header comes from its chain; a small file's entry came encrypted whole.
        if (const auto& chain = chains[sourceIndex]; blocked && chain)
            whole.deflated = chain->header();
        if (!writer.open(source, whole.crc, whole.size, passwordBytes.has_value()) || !writer.write(whole.deflated))
            return fail(writeError);
        DeflatedPiece deflated;
        if (auto failed = consumeRun(Block{}, deflated, write))
            return fail(*failed);
        if (blocked && (deflated.crc != whole.crc || deflated.size != whole.size))
            return fail(QStringLiteral("%1 changed while it was read").arg(source.info.filePath()));
        if (!writer.close())
            return fail(writeError);
        position += double(whole.size);
        if (progress)
            progress(fraction(position, totalSize));
    }
    archive.close();
    if (archive.getZipError() != ZIP_OK || !device.commit())
        return std::unexpected(zipFailure(writeError + QStringLiteral(": ") + device.errorText()));
    if (progress)
        progress(1.0);
    return {};
}

}  // namespace scenefile
