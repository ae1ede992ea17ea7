/*
 * Gathers the look-dependent values of the classic lock screen in one struct, each read from a
 * short table of the looks where it changes.
 */
#include "Velkaro/scenes/lockscreen/classic/lock_screen_classic_look.h"

namespace velkaro {

LockScreenClassicLook LockScreenClassicLook::forLook(Appearance look) {
    LockScreenClassicLook rows;
    rows.translucentBars = byLook<bool>(look, {{Appearance::os9, true}, {Appearance::os10, false}});
    // An entry holds until the next listed look: os14 still gets LockBottomIcon, os15 gets
    // LockBottomIcon_os16.
    rows.bottomIcon = byLook<QString>(look, {{Appearance::os9, QStringLiteral("LockBottomIcon")}, {Appearance::os15, QStringLiteral("LockBottomIcon_os16")}});
    rows.hidesShortcutsOnNewIPad = byLook<bool>(look, {{Appearance::os9, false}, {Appearance::os15, true}});
    rows.dateWeight = byLook<ui::FontWeight>(look, {{Appearance::os9, ui::FontWeight::Light}, {Appearance::os15, ui::FontWeight::Regular}});
    rows.systemClockFont = byLook<bool>(look, {{Appearance::os9, false}, {Appearance::mouse, true}, {Appearance::quillon1, false}});
    rows.look = look;
    return rows;
}

}  // namespace velkaro
