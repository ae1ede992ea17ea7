#pragma once

#include <QString>
#include <QStringList>

namespace velkaro {

// The text as the typing screens type it: one entry per composed character, and with the period
// shortcut a space after a final period (the second press of the space bar).
QStringList splitIntoTypingCharacters(bool useSpaceKeyForPeriod, const QString& text);

}  // namespace velkaro
