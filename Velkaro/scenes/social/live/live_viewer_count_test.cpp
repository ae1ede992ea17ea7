/*
 * Checks the badge text, the viewer tick and the timer interval as plain functions, then how table
 * rows become comments and how those comments share their pictures. The generators are given fixed
 * seeds, so the noise tests draw the same numbers on each run, and the picture test writes its own
 * images to a temporary folder.
 */
#include "Velkaro/scenes/social/live/live_viewer_count.h"

#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/test_scene_fixture.h"
#include "Velkaro/scenes/social/live/live_comments.h"
#include "testsupport/test_images.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <limits>

namespace velkaro {
namespace {

TEST(LiveViewerCountTest, TheBadgeWritesThousandsWithADotAndSmallOrNegativeCountsPlain) {
    // The pairs sit on both sides of the switch at 1000; -1500 shows that negative counts get no
    // dot however large, and the last pair that thousands aren't grouped a second time.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1.000"}, {1005, "1.005"}, {-3, "-3"}, {-1500, "-1500"}, {1234567, "1234.567"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775.807"}};
    for (const auto& [count, shown] : cases) EXPECT_EQ(liveViewerText(count), QString::fromLatin1(shown)) << count;
}

TEST(LiveViewerCountTest, NoiseStaysWithinItsRangeReachesBothEndsAndSaturates) {
    std::mt19937 random(42);
    EXPECT_EQ(advancedViewerCount(100, 5, 0, random), 105);
    // A negative range turns the noise off just as 0 does, so only the increment counts: 100 - 7 =
    // 93.
    EXPECT_EQ(advancedViewerCount(100, -7, -4, random), 93);
    std::int64_t lowest = 0, highest = 0;
    for (int tick = 0; tick < 2000; ++tick) {
        // Taking off 1001, the start plus the increment, leaves the bare noise.
        const std::int64_t moved = advancedViewerCount(1000, 1, 3, random) - 1001;
        lowest = std::min(lowest, moved);
        highest = std::max(highest, moved);
    }
    // With six possible values and 2000 draws both ends turn up, and the uneven pair -3 and 2 pins
    // down that the upper end is left out.
    EXPECT_EQ(lowest, -3);
    EXPECT_EQ(highest, 2);
    // The same seed draws the same ticks.
    std::mt19937 first(7), second(7);
    EXPECT_EQ(advancedViewerCount(0, 0, 1000, first), advancedViewerCount(0, 0, 1000, second));
    const auto top = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(advancedViewerCount(top - 1, 10, 0, random), top);
    EXPECT_EQ(advancedViewerCount(std::numeric_limits<std::int64_t>::min(), -1, 0, random), std::numeric_limits<std::int64_t>::min());
    // A range past 32 bits is held to it rather than overflowing the draw.
    const std::int64_t wide = advancedViewerCount(0, 0, top, random);
    // The draw may equal the negative limit but stays below the positive one, hence the two
    // different comparisons.
    EXPECT_GE(wide, -std::int64_t(std::numeric_limits<std::int32_t>::max()));
    EXPECT_LT(wide, std::int64_t(std::numeric_limits<std::int32_t>::max()));
}

TEST(LiveViewerCountTest, OnlyPositiveFiniteIntervalsStartATimer) {
    for (const double none : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(liveTimerInterval(none)) << none;
    }
    EXPECT_EQ(liveTimerInterval(0.5), 0.5);
    // A tiny positive interval still starts a timer, raised to the shortest one allowed.
    EXPECT_EQ(liveTimerInterval(1e-12), 0.001);
}

TEST(LiveCommentsTest, OnlyRowsOfThreeFieldsBecomeCommentsInFileOrder) {
    const std::vector<QStringList> rows = {{"a.png", "ada", "hi"},   {"b.png", "bob", "wow"}, {"two", "fields"},
                                           {"", "cy", "hello"},     {"d", "dee", "x", "extra"}, {"e", "eve", "last"},
                                           {"f", "fay", "five"},    {}};
    // The rows with two, four and no fields drop out, which leaves ada, bob, cy, eve and fay; cy
    // therefore lands at index 2 although a dropped row stands before it. Without a folder the
    // pictures stay null.
    const auto comments = liveComments(rows, nullptr);
    ASSERT_EQ(comments.size(), 5u);
    EXPECT_EQ(comments[0].name, QStringLiteral("ada"));
    EXPECT_EQ(comments[2].comment, QStringLiteral("hello"));
    EXPECT_EQ(comments[4].comment, QStringLiteral("five"));
    EXPECT_TRUE(comments[0].image.isNull());
}

// Thousands of comments by a few people hold one picture each, at the 128-point side it is shown at.
TEST(LiveCommentsTest, CommentsNamingOnePictureShareItScaledDown) {
    testsupport::TempFolder temp;
    temp.write("faces/ann.png", testsupport::solidPng(600, qRgb(200, 40, 40)));
    temp.write("faces/ben.png", testsupport::solidPng(20, qRgb(40, 40, 200)));
    AssetFolderSetting folder(testing::record(R"({"FileName": "faces"})"));
    folder.path = temp.filePath("faces");
    std::vector<QStringList> rows;
    // Rows 0, 3, 6 and so on name ben with the extension, the others ann without it, so both ways
    // of naming a file are covered.
    for (int row = 0; row < 3000; ++row) rows.push_back({row % 3 ? "ann" : "ben.png", "someone", "again"});
    const auto comments = liveComments(rows, &folder);
    ASSERT_EQ(comments.size(), 3000u);
    std::set<qint64> pictures;
    // Copies of one image share its cache key, so the set counts the distinct pictures held.
    for (const auto& comment : comments) pictures.insert(comment.image.pixels().cacheKey());
    EXPECT_EQ(pictures.size(), 2u);
    // Row 1 is ann, whose file is 600 pixels wide; staying within 384 proves it was scaled down.
    EXPECT_LE(comments[1].image.pixels().width(), 128 * 3);
    EXPECT_EQ(comments[1].image.pixels().pixel(0, 0), qRgb(200, 40, 40));
}

}  // namespace
}  // namespace velkaro
