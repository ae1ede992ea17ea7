#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/lockscreen/common/lock_shortcuts_look.h"
#include "platform/ui/controls/image_view.h"

namespace velkaro {

// The flashlight's and camera's pictures of the look into their views, tinted over a light wallpaper; a
// missing picture is counted among the unresolved ones and leaves its view empty.
void showLockShortcutIcons(ui::ImageView& light, ui::ImageView& camera, const LockShortcutsLook& shortcuts, const ScreenLook& look,
                           bool blackText);

}  // namespace velkaro
