#include "scenefile/deflated_file.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <optional>

namespace scenefile {

namespace {

constexpr qint64 readChunkSize = 1024 * 1024;
constexpr qint64 dictionarySize = 32 * 1024;  // the whole window of deflate

// How much of a block or file is tried for compressibility; shorter data is simply deflated.
constexpr qint64 sampleSize = 64 * 1024;

// Raw deflate with the parameters every entry uses: window bits -15, memory level 8; the default level, or no
// compression (stored blocks) for data that does not compress.
class RawDeflater {
public:
    explicit RawDeflater(qint64 expectedSize, int level = Z_DEFAULT_COMPRESSION)
    {
        ok_ = deflateInit2(&stream_, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        if (ok_)
            output_.resize(qsizetype(deflateBound(&stream_, uLong(expectedSize))) + 16);  // + a sync flush marker
    }
    ~RawDeflater() { deflateEnd(&stream_); }
    RawDeflater(const RawDeflater&) = delete;
    RawDeflater& operator=(const RawDeflater&) = delete;

    bool ok() const { return ok_; }

    bool prime(const char* dictionary, qint64 length)
    {
        return length == 0 ||
               deflateSetDictionary(&stream_, reinterpret_cast<const Bytef*>(dictionary), uInt(length)) == Z_OK;
    }

    // flush: Z_NO_FLUSH while more follows, Z_SYNC_FLUSH to end on a byte boundary, Z_FINISH to end the stream.
    bool add(const char* bytes, qint64 length, int flush)
    {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
        stream_.avail_in = uInt(length);
        for (;;) {
            if (stream_.total_out == uLong(output_.size()))
                output_.resize(output_.size() + readChunkSize);  // the data did not compress
            stream_.next_out = reinterpret_cast<Bytef*>(output_.data()) + stream_.total_out;
            stream_.avail_out = uInt(uLong(output_.size()) - stream_.total_out);
            const int result = deflate(&stream_, flush);
            if (result == Z_STREAM_END)
                return true;
            if (result != Z_OK && result != Z_BUF_ERROR)
                return false;
            const bool inputTaken = stream_.avail_in == 0;
            if (inputTaken && flush == Z_NO_FLUSH)
                return true;
            if (inputTaken && flush == Z_SYNC_FLUSH && stream_.avail_out > 0)
                return true;
        }
    }

    QByteArray finished()
    {
        output_.truncate(qsizetype(stream_.total_out));
        return std::move(output_);
    }

private:
    z_stream stream_{};
    QByteArray output_;
    bool ok_ = false;
};

// Media that is already compressed (videos, pictures, sound) does not shrink, and deflating it at the default
// level costs most of an export's time: a quick try on its start tells. Storing such data costs nothing in size,
// as deflate stores what it cannot shrink anyway.
int levelFor(const char* bytes, qint64 length)
{
    if (length < sampleSize)
        return Z_DEFAULT_COMPRESSION;
    RawDeflater trial(sampleSize, Z_BEST_SPEED);
    if (!trial.ok() || !trial.add(bytes, sampleSize, Z_FINISH))
        return Z_DEFAULT_COMPRESSION;
    return trial.finished().size() >= sampleSize * 99 / 100 ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION;
}

QString readError(const QFile& file)
{
    return QStringLiteral("Could not read %1: %2").arg(file.fileName(), file.errorString());
}

QString shortFileError(const QFile& file)
{
    return QStringLiteral("Could not read %1: the file became shorter while it was read").arg(file.fileName());
}

quint32 crcOf(quint32 crc, const char* bytes, qint64 length)
{
    return quint32(crc32_z(crc, reinterpret_cast<const Bytef*>(bytes), size_t(length)));
}

// Reads exactly length bytes at the file's position; fails on a read error or an early end.
std::expected<void, QString> readExactly(QFile& file, char* into, qint64 length)
{
    while (length > 0) {
        const qint64 count = file.read(into, length);
        if (count < 0)
            return std::unexpected(readError(file));
        if (count == 0)
            return std::unexpected(shortFileError(file));
        into += count;
        length -= count;
    }
    return {};
}

std::expected<void, QString> opened(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(readError(file));
    return {};
}

}  // namespace

std::expected<DeflatedPiece, QString> deflateWholeFile(const QString& path, qint64 maxSize)
{
    QFile file(path);
    if (auto open = opened(file); !open)
        return std::unexpected(open.error());
    std::optional<RawDeflater> deflater;  // its level is chosen on the first bytes
    DeflatedPiece piece;
    QByteArray chunk(std::min(readChunkSize, std::max<qint64>(maxSize, 1)), Qt::Uninitialized);
    for (;;) {
        const qint64 count = file.read(chunk.data(), std::min<qint64>(chunk.size(), maxSize - piece.size));
        if (count < 0)
            return std::unexpected(readError(file));
        if (!deflater && !deflater.emplace(maxSize, levelFor(chunk.constData(), count)).ok())
            return std::unexpected(QStringLiteral("Could not start deflating %1").arg(path));
        piece.crc = crcOf(piece.crc, chunk.constData(), count);
        piece.size += count;
        if (!deflater->add(chunk.constData(), count, count == 0 ? Z_FINISH : Z_NO_FLUSH))
            return std::unexpected(QStringLiteral("Could not deflate %1").arg(path));
        if (count == 0)
            break;
    }
    piece.deflated = deflater->finished();
    return piece;
}

std::expected<DeflatedPiece, QString> deflateBytes(const QByteArray& bytes)
{
    RawDeflater deflater(bytes.size(), levelFor(bytes.constData(), bytes.size()));
    if (!deflater.ok() || !deflater.add(bytes.constData(), bytes.size(), Z_FINISH))
        return std::unexpected(QStringLiteral("Could not deflate the bytes in memory"));
    return DeflatedPiece{crcOf(0, bytes.constData(), bytes.size()), bytes.size(), deflater.finished()};
}

std::expected<DeflatedPiece, QString> deflateFileBlock(const QString& path, qint64 offset, qint64 length, bool last)
{
    QFile file(path);
    if (auto open = opened(file); !open)
        return std::unexpected(open.error());
    const qint64 primed = std::min(offset, dictionarySize);
    QByteArray bytes(primed + length, Qt::Uninitialized);
    if (!file.seek(offset - primed))
        return std::unexpected(readError(file));
    if (auto read = readExactly(file, bytes.data(), bytes.size()); !read)
        return std::unexpected(read.error());
    const char* block = bytes.constData() + primed;
    RawDeflater deflater(length, levelFor(block, length));
    if (!deflater.ok() || !deflater.prime(bytes.constData(), primed) ||
        !deflater.add(block, length, last ? Z_FINISH : Z_SYNC_FLUSH))
        return std::unexpected(QStringLiteral("Could not deflate %1").arg(path));
    return DeflatedPiece{crcOf(0, block, length), length, deflater.finished()};
}

std::expected<quint32, QString> crcOfFileBlock(const QString& path, qint64 offset, qint64 length)
{
    QFile file(path);
    if (auto open = opened(file); !open)
        return std::unexpected(open.error());
    if (!file.seek(offset))
        return std::unexpected(readError(file));
    QByteArray bytes(length, Qt::Uninitialized);
    if (auto read = readExactly(file, bytes.data(), length); !read)
        return std::unexpected(read.error());
    return crcOf(0, bytes.constData(), length);
}

}  // namespace scenefile
