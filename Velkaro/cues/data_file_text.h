#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velkaro {

inline constexpr qint64 maximumDataFileBytes = 64 * 1024 * 1024;
// A data file's bytes, read whole; empty when it is no regular file, cannot be read or is larger than a
// data file can sensibly be, which is said once.
QByteArray readDataFileBytes(const QString& path);
// A data file's text, read as UTF-8 with bad bytes replaced; empty as for the bytes.
QString readDataFileText(const QString& path);

// The lines as the platform enumerates them: LF, CR, CR LF and the Unicode line and paragraph
// separators end a line; a final separator starts no further line. Lines past the bound are left out,
// said once for the file named: each line becomes a message or a row, and a file of millions of short
// lines would exhaust memory.
QStringList dataFileLines(const QString& text, const QString& fileName);
inline constexpr qsizetype maximumDataFileLines = 100'000;
// The lines of the data file at path, read as text.
QStringList readDataFileLines(const QString& path);

// A count column: commas taken out ("1,204" is 1204), then a signed decimal integer; 0 otherwise.
qint64 countField(const QString& text);
// The field at index, or empty when the line is shorter.
QString fieldAt(const QStringList& fields, qsizetype index);
// Whether a file's extension names a video the player opens ("mp4", "m4v", "mov", any case).
bool isVideoFileName(const QString& path);

}  // namespace velkaro
