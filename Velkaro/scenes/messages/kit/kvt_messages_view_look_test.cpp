/*
 * Checks both settings for looks that have a table entry and for looks between entries, which
 * inherit.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_view_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(KvtMessagesViewLookTest, RowsByLook) {
    using enum Appearance;
    // os15 still has os9's gap of 4, while os27, mouse and quillon1 carry on with os16's 8.
    const struct {
        Appearance look;
        bool mouseCells;
        double gap;
    } cases[] = {{os9, false, 4}, {os15, false, 4}, {os16, false, 8}, {os27, false, 8}, {mouse, true, 8}, {quillon1, false, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.look));
        const auto look = KvtMessagesViewLook::forLook(c.look);
        EXPECT_EQ(look.mouseCells, c.mouseCells);
        EXPECT_EQ(look.keyboardGap, c.gap);
    }
}

}  // namespace
}  // namespace velkaro
