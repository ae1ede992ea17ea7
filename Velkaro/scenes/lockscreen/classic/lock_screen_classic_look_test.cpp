#include "Velkaro/scenes/lockscreen/classic/lock_screen_classic_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(LockScreenClassicLook, RowsChangeAtTheirLooksOnly) {
    struct Case {
        Appearance look;
        bool translucentBars;
        const char* bottomIcon;
        bool hidesShortcutsOnNewIPad;
        ui::FontWeight dateWeight;
    };
    const Case cases[] = {
        {Appearance::os9, true, "LockBottomIcon", false, ui::FontWeight::Light},
        {Appearance::os10, false, "LockBottomIcon", false, ui::FontWeight::Light},
        {Appearance::os14, false, "LockBottomIcon", false, ui::FontWeight::Light},
        {Appearance::os15, false, "LockBottomIcon_os16", true, ui::FontWeight::Regular},
    };
    for (const Case& c : cases) {
        const LockScreenClassicLook rows = LockScreenClassicLook::forLook(c.look);
        SCOPED_TRACE(int(c.look));
        EXPECT_EQ(rows.translucentBars, c.translucentBars);
        EXPECT_EQ(rows.bottomIcon, QString::fromLatin1(c.bottomIcon));
        EXPECT_EQ(rows.hidesShortcutsOnNewIPad, c.hidesShortcutsOnNewIPad);
        EXPECT_EQ(rows.dateWeight, c.dateWeight);
        EXPECT_FALSE(rows.systemClockFont);
        EXPECT_EQ(rows.look, c.look);
    }
    // The classic notification screen stands on this one and a Special cue shows it in any look: the
    // mouse look sets the clock in the system face.
    EXPECT_TRUE(LockScreenClassicLook::forLook(Appearance::mouse).systemClockFont);
}

}  // namespace
}  // namespace velkaro
