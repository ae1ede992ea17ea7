/*
 * Turns one entry at a time into a target file through two reused chunk buffers. extract() seeks
 * to the entry, checks its encryption header and sends the rest through copyStored() or
 * inflateStored(). Both pull input from nextInput(), which reads, unscrambles and decrypts in that
 * order, and push their output into Output, which counts and checksums it. The CRC is judged only
 * after the last byte, so the target is already written when a mismatch is reported.
 */
#include "scenefile/entry_extractor.h"

#include "scenefile/archive_device.h"

#include <zlib.h>

#include <algorithm>

namespace scenefile {

namespace {

constexpr qint64 chunkSize = 1024 * 1024;

const QString damagedData = QStringLiteral("damaged data");

QString fileError(const QString& action, const QFile& file)
{
    return QStringLiteral("Could not %1 %2: %3").arg(action, file.fileName(), file.errorString());
}

// A raw inflate stream, ended with its owner.
class Inflater {
public:
    // Negative window bits mean raw deflate data, without zlib's own header and checksum; the
    // entry's CRC does that checking instead.
    Inflater() { ok_ = inflateInit2(&stream_, -MAX_WBITS) == Z_OK; }
    ~Inflater() { inflateEnd(&stream_); }
    // zlib's internal state points back at its z_stream, so the stream must stay at one address.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool ok() const { return ok_; }
    z_stream& stream() { return stream_; }

private:
    // Zeroed because inflateInit2() reads the allocator and input fields; null allocators select
    // zlib's defaults.
    z_stream stream_{};
    bool ok_ = false;
};

}  // namespace

// The target file, written unbuffered so that a full disk shows at once; counts and checksums what it gets and
// refuses anything past the declared size.
class EntryExtractor::Output {
public:
    Output(const QString& path, qint64 declaredSize) : file_(path), declaredSize_(declaredSize) {}

    std::expected<void, QString> open()
    {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return std::unexpected(fileError(QStringLiteral("create"), file_));
        return {};
    }

    std::expected<void, QString> write(const char* bytes, qint64 length)
    {
        // Checked before anything is written: with 100 bytes declared and 90 written, a piece of
        // 11 is refused whole. As written_ stays within declaredSize_, the subtraction gives the
        // room left.
        if (length > declaredSize_ - written_)
            return std::unexpected(QStringLiteral("inflates past its declared size of %1 bytes").arg(declaredSize_));
        crc_ = quint32(crc32_z(crc_, reinterpret_cast<const Bytef*>(bytes), size_t(length)));
        written_ += length;
        if (file_.write(bytes, length) != length)
            return std::unexpected(fileError(QStringLiteral("write"), file_));
        return {};
    }

    std::expected<void, QString> finish(const EntryData& entry)
    {
        // Only a shortfall can show here, since write() has already refused any excess.
        if (written_ != entry.size)
            return std::unexpected(QStringLiteral("holds %1 of its declared %2 bytes").arg(written_).arg(entry.size));
        if (crc_ != entry.crc)
            return std::unexpected(QStringLiteral("fails its CRC check"));
        // Closed before the error is asked for, because closing can fail too.
        file_.close();
        if (file_.error() != QFileDevice::NoError)
            return std::unexpected(fileError(QStringLiteral("write"), file_));
        return {};
    }

private:
    QFile file_;
    qint64 declaredSize_;
    qint64 written_ = 0;
    quint32 crc_ = 0;
};

EntryExtractor::EntryExtractor(const ArchiveLocation& archive, std::optional<QByteArray> password)
    : location_(archive), archive_(archive.path), password_(std::move(password))
{
}

std::expected<void, QString> EntryExtractor::extract(const EntryData& entry, const QString& target)
{
    // The handle and buffers are set up by the first entry and kept for the later ones.
    if (!archive_.isOpen()) {
        if (!archive_.open(QIODevice::ReadOnly))
            return std::unexpected(fileError(QStringLiteral("open"), archive_));
        input_.resize(chunkSize);
        inflated_.resize(chunkSize);
    }
    // Entry offsets count from the archive's first byte: when the archive starts 4 bytes into its
    // file, offset 100 is read from 104.
    if (!archive_.seek(location_.offset + entry.offset))
        return std::unexpected(fileError(QStringLiteral("read"), archive_));
    qint64 remaining = entry.compressedSize;
    // The keys change with each byte decrypted, so every entry starts without the last one's
    // state.
    decryption_.reset();
    if (entry.encrypted) {
        // Decrypting with no password gives noise: call it what it is.
        if (!password_)
            return std::unexpected(QStringLiteral("is encrypted and no password was given"));
        char header[TraditionalDecryption::headerSize];
        if (remaining < TraditionalDecryption::headerSize)
            return std::unexpected(damagedData);
        if (auto read = readStored(header, sizeof header); !read)
            return std::unexpected(read.error());
        decryption_.emplace(*password_);
        // One byte is compared, so about one wrong password in 256 passes here and shows later as
        // damaged data, a wrong size or a failed CRC.
        if (!decryption_->acceptsHeader(header, entry.checkByte))
            return std::unexpected(QStringLiteral("wrong password"));
        remaining -= TraditionalDecryption::headerSize;
    }
    // Decided before Output opens the target, so an unsupported entry neither creates nor
    // truncates a file.
    if (entry.method != 0 && entry.method != Z_DEFLATED)
        return std::unexpected(QStringLiteral("unsupported compression method %1").arg(entry.method));
    Output output(target, entry.size);
    if (auto opened = output.open(); !opened)
        return opened;
    auto copied = entry.method == 0 ? copyStored(remaining, output) : inflateStored(remaining, output);
    if (!copied)
        return copied;
    return output.finish(entry);
}

std::expected<void, QString> EntryExtractor::readStored(char* into, qint64 length)
{
    for (qint64 read = 0; read < length;) {
        const qint64 got = archive_.read(into + read, length - read);
        if (got < 0)
            return std::unexpected(fileError(QStringLiteral("read"), archive_));
        if (got == 0)
            return std::unexpected(QStringLiteral("is cut short by the archive's end"));
        read += got;
    }
    // The scramble lies over the finished archive, encryption included, so it comes off before any
    // decrypting.
    ArchiveDevice::unscramble(location_, into, length);
    return {};
}

std::expected<qint64, QString> EntryExtractor::nextInput(qint64& remaining)
{
    // With 2.5 MiB remaining, successive calls give 1 MiB, 1 MiB, 0.5 MiB and then 0.
    const qint64 count = std::min(remaining, chunkSize);
    if (auto read = readStored(input_.data(), count); !read)
        return std::unexpected(read.error());
    if (decryption_)
        decryption_->decrypt(input_.data(), count);
    remaining -= count;
    return count;
}

std::expected<void, QString> EntryExtractor::copyStored(qint64 remaining, Output& output)
{
    while (remaining > 0) {
        const auto count = nextInput(remaining);
        if (!count)
            return std::unexpected(count.error());
        if (auto written = output.write(input_.constData(), *count); !written)
            return written;
    }
    return {};
}

std::expected<void, QString> EntryExtractor::inflateStored(qint64 remaining, Output& output)
{
    Inflater inflater;
    if (!inflater.ok())
        return std::unexpected(QStringLiteral("could not start inflating"));
    z_stream& stream = inflater.stream();
    // An inflater that filled its output may hold more without taking another byte: it is asked again first.
    bool outputFilled = false;
    for (;;) {
        // Refilling overwrites input_, so it must wait until zlib has taken every byte of it.
        if (stream.avail_in == 0 && !outputFilled) {
            const auto count = nextInput(remaining);
            if (!count)
                return std::unexpected(count.error());
            if (*count == 0)
                return std::unexpected(damagedData);  // the deflate stream never ends
            stream.next_in = reinterpret_cast<Bytef*>(input_.data());
            stream.avail_in = uInt(*count);
        }
        stream.next_out = reinterpret_cast<Bytef*>(inflated_.data());
        stream.avail_out = uInt(inflated_.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        // When a chunk's output ends exactly at the buffer's end, the extra call finds nothing to
        // do and gives Z_BUF_ERROR. That is no damage, and the stream can go on with new input.
        if (result == Z_BUF_ERROR && stream.avail_in == 0 && outputFilled) {
            outputFilled = false;  // it held nothing more: it wants input
            continue;
        }
        if (result != Z_OK && result != Z_STREAM_END)
            return std::unexpected(damagedData);
        outputFilled = stream.avail_out == 0;
        // What avail_out leaves of the buffer's size is what this call produced, which may be
        // nothing.
        if (auto written = output.write(inflated_.constData(), inflated_.size() - qint64(stream.avail_out)); !written)
            return written;
        if (result == Z_STREAM_END)
            return {};
    }
}

}  // namespace scenefile
