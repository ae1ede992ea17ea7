/*
 * Checks the badge picture by its size and by the alpha along its middle row, since a template's
 * colours carry no meaning. One count fits the smallest badge and the other has to widen it.
 */
#include "Velkaro/scenes/messages/conversation/messages_back_badge_image.h"

#include "platform/ui/images/symbol.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(MessagesBackBadgeImageTest, TheBadgeFollowsTheCountAndTheCountIsCutOut) {
    const ui::Image chevron = ui::Symbol::image(QStringLiteral("chevron.backward"),
                                                {.pointSize = 17, .weight = ui::FontWeight::Semibold, .scale = ui::SymbolScale::Large});
    ASSERT_FALSE(chevron.isNull());
    struct Case {
        QString text;
        bool minimumBadge;
    };
    for (const Case& c : {Case{"1", true}, Case{"128", false}}) {
        SCOPED_TRACE(c.text.toStdString());
        const auto image = makeBackBadgeImage(c.text);
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->isTemplate());
        EXPECT_DOUBLE_EQ(image->size().height, chevron.size().height);
        if (c.minimumBadge) {
            // The smallest picture: 28.33 before the badge, 19 for the badge and 10.67 after it.
            EXPECT_NEAR(image->size().width, 58, 1e-9);
        } else {
            EXPECT_GT(image->size().width, 58 + 5);
        }
        // Along the badge's middle line: solid at its round start, holes where the count is.
        const QImage pixels = image->pixels();
        const double scale = image->scale();
        const int y = int(image->size().height / 2 * scale);
        EXPECT_EQ(qAlpha(pixels.pixel(int((28.33 + 3) * scale), y)), 255);
        int holes = 0;
        // Starts and ends 6 points inside the badge, half of its text padding, so transparent
        // pixels outside the round ends are not taken for the count.
        for (int x = int((28.33 + 6) * scale); x < int((image->size().width - 10.67 - 6) * scale); ++x)
            holes += qAlpha(pixels.pixel(x, y)) < 128;
        EXPECT_GT(holes, 0);
        // Nothing drawn left of the chevron.
        EXPECT_EQ(qAlpha(pixels.pixel(int(2 * scale), y)), 0);
    }
}

}  // namespace
}  // namespace velkaro
