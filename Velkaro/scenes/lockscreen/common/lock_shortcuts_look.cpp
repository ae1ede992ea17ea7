#include "Velkaro/scenes/lockscreen/common/lock_shortcuts_look.h"

namespace velkaro {

LockShortcutsLook LockShortcutsLook::forLook(Appearance look) {
    return byLook<LockShortcutsLook>(look, {{Appearance::os16, {.bottom = 93, .inset = 54, .side = 50, .lightIcon = 26, .cameraIcon = 22}},
                                            {Appearance::os26, {.bottom = 86, .inset = 44, .side = 56, .lightIcon = 32, .cameraIcon = 26}},
                                            {Appearance::os27,
                                             {.bottom = 92.5, .inset = 53.5, .side = 59, .lightIcon = 32, .cameraIcon = 28.666666666666668}}});
}

}  // namespace velkaro
