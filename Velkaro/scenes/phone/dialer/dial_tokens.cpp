/*
 * Cuts a number into the pieces that single key touches type, steps through them, and formats what
 * has been typed so far. DialSequence keeps the full token list apart from two working lists, and
 * a step moves one token from the front of rest_ to the end of entered_ or back again. The two
 * formatters hold no state and work out the whole text anew, so they can be called after a step in
 * either direction.
 */
#include "Velkaro/scenes/phone/dialer/dial_tokens.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace velkaro {

namespace {

bool isDigitCharacter(const QString& character) {
    const auto scalars = character.toUcs4();
    return !scalars.isEmpty() && std::ranges::all_of(scalars, [](char32_t scalar) { return QChar::isDigit(scalar); });
}

// The characters from..to-1 of a list of tokens, joined.
QString joined(const QStringList& tokens, qsizetype from, qsizetype to) {
    QString text;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < std::min(to, tokens.size()); ++i) text += tokens[i];
    return text;
}

QString orSpace(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

}  // namespace

QStringList splitDialTokens(const QString& text) {
    QStringList tokens;
    QString held;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (characters.toNextBoundary() != -1) {
        const qsizetype end = characters.position();
        const QString character = text.mid(start, end - start);
        start = end;
        held += character;
        // A digit closes the token and empties held: "+1 (5" gives "+1" and then " (5".
        if (isDigitCharacter(character)) tokens.append(std::exchange(held, QString()));
    }
    return tokens;
}

QString classicDialedNumberText(const QStringList& allTokens, const QStringList& typed) {
    const qsizetype n = typed.size();
    // The whole number is tested, not just the typed part, so the style can't change midway: "555
    // 1234" has the token " 1" and stays ungrouped from its first key.
    const bool prefixed = std::ranges::any_of(allTokens, [](const QString& token) { return token.toUcs4().size() > 1; });
    const auto range = [&](qsizetype from, qsizetype to) { return joined(typed, from, to); };
    QString text;
    if (prefixed || n == 0) {
        text = range(0, n);
    } else if (typed.front() == QStringLiteral("1")) {
        if (n == 1) text = QStringLiteral("1");
        else if (n <= 3) text = QStringLiteral("1 (") + range(1, n) + QStringLiteral(" ) ");
        else if (n <= 11) {
            // For the eight tokens of 15551234 this gives "1 (555)  123", and the next line adds
            // "-4".
            text = QStringLiteral("1 (") + range(1, 4) + QStringLiteral(")  ") + range(4, std::min<qsizetype>(n, 7));
            if (n >= 8) text += u'-' + range(7, n);
        } else text = range(0, n);
    } else if (n <= 3 || n >= 11) {
        text = range(0, n);
    } else if (n <= 7) {
        text = range(0, 3) + u'-' + range(3, n);
    } else {
        text = u'(' + range(0, 3) + QStringLiteral(") ") + range(3, 6) + u'-' + range(6, n);
    }
    return orSpace(text);
}

QString groupedDialedNumberText(const QString& digits) {
    const qsizetype n = digits.size();
    QString text;
    if (digits.startsWith(u'1')) {
        if (n < 2 || n > 11) return orSpace(digits);
        text = QStringLiteral("1 (") + digits.mid(1, std::min<qsizetype>(n - 1, 3));
        // Two or three digits leave the area code unfinished: "15" gives "1 (5 ) ", while "1555"
        // goes on to "1 (555) ".
        if (n < 4) return text + QStringLiteral(" ) ");
        text += QStringLiteral(") ");
        if (n > 4) text += digits.mid(4, std::min<qsizetype>(n - 4, 3));
        if (n > 7) text += u'-' + digits.mid(7, std::min<qsizetype>(n - 7, 4));
        return text;
    }
    if (n < 4 || n > 10) return orSpace(digits);
    if (n <= 7) return digits.left(3) + u'-' + digits.mid(3);
    return u'(' + digits.left(3) + QStringLiteral(") ") + digits.mid(3, 3) + u'-' + digits.mid(6);
}

void DialSequence::reset(const QString& number) {
    numbers_ = splitDialTokens(number);
    rest_ = numbers_;
    entered_.clear();
}

bool DialSequence::typeNext() {
    if (rest_.isEmpty()) return false;
    const QString token = rest_.takeFirst();
    // The digit is the last code point, which takes two UTF-16 units if it is a surrogate pair.
    // "+1" is entered as "1".
    entered_.append(wholeTokens_ ? token : token.right(token.size() > 1 && token.back().isLowSurrogate() ? 2 : 1));
    return true;
}

bool DialSequence::takeBack() {
    if (entered_.isEmpty()) return false;
    // What comes back is the entered form, so with wholeTokens_ off the prefix is gone from rest_
    // and stays only in numbers_.
    rest_.prepend(entered_.takeLast());
    return true;
}

}  // namespace velkaro
