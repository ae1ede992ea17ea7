#pragma once

#include <QByteArray>
#include <QString>

#include <expected>

namespace scenefile {

// What one worker made of a whole source file or of one block of it: the bytes' CRC-32 and count, and the bytes
// deflated raw (no zlib header) at the default level, ready to be stored as (part of) an entry's data.
struct DeflatedPiece {
    quint32 crc = 0;
    qint64 size = 0;
    QByteArray deflated;
};

// The file's first bytes, at most maxSize of them (the size it had when the work was planned, so a file that grows
// meanwhile cannot hold a worker for ever), as one complete deflate stream. The error says why the file could not
// be read.
std::expected<DeflatedPiece, QString> deflateWholeFile(const QString& path, qint64 maxSize);

// Bytes held in memory, as one complete deflate stream.
std::expected<DeflatedPiece, QString> deflateBytes(const QByteArray& bytes);

// Bytes [offset, offset + length) of the file, deflated with the 32 KiB before them as dictionary and ended on a
// byte boundary (the last block ends the stream), so that a file's blocks joined in order are one deflate
// stream. Fails when the file holds fewer bytes than asked for.
std::expected<DeflatedPiece, QString> deflateFileBlock(const QString& path, qint64 offset, qint64 length, bool last);

// CRC-32 of bytes [offset, offset + length) of the file; fails when it holds fewer.
std::expected<quint32, QString> crcOfFileBlock(const QString& path, qint64 offset, qint64 length);

}  // namespace scenefile
