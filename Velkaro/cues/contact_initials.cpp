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

// The first characters of the first maxWords words.
QString initialsOf(const QString& name, qsizetype maxWords) {
    QString initials;
    qsizetype taken = 0;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        if (taken++ == maxWords) break;
        initials += firstGrapheme(word).toUpper();
    }
    return initials;
}

}  // namespace

QString allInitials(const QString& name) { return initialsOf(name, name.size()); }

QString contactInitials(const QString& name) { return initialsOf(name, 2); }

}  // namespace velkaro
