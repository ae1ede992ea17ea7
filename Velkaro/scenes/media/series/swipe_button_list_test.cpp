/*
 * Runs one table through the parser, with good, short, overlong and odd rows together, and checks
 * what each turns into.
 */
#include "Velkaro/scenes/media/series/swipe_button_list.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(SwipeButtonListTest, RowsOfSixCellsBecomeButtonsInOrder) {
    QImage trash(4, 4, QImage::Format_ARGB32);
    trash.fill(Qt::gray);
    // Knows a single picture, so the empty name and the unknown one both come back null.
    const auto pictureNamed = [&](const QString& name) { return name == QStringLiteral("trash") ? trash : QImage(); };
    const std::vector<QStringList> rows = {
        {"Hide", "255", "0", "0", "trash", "Delete"},
        {"Short", "1", "2", "3", "x"},
        {"More", "0", "122", "+255", "", "Next Cue", "ignored"},
        {"Odd", "12a", "-5", "99999999999999999999", "missing", "Ignore"},
    };
    const auto buttons = parseSwipeButtonList(rows, pictureNamed);
    // The short row is dropped, so "More" is at index 1 and "Odd" at 2. The assertion ends the
    // test on a wrong count, before the lines below could index past the end.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].title, QStringLiteral("Hide"));
    EXPECT_EQ(buttons[0].color, ui::Color(1, 0, 0));
    EXPECT_FALSE(buttons[0].image.isNull());
    EXPECT_EQ(buttons[0].action, deleteAction);
    // The plus sign in "+255" is accepted, and the seventh cell changes nothing.
    EXPECT_EQ(buttons[1].color, ui::Color(0, 122.0 / 255, 1));
    EXPECT_TRUE(buttons[1].image.isNull());
    EXPECT_EQ(buttons[1].action, nextCueAction);
    // Not a whole number, below nothing and past every count: none, none, full.
    EXPECT_EQ(buttons[2].color, ui::Color(0, 0, 1));
    EXPECT_TRUE(buttons[2].image.isNull());
}

}  // namespace
}  // namespace velkaro
