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
    qsizetype leftOut = 0;
    const QString ofFile = QStringLiteral("a line of ") + shownName(fileName);
    // Lines past the bound are counted for the line that says so, never copied.
    const auto take = [&](qsizetype from, qsizetype end) {
        if (lines.size() == maximumDataFileLines) {
            ++leftOut;
            return;
        }
        // Cut before copying: one line may be most of a 64 MB file.
        lines << boundedShownText(text.mid(from, std::min(end - from, maximumShownTextLength + 1)), ofFile);
    };
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (!endsLine(c)) continue;
        take(start, i);
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < size) take(start, size);
    if (leftOut > 0) {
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
