#pragma once

#include "scenefile/traditional_decryption.h"
#include "scenefile/zip.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <expected>
#include <optional>

namespace scenefile {

// Where an entry's stored bytes lie in the archive and what they must turn into.
struct EntryData {
    qint64 offset = 0;          // of the stored bytes, after the local header, from the file's start
    qint64 compressedSize = 0;  // the stored bytes, an encryption header included
    qint64 size = 0;            // declared uncompressed size
    quint32 crc = 0;
    int method = 0;             // 0 stored, 8 deflated
    bool encrypted = false;
    quint8 checkByte = 0;       // what the encryption header's last byte must decrypt to
};

// Turns entries' stored bytes into files: decrypts, inflates and checks them in bounded buffers, never more
// than the declared size. One per worker thread; reads the archive through its own handle.
class EntryExtractor {
public:
    EntryExtractor(const ArchiveLocation& archive, std::optional<QByteArray> password);

    // Writes the entry to target. The error says what went wrong: the archive unreadable, a wrong password,
    // damaged data, more or fewer bytes than declared, the target not writable.
    std::expected<void, QString> extract(const EntryData& entry, const QString& target);

private:
    class Output;

    std::expected<void, QString> copyStored(qint64 remaining, Output& output);
    std::expected<void, QString> inflateStored(qint64 remaining, Output& output);
    // Reads and decrypts the next stored bytes into input_; the count, 0 at the entry's end.
    std::expected<qint64, QString> nextInput(qint64& remaining);
    // Reads exactly length bytes, unscrambled.
    std::expected<void, QString> readStored(char* into, qint64 length);

    ArchiveLocation location_;
    QFile archive_;
    std::optional<QByteArray> password_;
    std::optional<TraditionalDecryption> decryption_;
    QByteArray input_;
    QByteArray inflated_;
};

}  // namespace scenefile
