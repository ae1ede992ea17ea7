/*
 * Runs a table of looks through MessagesListLook::forLook with default options and compares the
 * resulting layout flags and the failed mark's font size, then tries the pad and scale options on
 * their own.
 */
#include "Velkaro/scenes/messages/conversation/messages_list_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

TEST(MessagesListLook, EachRowChangesAtItsLookAndAPadKeepsTheOlderLayout) {
    struct Case {
        Appearance look;
        bool os27, glassCells, audioRows, centred;
        double failedSize;
    };
    const Case cases[] = {
        {os9, false, false, false, false, 14},   {os18, false, false, false, true, 12}, {os26, false, true, true, true, 12},
        {os27, true, true, true, true, 12},      {mouse, true, false, true, true, 12},  {quillon1, true, true, true, true, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        const auto look = MessagesListLook::forLook(c.look, {});
        EXPECT_EQ(look.os27Layout, c.os27);
        EXPECT_EQ(look.glassCells, c.glassCells);
        EXPECT_EQ(look.os26AudioRows, c.audioRows);
        EXPECT_EQ(look.centresFailedMark, c.centred);
        EXPECT_EQ(look.failedFont.pointSize(), c.failedSize);
    }
    // The same os27 look gives os27Layout true in the table, where no option is set, so the false
    // here comes from pad alone.
    EXPECT_FALSE(MessagesListLook::forLook(os27, {.pad = true}).os27Layout);
    EXPECT_EQ(MessagesListLook::forLook(os27, {.scale = 2}).pictureScale, 2);
}

}  // namespace
}  // namespace velkaro
