/*
 * Guards the tables behind the lock screens' switches and the choice of hint text that rests on
 * them.
 */
#include "Velkaro/scenes/lockscreen/common/lock_screen_look.h"

#include "Velkaro/model/language.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(LockScreenLook, RowsChangeAtTheirLooksOnly) {
    struct Case {
        Appearance look;
        bool keypadAtOnce, hidesParts, os26Keypad, twoLineHint;
    };
    // The looks stand on both sides of each change: os14 and os15 for the keypad at once, os15 and
    // os16 for the hint's two lines, os18 and os26 for the larger keys. quillon1 follows mouse to
    // show that hidden parts end there.
    const Case cases[] = {
        {Appearance::os9, true, false, false, true},    {Appearance::os14, true, false, false, true},
        {Appearance::os15, false, false, false, true},  {Appearance::os16, false, false, false, false},
        {Appearance::os18, false, false, false, false}, {Appearance::os26, false, false, true, false},
        {Appearance::os27, false, false, true, false},  {Appearance::mouse, false, true, true, false},
        {Appearance::quillon1, false, false, true, false},
    };
    for (const Case& c : cases) {
        const LockScreenLook rows = LockScreenLook::forLook(c.look);
        SCOPED_TRACE(int(c.look));
        EXPECT_EQ(rows.passcodeKeypadAtOnce, c.keypadAtOnce);
        EXPECT_EQ(rows.hidesLockParts, c.hidesParts);
        EXPECT_EQ(rows.os26Keypad, c.os26Keypad);
        EXPECT_EQ(rows.twoLineSwipeHintOnIPad, c.twoLineHint);
    }
}

// Face ID, iPad and look must all agree before the hint takes two lines, so each of the other
// cases takes away one or more of these conditions.
TEST(LockScreenLook, TheHintSaysSwipeOnFaceIDPhonesAndOnTwoLinesOnOlderIPads) {
    const EnglishLanguage language;
    const LockScreenLook os15 = LockScreenLook::forLook(Appearance::os15), os16 = LockScreenLook::forLook(Appearance::os16);
    EXPECT_EQ(unlockHintText(language, os16, {.faceID = false}), language.pressHomeToUnlock());
    // The look allows two lines and the device is an iPad, yet without Face ID the home button
    // text wins.
    EXPECT_EQ(unlockHintText(language, os15, {.faceID = false, .iPad = true}), language.pressHomeToUnlock());
    EXPECT_EQ(unlockHintText(language, os15, {.faceID = true}), language.swipeUpToUnlock());
    EXPECT_EQ(unlockHintText(language, os15, {.faceID = true, .iPad = true}), language.swipeUpToUnlockTwoLines());
    EXPECT_EQ(unlockHintText(language, os16, {.faceID = true, .iPad = true}), language.swipeUpToUnlock());
}

}  // namespace
}  // namespace velkaro
