/*
 * Builds the shortcuts' measures and pictures as a chain: each look starts as a copy of the one
 * before and overrides what differs, so a value changed in os16 carries into later looks until one
 * sets it again.
 */
#include "Velkaro/scenes/lockscreen/common/lock_shortcuts_look.h"

namespace velkaro {

namespace {

// The 255.0 divisor keeps the fractions; integer division would turn these channels into 0.
const ui::Color slate(55 / 255.0, 66 / 255.0, 74 / 255.0, 1);

}  // namespace

LockShortcutsLook LockShortcutsLook::forLook(Appearance look) {
    const LockShortcutsLook os16{.bottom = 93,
                                 .inset = 54,
                                 .side = 50,
                                 .lightIcon = 26,
                                 .cameraIcon = 22,
                                 .lightImageName = QStringLiteral("lock_light_iphonex"),
                                 .cameraImageName = QStringLiteral("lock_camera_iphonex"),
                                 .iconAlpha = 1,
                                 .iconTint = ui::Color::black()};
    LockShortcutsLook os17 = os16;
    os17.lightImageName = QStringLiteral("lock_light_iphonex_os17");
    os17.cameraImageName = QStringLiteral("lock_camera_iphonex_os17");
    os17.iconTint = slate;
    LockShortcutsLook os26 = os17;
    os26.bottom = 86;
    os26.inset = 44;
    os26.side = 56;
    os26.lightIcon = 32;
    os26.cameraIcon = 26;
    os26.lightImageName = QStringLiteral("lock_light_iphonex_os26");
    os26.cameraImageName = QStringLiteral("lock_camera_iphonex_os26");
    os26.iconAlpha = 0.75;
    // The light icon's side and picture stay those of os26, 32 and all, although the circle grows
    // from 56 to 59.
    LockShortcutsLook os27 = os26;
    os27.bottom = 92.5;
    os27.inset = 53.5;
    os27.side = 59;
    os27.cameraIcon = 28.666666666666668;
    os27.cameraImageName = QStringLiteral("lock_camera_iphonex_os27");
    // Set back to 1, since the copy brings os26's 0.75 along.
    os27.iconAlpha = 1;
    return byLook<LockShortcutsLook>(look, {{Appearance::os16, os16}, {Appearance::os17, os17}, {Appearance::os26, os26}, {Appearance::os27, os27}});
}

}  // namespace velkaro
