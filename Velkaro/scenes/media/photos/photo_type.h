#pragma once

#include <QString>

namespace velkaro {

// The kinds of photo the Photos screens mark with an icon; every other type of a row is `other`.
enum class PhotoType { other, raw, live, portrait };

// A row's type text ("RAW", "LIVE", "PORTRAIT", in any case) as its kind.
PhotoType photoTypeNamed(const QString& text);

}  // namespace velkaro
