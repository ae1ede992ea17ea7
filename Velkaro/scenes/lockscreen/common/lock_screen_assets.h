#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "platform/ui/images/image.h"

#include <QString>

#include <optional>
#include <vector>

namespace velkaro {

// The lock screens' own pictures (drawn by tools/make_lock_screen_assets), under
// :/velkaro/scenes/lockscreen/common.
class LockScreenAssets {
public:
    static inline const QString folder = QStringLiteral(":/velkaro/scenes/lockscreen/common");
    static inline const QString bigUnlockAnimation = QStringLiteral("iOS-13-Lock-Screen");
    // The clock of the newest looks: one picture per digit and for ":", named this and the character.
    static inline const QString clockDigitPrefix = QStringLiteral("lock_time_digit_");
    // Laid over the wallpaper while notifications show.
    static inline const QString notificationOverlay = QStringLiteral("bg_overlay_notification_os26");

    // Makes the pictures findable by name; once is enough, more is harmless.
    static void registerFolder();
    // The frames of the animated padlock of the home-button phones, each calibrated and recoloured
    // first when a colour is given; none when the picture does not decode.
    static std::vector<ui::Image> bigUnlockFrames(const ScreenLook& look, const std::optional<ui::Color>& recolour);
};

}  // namespace velkaro
