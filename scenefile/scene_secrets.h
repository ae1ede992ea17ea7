#pragma once

#include <QString>

namespace scenefile::detail {

// The compiled-in build settings, before any environment override.
QString builtInArchivePassword();
quint8 builtInScrambleKey();

}  // namespace scenefile::detail
