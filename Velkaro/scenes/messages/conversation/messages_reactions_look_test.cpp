#include "Velkaro/scenes/messages/conversation/messages_reactions_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(ReactionMarkLookTest, RowsByLook) {
    using enum Appearance;
    const struct {
        Appearance look;
        double height, outset;
    } cases[] = {{os9, 40, 26}, {os17, 40, 26}, {os18, 44, 22}, {quillon1, 44, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.look));
        const auto look = ReactionMarkLook::forLook(c.look);
        EXPECT_EQ(look.height, c.height);
        EXPECT_EQ(look.outset, c.outset);
    }
}

}  // namespace
}  // namespace velkaro
