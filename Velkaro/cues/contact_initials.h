#pragma once

#include <QString>

namespace velkaro {

// The first character (a whole grapheme, never half of one), upper-cased, of every word of a name
// (empty words skipped).
QString allInitials(const QString& name);
// The same, of the first two words only.
QString contactInitials(const QString& name);

}  // namespace velkaro
