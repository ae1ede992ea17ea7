/*
 * Compares the whole upper-cased type text with three known words, so "live" matches but "RAW "
 * with its trailing space does not.
 */
#include "Velkaro/scenes/media/photos/photo_type.h"

namespace velkaro {

PhotoType photoTypeNamed(const QString& text) {
    const QString type = text.toUpper();
    if (type == QStringLiteral("RAW")) return PhotoType::raw;
    if (type == QStringLiteral("LIVE")) return PhotoType::live;
    if (type == QStringLiteral("PORTRAIT")) return PhotoType::portrait;
    return PhotoType::other;
}

}  // namespace velkaro
