#pragma once

#include "Velkaro/model/data_file_reader.h"

#include <QString>
#include <QStringList>

namespace velkaro {

// A count column: commas taken out ("1,204" is 1204), then a signed decimal integer; 0 otherwise.
qint64 countField(const QString& text);
// The field at index, or empty when the line is shorter.
QString fieldAt(const QStringList& fields, qsizetype index);
// Whether a file's extension names a video the player opens ("mp4", "m4v", "mov", any case).
bool isVideoFileName(const QString& path);

}  // namespace velkaro
