/*
 * Cuts text at grapheme boundaries, so an accented letter or a joined emoji stays one entry.
 */
#include "Velkaro/keyboard/typing/typing_characters.h"

#include <QTextBoundaryFinder>

namespace velkaro {

QStringList splitIntoTypingCharacters(bool useSpaceKeyForPeriod, const QString& text) {
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // toNextBoundary gives -1 past the end. For e, U+0301, a the ends are 2 and 3.
    for (qsizetype end = finder.toNextBoundary(); end != -1 && end > start; end = finder.toNextBoundary()) {
        characters.append(text.mid(start, end - start));
        start = end;
    }
    if (useSpaceKeyForPeriod && !characters.isEmpty() && characters.back() == QStringLiteral("."))
        characters.append(QStringLiteral(" "));
    return characters;
}

}  // namespace velkaro
