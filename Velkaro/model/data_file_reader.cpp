#include "Velkaro/model/data_file_reader.h"

#include "Velkaro/model/diagnostics.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace velkaro {

namespace {

QString shownName(const QString& path) { return QFileInfo(path).fileName(); }

// The length of the longest start of bytes that is whole UTF-8 characters: no stray continuation byte,
// no overlong form, no surrogate, nothing past U+10FFFF.
qsizetype validUtf8Length(QByteArrayView bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        qsizetype length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            if (lead == 0xe0) low = 0xa0;
            if (lead == 0xed) high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0) low = 0x90;
            if (lead == 0xf4) high = 0x8f;
        } else {
            return i;
        }
        if (i + length > size || data[i + 1] < low || data[i + 1] > high) return i;
        for (qsizetype k = 2; k < length; ++k) {
            if (data[i + k] < 0x80 || data[i + k] > 0xbf) return i;
        }
        i += length;
    }
    return size;
}

// Takes a file's lines up to the bounds, counts what it cuts and says it in one line when done.
class LineTaker {
public:
    explicit LineTaker(const QString& fileName) : fileName(fileName) {}
    ~LineTaker() { sayWhatWasCut(); }
    LineTaker(const LineTaker&) = delete;
    LineTaker& operator=(const LineTaker&) = delete;

    bool full() const { return lines.size() == maximumDataFileLines; }

    void take(QStringView line) {
        if (full()) {
            ++leftOut;
            return;
        }
        if (line.size() > maximumShownTextLength) ++longLines;
        lines << cutToShownLength(line).toString();
    }

    // A line of bytes: cut before a byte that is not UTF-8, and before decoding more than can be shown.
    void take(QByteArrayView line) {
        if (full()) {
            ++leftOut;
            return;
        }
        const qsizetype valid = validUtf8Length(line);
        if (valid < line.size()) ++invalidLines;
        // Four bytes a character at most: this many bytes hold more characters than a line keeps.
        constexpr qsizetype decodedBytes = 4 * (maximumShownTextLength + 1);
        take(QStringView(QString::fromUtf8(line.first(std::min(valid, decodedBytes)))));
    }

    QStringList lines;

private:
    void sayWhatWasCut() const {
        QStringList cuts;
        if (invalidLines > 0) {
            cuts << QStringLiteral("%1 of its lines cut before a byte that is not UTF-8").arg(invalidLines);
        }
        if (longLines > 0) {
            cuts << QStringLiteral("%1 of its lines longer than %2 characters cut to their first %2")
                        .arg(longLines)
                        .arg(maximumShownTextLength);
        }
        if (leftOut > 0) {
            cuts << QStringLiteral("only its first %1 lines read, the other %2 left out").arg(maximumDataFileLines).arg(leftOut);
        }
        if (cuts.isEmpty()) return;
        writeDiagnosticLineOnce(failureLine(shownName(fileName) + QStringLiteral(": ") + cuts.join(QStringLiteral("; "))));
    }

    QString fileName;
    qsizetype invalidLines = 0;
    qsizetype longLines = 0;
    qsizetype leftOut = 0;
};

// The length of the line end at i (0 when none ends there).
qsizetype lineEndLength(QByteArrayView bytes, qsizetype i, LineEnds ends) {
    const char c = bytes[i];
    if (c == '\n') return 1;
    if (c == '\r') return i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
    if (c == '\xe2' && i + 2 < bytes.size() && bytes[i + 1] == '\x80' && (bytes[i + 2] == '\xa8' || bytes[i + 2] == '\xa9')) return 3;
    if (ends == LineEnds::table && c == '\xc2' && i + 1 < bytes.size() && bytes[i + 1] == '\x85') return 2;
    return 0;
}

bool endsLine(QChar c) { return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029); }

}  // namespace

QByteArray readDataFileBytes(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
    // Read as many bytes as the file holds: asked for the bound, the device makes room for all of it first.
    const qint64 size = file.size();
    if (size > maximumDataFileBytes) {
        writeDiagnosticLineOnce(failureLine(QStringLiteral("%1: larger than %2 MB, the most a data file may hold; left out")
                                                .arg(shownName(path))
                                                .arg(maximumDataFileBytes >> 20)));
        return {};
    }
    return file.read(size);
}

QStringList dataFileLines(QByteArrayView bytes, const QString& fileName, LineEnds ends) {
    LineTaker taker(fileName);
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const qsizetype end = lineEndLength(bytes, i, ends);
        if (end == 0) {
            ++i;
            continue;
        }
        taker.take(bytes.sliced(start, i - start));
        i += end;
        start = i;
    }
    if (start < size) taker.take(bytes.sliced(start));
    return std::move(taker.lines);
}

QStringList dataFileLines(const QString& text, const QString& fileName) {
    LineTaker taker(fileName);
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (!endsLine(c)) continue;
        taker.take(QStringView(text).sliced(start, i - start));
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < size) taker.take(QStringView(text).sliced(start));
    return std::move(taker.lines);
}

QStringList readDataFileLines(const QString& path, LineEnds ends) { return dataFileLines(QByteArrayView(readDataFileBytes(path)), path, ends); }

QString readDataFileText(const QString& path) {
    QString text;
    for (const QString& line : readDataFileLines(path)) text += line + u'\n';
    return text;
}

}  // namespace velkaro
