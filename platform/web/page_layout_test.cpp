/*
 * Checks the layout's numbers against values worked out by hand: copy heights, the range of
 * visible copies and the logo's frame. Two small builders make pages directly, without the reader,
 * so only the fields that matter to the layout are set. The tables name their cases, and the name
 * is traced when one fails.
 */
#include "platform/web/page_layout.h"

#include <gtest/gtest.h>

namespace web {
namespace {

Page stacked(int copies) {
    Page page;
    page.form = Page::Form::Stacked;
    page.copies = copies;
    return page;
}

Page article(bool logo) {
    Page page;
    page.form = Page::Form::Article;
    page.header = HeaderBand{ui::Color(1, 0, 0), logo ? std::optional<QString>("logo.png") : std::nullopt};
    return page;
}

TEST(PageLayoutTest, CopiesAreAsTallAsTheWidthMakesThemOnWholeDevicePixels) {
    const struct {
        const char* name;
        QSize picture;
        double width, scale, copyHeight;
    } cases[] = {
        {"a phone's picture", {1170, 2532}, 390, 3, 844},
        {"a third of a pixel off", {1000, 333}, 100, 2, 33.5},  // 33.3 points are 66.6 pixels
        {"thinner than a pixel", {10000, 1}, 100, 1, 1},
        {"missing", {}, 390, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A stacked page has no header, so the copies start at 0 and the total is a plain
        // multiple.
        const PageLayout layout(stacked(593), c.picture, {}, c.width, c.scale);
        EXPECT_DOUBLE_EQ(layout.copyHeight(), c.copyHeight);
        EXPECT_DOUBLE_EQ(layout.height(), 593 * c.copyHeight);
        EXPECT_DOUBLE_EQ(layout.copyTop(2), 2 * c.copyHeight);
    }
}

TEST(PageLayoutTest, OnlyTheCopiesBetweenTwoHeightsShow) {
    const PageLayout page(article(false), {100, 100}, {}, 100, 2);
    EXPECT_DOUBLE_EQ(page.headerHeight(), 190);
    EXPECT_DOUBLE_EQ(page.copyTop(0), 190);
    const PageLayout layout(stacked(2000), {100, 250}, {}, 100, 1);
    EXPECT_EQ(layout.copiesBetween(0, 150), std::make_pair(0, 1));
    EXPECT_EQ(layout.copiesBetween(200, 350), std::make_pair(0, 2));
    // Both heights fall exactly on edges, so neither neighbour of copy 1 is included.
    EXPECT_EQ(layout.copiesBetween(250, 500), std::make_pair(1, 2));
    // 499,850 / 250 is 1999.4, which rounds down to the last copy.
    EXPECT_EQ(layout.copiesBetween(499'850, 500'000), std::make_pair(1999, 2000));
    EXPECT_EQ(layout.copiesBetween(-200, 600'000), std::make_pair(0, 2000));
    // Wholly past the end, both indices clamp to 2000 and the range is empty.
    EXPECT_EQ(layout.copiesBetween(600'000, 600'150), std::make_pair(2000, 2000));
    EXPECT_EQ(PageLayout(stacked(2000), {}, {}, 100, 1).copiesBetween(0, 150), std::make_pair(0, 0));
}

TEST(PageLayoutTest, TheLogoStandsCentredOnTheBandsPaddingScaledDownToFit) {
    // Inside the padding the band leaves 70 points of height, of which the logo takes at most 64 %.
    const struct {
        const char* name;
        QSize logo;
        double width;
        ui::Rect frame;
    } cases[] = {
        {"small", {50, 20}, 390, {170, 154, 50, 20}},
        {"tall", {100, 200}, 390, {195 - 11.2, 174 - 44.8, 22.4, 44.8}},
        {"wide", {1000, 50}, 390, {64, 174 - 13.1, 262, 13.1}},
        {"no room", {50, 20}, 100, {64, 174, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame is copied, because the layout it comes from is a temporary. In the wide case
        // 390 - 2 * 64 leaves 262 points, so the scale is 0.262 and the height 13.1.
        const auto frame = PageLayout(article(true), {}, c.logo, c.width, 3).logoFrame();
        // A band too narrow for its padding still yields a frame, one of zero size: 100 - 128 is
        // held at 0.
        ASSERT_TRUE(frame);
        EXPECT_NEAR(frame->minX(), c.frame.minX(), 1e-9);
        EXPECT_NEAR(frame->minY(), c.frame.minY(), 1e-9);
        EXPECT_NEAR(frame->width(), c.frame.width(), 1e-9);
        EXPECT_NEAR(frame->height(), c.frame.height(), 1e-9);
    }
    // There is no frame when the logo's size is missing, nor when the page names no logo, even if
    // a size is passed.
    EXPECT_FALSE(PageLayout(article(true), {}, {}, 390, 3).logoFrame());
    EXPECT_FALSE(PageLayout(article(false), {}, {50, 20}, 390, 3).logoFrame());
}

}  // namespace
}  // namespace web
