/*
 * Pins down what the two forLook functions return, one look at a time. The first test walks a
 * table of looks paired with a system flag and compares the bar, search and spacing values. The
 * second checks single fields of the row style in light and dark mode.
 */
#include "Velkaro/scenes/messages/threads/message_threads_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

// os26 appears twice with different system flags: its right item is the compose item on a new
// system and the filter symbol on an older one, while its spacing stays the same.
TEST(MessageThreadsLookTest, RowsByLook) {
    const MessageThreadsCue::Settings settings;
    const struct {
        Appearance look;
        bool system26;
        ThreadsRightItem right;
        QString secondButton;
        ThreadsMicrophone microphone;
        std::optional<double> topSpace;
        double separatorRight;
    } cases[] = {
        {os9, true, ThreadsRightItem::buttonGroup, "icon_messages_right_2", ThreadsMicrophone::none, std::nullopt, 0},
        {os14, true, ThreadsRightItem::buttonGroup, "icon_messages_right_os14", ThreadsMicrophone::none, std::nullopt, 0},
        {os15, true, ThreadsRightItem::buttonGroup, "icon_messages_right_os14", ThreadsMicrophone::picture, std::nullopt, 0},
        {os18, false, ThreadsRightItem::buttonGroup, "icon_messages_right_os14", ThreadsMicrophone::picture, std::nullopt, 0},
        {os26, true, ThreadsRightItem::compose, "icon_messages_right_os14", ThreadsMicrophone::symbol, -4, 20},
        {os26, false, ThreadsRightItem::filterSymbol, "icon_messages_right_os14", ThreadsMicrophone::symbol, -4, 20},
        {os27, true, ThreadsRightItem::popupPicture, "icon_messages_right_os14", ThreadsMicrophone::templatePicture, -4, 20},
        {mouse, false, ThreadsRightItem::filterSymbol, "icon_messages_right_os14", ThreadsMicrophone::templatePicture, -4, 20},
    };
    for (const auto& c : cases) {
        // Look and system flag share one number, so a failure tells apart two cases of the same
        // look: a raw value of 26 reads 261 with the flag set and 260 without it.
        SCOPED_TRACE(appearanceRawValue(c.look) * 10 + c.system26);
        const auto rows = MessageThreadsLook::forLook(c.look, {.systemAtLeast26 = c.system26}, settings);
        EXPECT_EQ(rows.rightItem, c.right);
        EXPECT_EQ(rows.groupSecondPicture, c.secondButton);
        EXPECT_EQ(rows.microphone, c.microphone);
        EXPECT_EQ(rows.topSpace, c.topSpace);
        // The toolbar follows the system alone, so even the os9 look expects one when the flag is
        // set.
        EXPECT_EQ(rows.showsToolbar, c.system26);
        EXPECT_EQ(rows.separatorRightInset, c.separatorRight);
    }
}

TEST(MessageThreadsLookTest, RowStylesByModeAndLook) {
    const auto lightNew = MessageThreadsRowStyle::forLook(os26, false);
    EXPECT_EQ(lightNew.pictureSize, 45);
    EXPECT_TRUE(lightNew.systemChevron);
    const auto darkNew = MessageThreadsRowStyle::forLook(os26, true);
    // No size here means the cell keeps its own iconSize.
    EXPECT_EQ(darkNew.pictureSize, std::nullopt);
    EXPECT_EQ(darkNew.chevronTint, 0.27);
    EXPECT_EQ(MessageThreadsRowStyle::forLook(os18, true).chevronTint, 0.66);
    // No tint in light os18 means the disclosure picture is shown in its own colours.
    EXPECT_EQ(MessageThreadsRowStyle::forLook(os18, false).chevronTint, std::nullopt);
    EXPECT_EQ(MessageThreadsRowStyle::forLook(os18, false).selectedWhite, 0.8);
    EXPECT_EQ(MessageThreadsRowStyle::forLook(os18, true).selectedWhite, 0.25);
}

}  // namespace
}  // namespace velkaro
