#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace scenefile {

// One source file read once: its CRC-32 and size, and, when asked for, its bytes deflated raw (no zlib header)
// at the default level, ready to be stored as an entry's data.
struct DeflatedFile {
    quint32 crc = 0;
    qint64 size = 0;
    std::optional<QByteArray> deflated;
};

// Nothing when the file cannot be opened or read.
std::optional<DeflatedFile> readDeflatedFile(const QString& path, bool deflate);

}  // namespace scenefile
