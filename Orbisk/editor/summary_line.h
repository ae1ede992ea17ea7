#pragma once

#include <QFontMetrics>
#include <QString>

namespace orbisk {

// A cue's summary as the editor shows it: its first line, elided to width. A summary of a million
// characters would otherwise take minutes to lay out, and more to paint.
QString summaryLine(const QString& summary, const QFontMetrics& metrics, int width);

}  // namespace orbisk
