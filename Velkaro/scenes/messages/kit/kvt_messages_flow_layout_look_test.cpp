/*
 * Checks the layout values for each look without a pad, then the one value a pad changes.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_flow_layout_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(KvtMessagesFlowLayoutLookTest, RowsByLookAndPad) {
    using enum Appearance;
    // The insets shared by both directions before os26; from there on they mirror each other, with
    // the wider 14 on opposite sides.
    const ui::EdgeInsets even{7, 14, 7, 14};
    const struct {
        Appearance look;
        bool roomier;
        ui::EdgeInsets section, incoming, outgoing;
        double avatarWidening;
    } cases[] = {
        {os9, false, {10, 0, 10, 0}, even, even, 0},
        {os18, false, {10, 0, 10, 0}, even, even, 0},
        {os26, true, {10, 8, 10, 8}, {9, 7, 7, 14}, {9, 14, 7, 7}, 16},
        {quillon1, true, {10, 8, 10, 8}, {9, 7, 7, 14}, {9, 14, 7, 7}, 16},
    };
    // os18 and quillon1 have no table entry of their own, so their rows show that the nearest
    // earlier entry applies.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.look));
        const auto look = KvtMessagesFlowLayoutLook::forLook(c.look, {});
        EXPECT_EQ(look.roomierRows, c.roomier);
        EXPECT_EQ(look.sectionInset, c.section);
        EXPECT_EQ(look.incomingInsets, c.incoming);
        EXPECT_EQ(look.outgoingInsets, c.outgoing);
        EXPECT_EQ(look.avatarColumnWidening, c.avatarWidening);
        EXPECT_FALSE(look.bubbleMargin);
    }
    // An optional compared with a number is equal only if it holds a value, so this also fails on
    // an empty margin.
    EXPECT_EQ(KvtMessagesFlowLayoutLook::forLook(os18, {.pad = true}).bubbleMargin, 240);
}

}  // namespace
}  // namespace velkaro
