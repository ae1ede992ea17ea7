/*
 * Checks the look's three voicemail choices with default metrics and settings, which forLook takes
 * but doesn't read.
 */
#include "Velkaro/scenes/phone/voicemail/voicemail_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;
using Opening = VoicemailLook::Opening;

// The looks come in pairs, the first of a step and a later one: os16 must match os9, os18 must
// match os17 and quillon1 must match os26.
TEST(VoicemailLookTest, MessagesOpenInPlaceThenOnEitherPlayerByLook) {
    const struct {
        Appearance look;
        Opening opening;
        bool photo, whiteTabBar;
    } cases[] = {
        {os9, Opening::inPlace, false, true},   {os16, Opening::inPlace, false, true},
        {os17, Opening::player, false, true},   {os18, Opening::player, false, true},
        {os26, Opening::player26, true, false}, {quillon1, Opening::player26, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        const VoicemailLook look = VoicemailLook::forLook(c.look, {}, {});
        EXPECT_EQ(look.opening, c.opening);
        EXPECT_EQ(look.closedRowsShowPhoto, c.photo);
        EXPECT_EQ(look.whiteTabBar, c.whiteTabBar);
    }
}

}  // namespace
}  // namespace velkaro
