/*
 * Builds a whole PNG file in memory: pixels are brought to 32 bits, turned row by row into RGB or
 * RGBA bytes, filtered against the row above and fed to one zlib stream, whose output becomes a
 * single IDAT chunk. Transparency decides the layout once for the picture, so the opacity scan
 * runs before any row is converted. An empty result means a null picture or a zlib failure.
 */
#include "platform/imaging/png_encoding.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace imaging {

namespace {

// PNG stores its integers high byte first whatever the processor's order: 13 becomes 0, 0, 0, 13.
void appendBigEndian(QByteArray& out, std::uint32_t value) {
    const std::array<char, 4> bytes{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes.data(), bytes.size());
}

// The length counts the data alone, while the checksum covers type and data. The type array has a
// fifth element for the terminating zero, which is not written.
void appendChunk(QByteArray& out, const char (&type)[5], std::span<const unsigned char> data) {
    appendBigEndian(out, std::uint32_t(data.size()));
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // zlib's crc32 answers 0 for a null buffer, whatever the running value.
    if (!data.empty()) crc = crc32(crc, data.data(), uInt(data.size()));
    appendBigEndian(out, std::uint32_t(crc));
}

// Reads each pixel as a 32-bit QRgb, so the image must already be in one of the formats encodePng
// converts to.
bool everyPixelOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
    }
    return true;
}

}  // namespace

QByteArray encodePng(const QImage& picture, int level) {
    if (picture.isNull()) return {};
    const QImage image = picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_ARGB32 ||
                                 picture.format() == QImage::Format_RGB32
                             ? picture
                             : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    // RGB32 has no alpha to look at, so the scan is skipped. An opaque picture in another format
    // also drops to three bytes per pixel.
    const bool opaque = image.format() == QImage::Format_RGB32 || everyPixelOpaque(image);
    const int width = image.width();
    const int height = image.height();
    const std::size_t channels = opaque ? 3 : 4;
    const std::size_t rowBytes = std::size_t(width) * channels;

    z_stream stream{};
    if (deflateInit2(&stream, std::clamp(level, 1, 9), Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // Screens deflate to a small part of their pixels: the output starts small and grows as it fills,
    // rather than taking the size of the raw pixels on every encoding thread.
    std::vector<unsigned char> compressed(std::max<std::size_t>(std::size_t(1) << 16, (rowBytes + 1) * std::size_t(height) / 16));
    stream.next_out = compressed.data();
    stream.avail_out = uInt(compressed.size());
    // Feeds the current row to zlib, doubling the output whenever it is full. Z_NO_FLUSH repeats
    // only while the output fills up; Z_FINISH repeats until zlib reports the end of the stream,
    // which is the only success for the last row.
    const auto deflateRow = [&](int flush) {
        int result = Z_OK;
        do {
            if (stream.avail_out == 0) {
                const std::size_t used = compressed.size();
                compressed.resize(used * 2);
                // Resizing may move the buffer, so zlib's pointer is set anew, just past the bytes
                // already written.
                stream.next_out = compressed.data() + used;
                stream.avail_out = uInt(compressed.size() - used);
            }
            result = deflate(&stream, flush);
        } while (result == Z_OK && (stream.avail_out == 0 || flush == Z_FINISH));
        if (flush == Z_FINISH) return result == Z_STREAM_END;
        // A call after the output filled exactly may find nothing left to do.
        return (result == Z_OK || result == Z_BUF_ERROR) && stream.avail_in == 0;
    };
    // The row above the first one counts as zeros in PNG filtering.
    std::vector<unsigned char> previous(rowBytes, 0);
    std::vector<unsigned char> current(rowBytes);
    std::vector<unsigned char> filtered(rowBytes + 1);
    // Each row is preceded by its filter type; the same one serves all rows, so it is set once.
    filtered[0] = 2;  // up
    bool deflated = true;
    for (int y = 0; y < height && deflated; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        unsigned char* out = current.data();
        if (opaque) {
            for (int x = 0; x < width; ++x, out += 3) {
                out[0] = qRed(row[x]);
                out[1] = qGreen(row[x]);
                out[2] = qBlue(row[x]);
            }
        } else {
            for (int x = 0; x < width; ++x, out += 4) {
                // PNG keeps colour unmultiplied by alpha. The opaque branch needs no such step,
                // since at alpha 255 both forms are equal.
                const QRgb pixel = premultiplied ? qUnpremultiply(row[x]) : row[x];
                out[0] = qRed(pixel);
                out[1] = qGreen(pixel);
                out[2] = qBlue(pixel);
                out[3] = qAlpha(pixel);
            }
        }
        // Differences wrap modulo 256, as the filter requires: 3 below 250 is stored as 9, and a
        // reader gets 250 + 9 = 259, which is 3 again.
        for (std::size_t i = 0; i < rowBytes; ++i) filtered[i + 1] = static_cast<unsigned char>(current[i] - previous[i]);
        stream.next_in = filtered.data();
        stream.avail_in = uInt(filtered.size());
        deflated = deflateRow(y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
        // The row just filtered becomes the one above, and the older buffer is overwritten next.
        current.swap(previous);
    }
    // Every byte of the buffer before the space zlib left unused is output. The stream is ended
    // before the failure check, so its memory is released either way.
    const std::size_t compressedSize = compressed.size() - stream.avail_out;
    deflateEnd(&stream);
    if (!deflated) return {};

    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    // Signature, header chunk, the frame around the data and the end chunk take 8 + 25 + 12 + 12 =
    // 57 bytes, so 64 spares a reallocation.
    file.reserve(qsizetype(compressedSize) + 64);
    const auto w = std::uint32_t(width);
    const auto h = std::uint32_t(height);
    const std::array<unsigned char, 13> header{
        static_cast<unsigned char>(w >> 24), static_cast<unsigned char>(w >> 16), static_cast<unsigned char>(w >> 8),
        static_cast<unsigned char>(w), static_cast<unsigned char>(h >> 24), static_cast<unsigned char>(h >> 16),
        static_cast<unsigned char>(h >> 8), static_cast<unsigned char>(h),
        8,                                         // bits per channel
        static_cast<unsigned char>(opaque ? 2 : 6),  // truecolour, with alpha when not opaque
        0, 0, 0};                                  // deflate, adaptive filtering, not interlaced
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", std::span(compressed.data(), compressedSize));
    appendChunk(file, "IEND", {});
    return file;
}

}  // namespace imaging
