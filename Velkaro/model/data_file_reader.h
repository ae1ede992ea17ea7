#pragma once

#include "Velkaro/model/shown_text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace velkaro {

// The one reader of data files and the bounds it keeps. Whatever it cuts is said in one line on standard
// error, "<program>: <file>: ...", once for the file.
inline constexpr qint64 maximumDataFileBytes = 64 * 1024 * 1024;
inline constexpr qsizetype maximumDataFileLines = 100'000;

// Which characters end a line besides LF, CR, CR LF and the Unicode line and paragraph separators: the
// tab-separated tables end one at NEL too.
enum class LineEnds { platform, table };

// A data file's bytes, read whole; empty when it is no regular file, cannot be read or is larger than a
// data file can sensibly be.
QByteArray readDataFileBytes(const QString& path);

// The lines of a data file's bytes, read as UTF-8; a final separator starts no further line. A line is cut
// before its first byte that is not UTF-8 and to maximumShownTextLength characters; lines past
// maximumDataFileLines are left out: each line becomes a message or a row, and a file of millions of short
// lines would exhaust memory.
QStringList dataFileLines(QByteArrayView bytes, const QString& fileName, LineEnds ends = LineEnds::platform);
// The same bounds for a text already read.
QStringList dataFileLines(const QString& text, const QString& fileName);

// The lines of the data file at path.
QStringList readDataFileLines(const QString& path, LineEnds ends = LineEnds::platform);
// The lines of the data file at path, each ended by LF, for the parsers that take text.
QString readDataFileText(const QString& path);

}  // namespace velkaro
