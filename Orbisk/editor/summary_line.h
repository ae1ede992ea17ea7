#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace orbisk {

// A cue's summary, title or a name as the editor shows it in a line: its first line, elided to width.
// A text of a million characters would otherwise take minutes to lay out, and a label holding it would
// grow its window past any memory.
QString summaryLine(const QString& summary, const QFontMetrics& metrics, int width);
// The same first line wrapped at words into at most count lines of width, the last elided.
QStringList summaryLines(const QString& summary, const QFont& font, int width, int count);
// The start of a summary for a tooltip: lines kept, cut after 1000 characters.
QString summaryExcerpt(const QString& summary);

}  // namespace orbisk
