/*
 * Checks the strip layout against hand-worked numbers. stripLayout sets the sizes, and each test
 * calls layOut before it asks for a frame, an offset or an item's attributes. Sums with fractions
 * are compared to within 1e-9 to absorb rounding.
 */
#include "Velkaro/scenes/media/photos/expanded_center_flow_layout.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The strip's own values: 24 × 33.6 thumbnails 4 apart, the expanded one square with 6 more on each side.
ExpandedCenterFlowLayout stripLayout(int expanded, bool expanding) {
    ExpandedCenterFlowLayout layout;
    layout.baseItemSize = {24, 33.6};
    layout.spacing = 4;
    layout.sectionInset = {0, 100, 0, 100};
    layout.expandedIndex = expanded;
    layout.enableExpanding = expanding;
    return layout;
}

TEST(ExpandedCenterFlowLayoutTest, FramesLeaveRoomAroundTheExpandedItemOnly) {
    struct Case {
        const char* name;
        int expanded;
        bool expanding;
        std::vector<double> xs, widths;
        double contentWidth;
    };
    // With the middle item expanded, x runs 100, then 100 + 24 + 4 + 6 = 134, then 134 + 33.6 + 4
    // + 6 = 177.6. The extra 6 is dropped before a first item but kept after a last one: 162 +
    // 33.6 + 6 + 100 = 301.6.
    const Case cases[] = {
        {"first expanded", 0, true, {100, 143.6, 171.6}, {33.6, 24, 24}, 295.6},
        {"middle expanded", 1, true, {100, 134, 177.6}, {24, 33.6, 24}, 301.6},
        {"last expanded", 2, true, {100, 128, 162}, {24, 24, 33.6}, 301.6},
        {"collapsed", 1, false, {100, 128, 156}, {24, 24, 24}, 280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto layout = stripLayout(c.expanded, c.expanding);
        layout.layOut(3, 53.6);
        ASSERT_EQ(layout.cache.size(), 3u);
        for (std::size_t item = 0; item < 3; ++item) {
            const ui::Rect frame = layout.cache[item].frame;
            EXPECT_NEAR(frame.x(), c.xs[item], 1e-9) << item;
            EXPECT_NEAR(frame.width(), c.widths[item], 1e-9) << item;
            // Every item is centred vertically, the square one too.
            EXPECT_NEAR(frame.midY(), 26.8, 1e-9) << item;
        }
        EXPECT_NEAR(layout.contentSize.width, c.contentWidth, 1e-9);
        EXPECT_EQ(layout.contentSize.height, 53.6);
    }
}

TEST(ExpandedCenterFlowLayoutTest, WithoutItemsTheContentIsTheInsetsLessOneSpacing) {
    auto layout = stripLayout(0, true);
    layout.layOut(0, 50);
    EXPECT_TRUE(layout.cache.empty());
    // 100 + 100 - 4 = 196. With no item to centre on, the proposed offset comes back unchanged.
    EXPECT_EQ(layout.contentSize.width, 196);
    EXPECT_EQ(layout.centredOffset({37, 5}, 300), (ui::Point{37, 5}));
    EXPECT_FALSE(layout.layoutAttributesForItem(ui::IndexPath::forItem(0, 0)));
}

TEST(ExpandedCenterFlowLayoutTest, EveryScrollEndsWithTheNearestItemExactlyInTheMiddle) {
    auto layout = stripLayout(0, false);
    layout.layOut(3, 50);
    // Centres at 112, 140 and 168; a strip 200 wide has its middle 100 in from the offset.
    struct Case {
        double proposed, target;
    };
    // The target is an item's centre less 100. At 27 the middle is 127, 13 from 140 and 15 from
    // 112, so 40 wins; at 26 the middle is 14 from both and the earlier item wins. Proposals past
    // either end settle on the end item.
    const Case cases[] = {{0, 12}, {27, 40}, {25.9, 12}, {26, 12}, {500, 68}, {-300, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        EXPECT_NEAR(layout.centredOffset({c.proposed, 3}, 200).x, c.target, 1e-9);
        EXPECT_EQ(layout.centredOffset({c.proposed, 3}, 200).y, 3);
    }
    EXPECT_FALSE(layout.layoutAttributesForItem(ui::IndexPath::forItem(3, 0)));
    EXPECT_FALSE(layout.layoutAttributesForItem(ui::IndexPath::forItem(-1, 0)));
    // Item 1 spans 128 to 152; its neighbours end at 124 and begin at 156, outside 130 to 150.
    EXPECT_EQ(layout.layoutAttributesForElementsInRect({130, 0, 20, 50}).size(), 1u);
}

}  // namespace
}  // namespace velkaro
