/*
 * Checks the switches on both sides of each step and at later looks.
 */
#include "Velkaro/scenes/messages/conversation/reaction_popup_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(ReactionPopupLookTest, RowsByLook) {
    using enum Appearance;
    // os16 and os17 straddle the step for opening, os17 and os18 the step for the other two. os27
    // and quillon1 have no table entry and must carry the newest value.
    const struct {
        Appearance look;
        bool opens, keepsStatusBar, tailed;
    } cases[] = {{os9, false, false, false}, {os16, false, false, false}, {os17, true, false, false},
                 {os18, true, true, true},   {os27, true, true, true},     {quillon1, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.look));
        const auto look = ReactionPopupLook::forLook(c.look);
        EXPECT_EQ(look.opens, c.opens);
        EXPECT_EQ(look.keepsStatusBar, c.keepsStatusBar);
        EXPECT_EQ(look.tailed, c.tailed);
    }
}

}  // namespace
}  // namespace velkaro
