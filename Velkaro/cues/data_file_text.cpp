/*
 * Turns pieces of a data file's lines and file names into values, answering unusable input with 0,
 * an empty string or false instead of an error.
 */
#include "Velkaro/cues/data_file_text.h"

#include <QFileInfo>

namespace velkaro {

qint64 countField(const QString& text) {
    const QString digits = QString(text).remove(u',');
    qsizetype i = 0;
    if (i < digits.size() && (digits[i] == u'+' || digits[i] == u'-')) ++i;
    if (i == digits.size()) return 0;
    // Checked by hand because toLongLong would also accept surrounding spaces; it is left to catch
    // overflow, which gives 0 too.
    for (qsizetype j = i; j < digits.size(); ++j) {
        if (digits[j] < u'0' || digits[j] > u'9') return 0;
    }
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok ? value : 0;
}

// Only the upper end is checked, so index must not be negative.
QString fieldAt(const QStringList& fields, qsizetype index) { return index < fields.size() ? fields[index] : QString(); }

bool isVideoFileName(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    return extension == QStringLiteral("mp4") || extension == QStringLiteral("m4v") || extension == QStringLiteral("mov");
}

}  // namespace velkaro
