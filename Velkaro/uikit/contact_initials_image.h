#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/uikit/kit_look.h"

#include "platform/ui/images/image.h"
#include "platform/ui/values/font.h"

#include <QString>

#include <memory>
#include <optional>

namespace velkaro {

class CuePlayer;

namespace contact_picture {
inline const QString unknown = QStringLiteral("icon_user_unknown");
inline const QString unknownOS15 = QStringLiteral("icon_user_unknown_os15");
inline const QString unknownOS26 = QStringLiteral("icon_user_unknown_os26");
inline const QString unknownDarkOS26 = QStringLiteral("icon_user_unknown_dark_os26");
inline const QString initialsBackground = QStringLiteral("icon_background_initial_messages");
inline const QString roundedFamily = QStringLiteral("SF Pro Rounded");
inline const QString compactRoundedMedium = QStringLiteral("SF Compact Rounded Medium");
constexpr double diameter = 40;
}  // namespace contact_picture

// The first word of a name: the whole name without a space, empty when it begins with one.
QString firstWord(const QString& name);

// The asset names a picture uses for a look.
QString unknownContactImageName(const KitLook& look);
QString initialsBackgroundName(const KitLook& look);
// The font of one or two letters at a scale, chosen by look.
ui::Font initialsFont(const KitLook& look, int letters, double scale);

// A round contact picture 40 x scale points across: the first run of ASCII letters of `initials`
// (one or two of them) in white over the background image; the look's unknown-contact image when
// there is no such run. A scale that is not positive and finite counts as 1, so the picture always
// has a size.
ui::Image makeContactInitialsImage(const std::optional<QString>& backgroundImageName, const std::optional<ui::Font>& font,
                                   const QString& initials, double scale, const KitLook& look);

// The same picture 40 points across for a screen, drawn at its pixel density so the letters stay sharp there.
ui::Image makeScreenContactInitialsImage(const QString& initials, double screenScale, const KitLook& look);

// Makes these pictures the ones the cues draw for contacts without a picture (ContactPictureDrawer),
// letters hidden while the player hides its texts.
void installContactPictureDrawer(std::weak_ptr<const CuePlayer> player = {});

}  // namespace velkaro
