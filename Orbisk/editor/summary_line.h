#pragma once

#include <QFontMetrics>
#include <QString>

namespace orbisk {

// A cue's summary, title or a name as the editor shows it in a line: its first line, elided to width.
// A text of a million characters would otherwise take minutes to lay out, and a label holding it would
// grow its window past any memory.
QString summaryLine(const QString& summary, const QFontMetrics& metrics, int width);
// The start of a summary for a tooltip: lines kept, cut after 1000 characters.
QString summaryExcerpt(const QString& summary);

}  // namespace orbisk
