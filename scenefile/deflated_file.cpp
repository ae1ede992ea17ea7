#include "scenefile/deflated_file.h"

#include <QFile>

#include <zlib.h>

namespace scenefile {

namespace {

constexpr qint64 readChunkSize = 1024 * 1024;

// Raw deflate with the parameters every entry uses: default level, window bits -15, memory level 8.
class RawDeflater {
public:
    explicit RawDeflater(qint64 expectedSize)
    {
        ok_ = deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        if (ok_)
            output_.resize(qsizetype(deflateBound(&stream_, uLong(expectedSize))));
    }
    ~RawDeflater() { deflateEnd(&stream_); }
    RawDeflater(const RawDeflater&) = delete;
    RawDeflater& operator=(const RawDeflater&) = delete;

    bool add(const char* bytes, qint64 length, bool last)
    {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
        stream_.avail_in = uInt(length);
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        for (;;) {
            if (stream_.total_out == uLong(output_.size()))
                output_.resize(output_.size() + readChunkSize);  // the file grew while being read
            stream_.next_out = reinterpret_cast<Bytef*>(output_.data()) + stream_.total_out;
            stream_.avail_out = uInt(uLong(output_.size()) - stream_.total_out);
            const int result = deflate(&stream_, flush);
            if (result == Z_STREAM_END)
                return true;
            if (result != Z_OK && result != Z_BUF_ERROR)
                return false;
            if (stream_.avail_in == 0 && !last)
                return true;
        }
    }

    std::optional<QByteArray> finished()
    {
        if (!ok_)
            return std::nullopt;
        output_.truncate(qsizetype(stream_.total_out));
        return std::move(output_);
    }

    bool ok() const { return ok_; }

private:
    z_stream stream_{};
    QByteArray output_;
    bool ok_ = false;
};

}  // namespace

std::optional<DeflatedFile> readDeflatedFile(const QString& path, bool deflate)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<RawDeflater> deflater;
    if (deflate) {
        deflater.emplace(file.size());
        if (!deflater->ok())
            return std::nullopt;
    }
    DeflatedFile result;
    QByteArray chunk(readChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 count = file.read(chunk.data(), readChunkSize);
        if (count < 0)
            return std::nullopt;
        result.crc = quint32(crc32_z(result.crc, reinterpret_cast<const Bytef*>(chunk.constData()), size_t(count)));
        result.size += count;
        if (deflater && !deflater->add(chunk.constData(), count, count == 0))
            return std::nullopt;
        if (count == 0)
            break;
    }
    if (deflater)
        result.deflated = deflater->finished();
    return result;
}

}  // namespace scenefile
