#include "Velkaro/cues/data_file_text.h"

#include "Velkaro/cues/shown_text.h"
#include "Velkaro/model/diagnostics.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace velkaro {

namespace {

QString shownName(const QString& path) { return QFileInfo(path).fileName(); }

bool endsLine(QChar c) { return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029); }

// The lines from position on, counted as the splitter would take them.
qsizetype linesFrom(const QString& text, qsizetype position) {
    qsizetype count = 0;
    const qsizetype size = text.size();
    qsizetype start = position;
    for (qsizetype i = position; i < size; ++i) {
        if (!endsLine(text[i])) continue;
        ++count;
        if (text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    return start < size ? count + 1 : count;
}

}  // namespace

QByteArray readDataFileBytes(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
    // Read as many bytes as the file holds: asked for the bound, the device makes room for all of it first.
    const qint64 size = file.size();
    if (size > maximumDataFileBytes) {
        writeDiagnosticLineOnce(QStringLiteral("%1 is larger than %2 MB, the most a data file may hold; left out")
                                    .arg(shownName(path))
                                    .arg(maximumDataFileBytes >> 20));
        return {};
    }
    return file.read(size);
}

QString readDataFileText(const QString& path) { return QString::fromUtf8(readDataFileBytes(path)); }

QStringList dataFileLines(const QString& text, const QString& fileName) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    const auto take = [&](qsizetype from, qsizetype length) {
        // Cut before copying: one line may be most of a 64 MB file.
        const qsizetype kept = std::min(length, maximumShownTextLength + 1);
        lines << boundedShownText(text.mid(from, kept), QStringLiteral("a line of ") + shownName(fileName));
    };
    for (qsizetype i = 0; i < size && lines.size() < maximumDataFileLines; ++i) {
        const QChar c = text[i];
        if (!endsLine(c)) continue;
        take(start, i - start);
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < size && lines.size() < maximumDataFileLines) {
        take(start, size - start);
    } else if (const qsizetype leftOut = linesFrom(text, start); leftOut > 0) {
        writeDiagnosticLineOnce(QStringLiteral("%1: only its first %2 lines are read; the other %3 are left out")
                                    .arg(shownName(fileName))
                                    .arg(maximumDataFileLines)
                                    .arg(leftOut));
    }
    return lines;
}

QStringList readDataFileLines(const QString& path) { return dataFileLines(readDataFileText(path), path); }

qint64 countField(const QString& text) {
    const QString digits = QString(text).remove(u',');
    qsizetype i = 0;
    if (i < digits.size() && (digits[i] == u'+' || digits[i] == u'-')) ++i;
    if (i == digits.size()) return 0;
    for (qsizetype j = i; j < digits.size(); ++j) {
        if (digits[j] < u'0' || digits[j] > u'9') return 0;
    }
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok ? value : 0;
}

QString fieldAt(const QStringList& fields, qsizetype index) { return index < fields.size() ? fields[index] : QString(); }

bool isVideoFileName(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    return extension == QStringLiteral("mp4") || extension == QStringLiteral("m4v") || extension == QStringLiteral("mov");
}

}  // namespace velkaro
