/*
 * Cuts text to a fixed number of UTF-16 units, as a view into the caller's text or as a string.
 */
#include "Velkaro/model/shown_text.h"

#include "Velkaro/model/diagnostics.h"

namespace velkaro {

QStringView cutToShownLength(QStringView text) {
    if (text.size() <= maximumShownTextLength) return text;
    qsizetype length = maximumShownTextLength;
    // A high surrogate at index 9999 would lose its partner, so 9999 units are kept.
    if (text[length - 1].isHighSurrogate()) --length;
    return text.left(length);
}

QString boundedShownText(const QString& text, const QString& what) {
    if (text.size() <= maximumShownTextLength) return text;
    writeDiagnosticLineOnce(QStringLiteral("%1 is longer than %2 characters; cut to its first %2").arg(what).arg(maximumShownTextLength));
    return cutToShownLength(text).toString();
}

}  // namespace velkaro
