/*
 * Maps the chrome buttons and photo types to base picture names and tells which Photos screen a
 * look uses. The names carry no variant suffix; callers append one where they want a dark variant.
 */
#include "Velkaro/scenes/media/photos/photos_look.h"

namespace velkaro {

QString PhotosPictureNames::button(PhotosButton button) {
    switch (button) {
    case PhotosButton::back: return QStringLiteral("button_photos_back");
    case PhotosButton::more: return QStringLiteral("button_photos_more");
    case PhotosButton::share: return QStringLiteral("button_photos_share");
    case PhotosButton::center: return QStringLiteral("button_photos_center");
    case PhotosButton::trash: return QStringLiteral("button_photos_trash");
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return {};
}

std::optional<QString> PhotosPictureNames::typeIcon(PhotoType type) {
    switch (type) {
    case PhotoType::raw: return QStringLiteral("button_photos_type_raw");
    case PhotoType::live: return QStringLiteral("button_photos_type_live");
    case PhotoType::portrait: return QStringLiteral("button_photos_type_portrait");
    case PhotoType::other: return std::nullopt;
    }
    return std::nullopt;
}

// The table has entries for os9 and os26 only; byLook settles the looks between.
bool photosUsesNewestScreen(Appearance look) { return byLook<bool>(look, {{Appearance::os9, false}, {Appearance::os26, true}}); }

}  // namespace velkaro
