/*
 * Escapes a message and sends it to standard error or to the trace category. Both writers escape
 * the whole line just before output, so callers pass raw text and a line break inside it cannot
 * start a second line.
 */
#include "Velkaro/model/diagnostics.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTextStream>

#include <mutex>
#include <set>

namespace velkaro {

namespace {

// The QtInfoMsg threshold is what keeps qCDebug output off by default.
Q_LOGGING_CATEGORY(traceCategory, "velkaro.trace", QtInfoMsg)

bool isControlCharacter(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

}  // namespace

QString escapedControlCharacters(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (!isControlCharacter(unit)) {
            escaped.append(c);
        } else if (unit <= 0xff) {
            escaped.append(QStringLiteral("\\x%1").arg(unit, 2, 16, QLatin1Char('0')));
        } else {
            escaped.append(QStringLiteral("\\u%1").arg(unit, 4, 16, QLatin1Char('0')));
        }
    }
    return escaped;
}

void writeDiagnosticLine(const QString& line) { QTextStream(stderr) << escapedControlCharacters(line) << Qt::endl; }

void writeTraceLine(const QString& line) { qCDebug(traceCategory).noquote() << escapedControlCharacters(line); }

void writeDiagnosticLineOnce(const QString& line) {
    static std::mutex mutex;
    static std::set<QString> written;
    {
        const std::lock_guard lock(mutex);
        // Lines are compared whole and unescaped, so the same message with another number is
        // written again.
        if (!written.insert(line).second) return;
    }
    writeDiagnosticLine(line);
}

QString failureLine(const QString& reason) {
    const QString program = QCoreApplication::applicationName();
    // Without an application name the reason stands alone, with no leading colon.
    return program.isEmpty() ? reason : program + QStringLiteral(": ") + reason;
}

void writeFailureLine(const QString& reason) { writeDiagnosticLine(failureLine(reason)); }

}  // namespace velkaro
