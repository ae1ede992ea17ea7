#include "Orbisk/editor/summary_line.h"

#include <algorithm>

namespace orbisk {

namespace {

// More characters than any line of the editor shows, however narrow the font.
constexpr qsizetype measuredCharacters = 1000;

// Never half a surrogate pair.
qsizetype cutBefore(const QString& text, qsizetype end) {
    return end > 0 && end < text.size() && text[end - 1].isHighSurrogate() ? end - 1 : end;
}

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
    end = cutBefore(summary, end);
    QString line = summary.left(end);
    if (end < summary.size()) line += QChar(0x2026);
    return metrics.elidedText(line, Qt::ElideRight, std::max(0, width));
}

QString summaryExcerpt(const QString& summary) {
    if (summary.size() <= measuredCharacters) return summary;
    return summary.left(cutBefore(summary, measuredCharacters)) + QChar(0x2026);
}

}  // namespace orbisk
