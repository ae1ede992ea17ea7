#pragma once

#include <QString>

namespace velkaro {

// The longest text a view is given: more than any screen shows, and layout time grows with the length.
inline constexpr qsizetype maximumShownTextLength = 10'000;

// The text, cut to maximumShownTextLength without splitting a surrogate pair, saying nothing.
QStringView cutToShownLength(QStringView text);

// The text, cut to maximumShownTextLength without splitting a surrogate pair; a cut is said once, naming
// what was cut ("the setting \"Title\"").
QString boundedShownText(const QString& text, const QString& what);

}  // namespace velkaro
