#include "Velkaro/cues/contact_initials.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace velkaro {

namespace {

// The whole first character a reader sees: a surrogate pair, a letter with its combining marks, an
// emoji sequence.
QString firstGrapheme(const QString& word) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = finder.toNextBoundary();
    return word.left(end > 0 ? end : word.size());
}

// Upper case letter by letter: a letter whose upper case is two ("ß" to "SS", a ligature) stays one,
// so each word gives one initial.
QString upperCaseLetters(const QString& text) {
    QList<uint> letters = text.toUcs4();
    for (uint& letter : letters) letter = QChar::toUpper(letter);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(letters.constData()), letters.size());
}

// The first characters of the first maxWords words.
QString initialsOf(const QString& name, qsizetype maxWords) {
    QString initials;
    qsizetype taken = 0;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        if (taken++ == maxWords) break;
        initials += upperCaseLetters(firstGrapheme(word));
    }
    return initials;
}

}  // namespace

QString allInitials(const QString& name) { return initialsOf(name, name.size()); }

QString contactInitials(const QString& name) { return initialsOf(name, 2); }

}  // namespace velkaro
