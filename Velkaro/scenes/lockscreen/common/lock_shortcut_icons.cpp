/*
 * Fetches each shortcut picture raw, tints it first when texts are black, then passes it through
 * the look's picture step; a null picture skips the tint but still goes through.
 */
#include "Velkaro/scenes/lockscreen/common/lock_shortcut_icons.h"

#include "Velkaro/uikit/image_recoloring.h"

namespace velkaro {

void showLockShortcutIcons(ui::ImageView& light, ui::ImageView& camera, const LockShortcutsLook& shortcuts, const ScreenLook& look,
                           bool blackText) {
    for (const auto& [icon, name] : {std::pair{&light, shortcuts.lightImageName}, std::pair{&camera, shortcuts.cameraImageName}}) {
        const ui::Image raw = look.rawPicture(name);
        icon->setImage(look.picture(blackText && !raw.isNull() ? tintedImage(raw, shortcuts.iconTint) : raw));
    }
}

}  // namespace velkaro
