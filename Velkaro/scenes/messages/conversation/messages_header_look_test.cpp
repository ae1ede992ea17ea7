/*
 * Runs the header's size and metric functions over tables of looks and phones and compares the
 * results with fixed numbers. The size cases pass in a simple title measure instead of real text,
 * so the expected heights can be worked out by hand.
 */
#include "Velkaro/scenes/messages/conversation/messages_header_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Extra height adds up from its parts: os26 with a 200 % title has 20 for the portrait picture
// plus 27, as the title goes from 18 to 36 points and its line from 27 to 54. On os15 a 50 % title
// takes the line from 21 to 10.5, hence the negative extra.
TEST(MessagesHeaderSizesTest, PictureAndTitleSizesGrowTheHeader) {
    struct Case {
        const char* name;
        Appearance look;
        bool landscape;
        std::optional<double> imagePercent, titlePercent;
        double picture, extra, title;
        bool bold;
    };
    // A title line is 1.5 times its font size high.
    const Case cases[] = {
        {"os15", Appearance::os15, false, {}, {}, 38, 0, 14, false},
        {"os16 portrait", Appearance::os16, false, {}, {}, 50, 20, 14, false},
        {"os16 landscape", Appearance::os16, true, {}, {}, 38, 0, 14, false},
        {"os16, picture 150 %", Appearance::os16, false, 150, {}, 75, 45, 12, false},
        {"os26: bold and 4 larger", Appearance::os26, false, {}, {}, 50, 20, 18, true},
        {"os26, title 200 %", Appearance::os26, false, {}, 200, 50, 20 + 27, 36, true},
        {"os15, title 50 %", Appearance::os15, false, {}, 50, 38, -10.5, 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MessagesHeaderSizes sizes = messagesHeaderSizes(
            c.look, {.landscape = c.landscape, .titleSize = 14, .imagePercent = c.imagePercent, .titlePercent = c.titlePercent,
                     .titleHeight = [](double size, bool) { return size * 1.5; }});
        EXPECT_DOUBLE_EQ(sizes.pictureHeight, c.picture);
        EXPECT_DOUBLE_EQ(sizes.extraHeight, c.extra);
        EXPECT_DOUBLE_EQ(sizes.titleSize, c.title);
        EXPECT_EQ(sizes.boldTitle, c.bold);
    }
}

TEST(MessagesHeaderMetricsTest, HeightsByLookAndPhone) {
    using enum Appearance;
    struct Case {
        Appearance look;
        MessagesHeaderDevice device;
        double height, extraScrollInset, buttonTopInset, topOffset;
    };
    // The device flags stand in the order notched, dynamicIsland, landscape. The row with all
    // three set expects 44, because landscape is settled before the island is looked at.
    const Case cases[] = {
        {os15, {false, false, false}, 84, 0, 0, 0},
        {os27, {false, false, false}, 84, 0, 0, 0},
        {os15, {true, false, false}, 108, 0, 24, 0},
        {os18, {true, false, false}, 108, 0, 24, 10},
        {os26, {true, true, false}, 128, -8, 40, 20},
        {os26, {true, false, false}, 116, -8, 24, 10},
        {os18, {true, true, true}, 44, 0, 0, 0},
        {os9, {true, false, false}, 108, 0, 24, 0},
        {os16, {true, false, false}, 108, 0, 24, 10},
        {quillon1, {true, false, false}, 116, -8, 24, 10},
    };
    for (const auto& c : cases) {
        // Some looks have two rows, so the trace alone does not name the row; the expected height
        // does, as it differs between rows of one look.
        SCOPED_TRACE(appearanceRawValue(c.look));
        const auto metrics = messagesHeaderMetrics(c.look, c.device);
        EXPECT_EQ(metrics.height, c.height);
        EXPECT_EQ(metrics.extraScrollInset, c.extraScrollInset);
        EXPECT_EQ(metrics.buttonTopInset, c.buttonTopInset);
        EXPECT_EQ(metrics.centerTopOffset, c.topOffset);
        // Not a column of the table: one line is expected exactly when the phone is both notched
        // and in landscape.
        EXPECT_EQ(metrics.oneLineTitle, c.device.landscape && c.device.notched);
    }
}

}  // namespace
}  // namespace velkaro
