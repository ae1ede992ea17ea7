#pragma once

#include <QString>

namespace velkaro {

// The text with every control character (C0, DEL, C1, line and paragraph separators) written as \xNN or
// \uNNNN, so text taken from a scene file cannot move the cursor, recolour a terminal or forge extra lines.
QString escapedControlCharacters(const QString& text);

// One diagnostic line on standard error, its control characters escaped; standard output stays for results.
void writeDiagnosticLine(const QString& line);

// A line for whoever follows the player's steps (the brightness it takes and gives back): written through
// the logging category "velkaro.trace", which is off unless turned on (QT_LOGGING_RULES=velkaro.trace=true),
// so a render or a show says only what its user needs.
void writeTraceLine(const QString& line);

// The line, unless this process wrote the same line before: a bound met while preparing is met again on
// every pass over the cues, and it is said once.
void writeDiagnosticLineOnce(const QString& line);

// A failure's one line on standard error, behind the program's name.
// "Program: reason", as writeFailureLine writes it.
QString failureLine(const QString& reason);
void writeFailureLine(const QString& reason);

}  // namespace velkaro
