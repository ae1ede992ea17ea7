/*
 * Cuts a summary down before any text is measured, so that the cost of fitting it does not grow
 * with its length. firstLine makes the cut for both line functions, which then elide or wrap the
 * result to the width; the excerpt keeps its line breaks and is bounded by characters alone.
 */
#include "Orbisk/editor/summary_line.h"

#include <QTextLayout>

#include <algorithm>

namespace orbisk {

namespace {

// More characters than any line of the editor shows, however narrow the font.
constexpr qsizetype measuredCharacters = 1000;

// Never half a surrogate pair.
qsizetype cutBefore(const QString& text, qsizetype end) {
    // With 999 letters and then an emoji, a cut at 1000 would split the pair at indexes 999 and
    // 1000, so 999 is returned.
    return end > 0 && end < text.size() && text[end - 1].isHighSurrogate() ? end - 1 : end;
}

// The summary's first line, at most the characters measured; an ellipsis says when more follows.
QString firstLine(const QString& summary) {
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
    return line;
}

}  // namespace

QString summaryLine(const QString& summary, const QFontMetrics& metrics, int width) {
    return metrics.elidedText(firstLine(summary), Qt::ElideRight, std::max(0, width));
}

QStringList summaryLines(const QString& summary, const QFont& font, int width, int count) {
    const QFontMetrics metrics(font);
    const QString text = firstLine(summary);
    QStringList lines;
    if (count <= 0) return lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qsizetype start = 0;
    // Lays out at most count - 1 lines; the last one takes the whole rest below so that it can be
    // elided.
    while (lines.size() < count - 1 && start < text.size()) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(std::max(0, width));
        // Moves on by at least one character even if the layout puts none on the line, so the loop
        // ends.
        const qsizetype end = std::max<qsizetype>(line.textStart() + line.textLength(), start + 1);
        lines << text.mid(start, end - start).trimmed();
        start = end;
    }
    layout.endLayout();
    // An empty text still gives one empty line.
    if (start < text.size() || lines.isEmpty()) lines << metrics.elidedText(text.mid(start).trimmed(), Qt::ElideRight, std::max(0, width));
    return lines;
}

QString summaryExcerpt(const QString& summary) {
    if (summary.size() <= measuredCharacters) return summary;
    return summary.left(cutBefore(summary, measuredCharacters)) + QChar(0x2026);
}

}  // namespace orbisk
