#pragma once

#include "Velkaro/cues/photos_cue.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/media/photos/photo_type.h"

#include <QString>

#include <optional>

namespace velkaro {

// The chrome buttons of the Photos screens, in the order the screens walk them.
enum class PhotosButton { back, more, share, center, trash };
inline constexpr PhotosButton photosButtons[] = {PhotosButton::back, PhotosButton::more, PhotosButton::share, PhotosButton::center,
                                                 PhotosButton::trash};

// The pictures of the Photos chrome, by name: the buttons' icons and the photo type icons, each plain
// and with a variant suffix.
struct PhotosPictureNames {
    static inline const QString darkOS26Suffix = QStringLiteral("_dark_os26");

    static QString button(PhotosButton button);
    // Raw, live and portrait photos have an icon; any other none.
    static std::optional<QString> typeIcon(PhotoType type);
};

// Whether a look shows the newest Photos screen (a host around the browser) rather than the older one.
bool photosUsesNewestScreen(Appearance look);

// The older Photos screen looks the same in every look up to os18.
struct PhotosLook {
    static PhotosLook forLook(Appearance, const ScreenMetrics&, const PhotosCue::Settings&) { return {}; }
};

}  // namespace velkaro
