/*
 * Checks the header's metrics and its sizes row by row against fixed numbers, one table for each
 * function. A row holds a name for the failure trace, the input and a value for every field of the
 * result. Neighbouring looks such as os15 and os16 both appear, so a threshold moved by one look
 * changes a row.
 */
#include "Velkaro/scenes/messages/conversation/messages_header_metrics.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(MessagesHeaderMetricsTest, TheHeaderFollowsThePhoneKindTheOrientationAndTheLook) {
    struct Case {
        const char* name;
        Appearance look;
        MessagesHeaderDevice device;
        double height, scrollInset, buttonInset, topOffset, labelOffset;
        bool oneLine;
    };
    // The island rows show what adds and what replaces: os18 gives 108 + 12 = 120 and os26 116 +
    // 12 = 128, the top offset becomes 20, and the label offset stays at -2. Landscape counts only
    // with a notch, so the home button phone keeps 84 either way.
    const Case cases[] = {
        {"home button, any look", Appearance::os26, {false, false, false}, 84, 0, 0, 0, 0, false},
        {"home button in landscape", Appearance::os15, {false, false, true}, 84, 0, 0, 0, 0, false},
        {"notch, os15", Appearance::os15, {true, false, false}, 108, 0, 24, 0, 0, false},
        {"notch, os16", Appearance::os16, {true, false, false}, 108, 0, 24, 10, -2, false},
        {"notch, os26", Appearance::os26, {true, false, false}, 116, -8, 24, 10, -2, false},
        {"island, os26", Appearance::os26, {true, true, false}, 128, -8, 40, 20, -2, false},
        {"island, os18", Appearance::os18, {true, true, false}, 120, 0, 40, 20, -2, false},
        {"notch in landscape", Appearance::os18, {true, false, true}, 44, 0, 0, 0, 0, true},
        {"island in landscape, mouse", Appearance::mouse, {true, true, true}, 44, 0, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MessagesHeaderMetrics m = messagesHeaderMetrics(c.look, c.device);
        EXPECT_EQ(m.height, c.height);
        EXPECT_EQ(m.extraScrollInset, c.scrollInset);
        EXPECT_EQ(m.buttonTopInset, c.buttonInset);
        EXPECT_EQ(m.centerTopOffset, c.topOffset);
        EXPECT_EQ(m.centerLabelOffset, c.labelOffset);
        EXPECT_EQ(m.oneLineTitle, c.oneLine);
    }
}

// The title starts from 14 in each row. A picture percentage takes 2 off, which leaves 12; from
// os26 on 4 are added before the title percentage, so 200 % turns 18 into 36, not 14 into 28.
TEST(MessagesHeaderMetricsTest, PictureAndTitleSizesGrowTheHeader) {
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
        // The measure ignores the bold flag, so the extra height follows from the font size alone.
        const MessagesHeaderSizes sizes = messagesHeaderSizes(
            c.look, {.landscape = c.landscape, .titleSize = 14, .imagePercent = c.imagePercent, .titlePercent = c.titlePercent,
                     .titleHeight = [](double size, bool) { return size * 1.5; }});
        // These values pass through a multiplication and a division by 100, so they are compared
        // within a few units in the last place instead of bit for bit.
        EXPECT_DOUBLE_EQ(sizes.pictureHeight, c.picture);
        EXPECT_DOUBLE_EQ(sizes.extraHeight, c.extra);
        EXPECT_DOUBLE_EQ(sizes.titleSize, c.title);
        EXPECT_EQ(sizes.boldTitle, c.bold);
    }
}

}  // namespace
}  // namespace velkaro
