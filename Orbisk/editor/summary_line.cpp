#include "Orbisk/editor/summary_line.h"

#include <algorithm>

namespace orbisk {

namespace {

// More characters than any line of the editor shows, however narrow the font.
constexpr qsizetype measuredCharacters = 1000;

}  // namespace

QString summaryLine(const QString& summary, const QFontMetrics& metrics, int width) {
    qsizetype end = std::min(summary.size(), measuredCharacters);
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = summary[i];
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            end = i;
            break;
        }
    }
    // Never half a surrogate pair.
    if (end > 0 && end < summary.size() && summary[end - 1].isHighSurrogate()) --end;
    QString line = summary.left(end);
    if (end < summary.size()) line += QChar(0x2026);
    return metrics.elidedText(line, Qt::ElideRight, std::max(0, width));
}

}  // namespace orbisk
