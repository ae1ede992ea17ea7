#pragma once

#include <QString>
#include <QStringList>

namespace velkaro {

// The per-key tokens of a number to dial: each digit character with the other characters held before
// it (a space, "+", "(", "*", "#", a letter); characters after the last digit are dropped.
QStringList splitDialTokens(const QString& text);

// The classic keypad's number field for the typed tokens: unformatted when any token of the whole
// number carries a prefix, else the phone app's grouping, with two spaces after a country code's
// area code. Nothing typed shows one space.
QString classicDialedNumberText(const QStringList& allTokens, const QStringList& typed);

// The newer keypad's number field for the typed digits: always grouped, one space after a country
// code's area code. Nothing typed shows one space.
QString groupedDialedNumberText(const QString& digits);

// The keys a pre-set number types one touch each: what is typed, what is left, and the undoing of
// the last key. With wholeTokens off a typed token keeps only its last character, its digit.
class DialSequence {
public:
    explicit DialSequence(bool wholeTokens) : wholeTokens_(wholeTokens) {}

    void reset(const QString& number);
    const QStringList& numbers() const { return numbers_; }
    const QStringList& rest() const { return rest_; }
    const QStringList& entered() const { return entered_; }
    bool isComplete() const { return rest_.isEmpty(); }
    // The token the next touch types; empty when the number is complete.
    QString next() const { return rest_.isEmpty() ? QString() : rest_.front(); }

    // Moves the next token to the typed ones; false when nothing was left.
    bool typeNext();
    // Moves the last typed token back to the front of what is left; false when nothing was typed.
    bool takeBack();

private:
    bool wholeTokens_;
    QStringList numbers_, rest_, entered_;
};

}  // namespace velkaro
