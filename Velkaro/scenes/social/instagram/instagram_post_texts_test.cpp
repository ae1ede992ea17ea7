/*
 * Checks the post's text helpers on literal inputs, mostly at their edges: zero, one, negative and
 * largest counts, messages of the wrong form, and repeated or bare caption markers.
 */
#include "Velkaro/scenes/social/instagram/instagram_post_texts.h"

#include <gtest/gtest.h>

#include <limits>

namespace velkaro::instagram_texts {
namespace {

TEST(InstagramPostTextsTest, CountLinesReadAsThePostShowsThem) {
    struct Case {
        QString shown, expected;
    };
    // Adding one to this value would overflow a signed 64-bit integer, so the expected line shows
    // it unchanged.
    const qint64 top = std::numeric_limits<qint64>::max();
    const Case cases[] = {
        {commentsLine(0, false), ""},
        {commentsLine(1, false), "View 1 comment"},
        {commentsLine(1, true), "View All 1 comment"},
        {commentsLine(2500, true), "View All 2,500 comments"},
        {commentsLine(2500, false), "View 2,500 comments"},
        {likesLine(0, false), ""},
        {likesLine(0, true), "1 like"},
        {likesLine(1, true), "2 likes"},
        {likesLine(999, true), "1,000 likes"},
        {likesLine(-5, false), ""},
        // A like at the top of the range saturates instead of wrapping round.
        {likesLine(top, true), groupedCount(top) + " likes"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);
}

TEST(InstagramPostTextsTest, OnlyASixWordLikedByLineIsSplitIntoRuns) {
    const std::vector<TextRun> expected = {{" Liked ", false}, {"by ", false}, {"anna ", true},
                                       {"and ", false},    {"12 ", true},  {"others", true}};
    EXPECT_EQ(likedByRuns("Liked by anna and 12 others"), expected);
    // This message has the prefix but only three words; the next has six words but not the prefix.
    // Each fails just one of the two conditions.
    EXPECT_TRUE(likedByRuns("Liked by anna").empty());
    EXPECT_TRUE(likedByRuns("Seen by 5 a b c").empty());
    EXPECT_FALSE(isLikedBy("Seen by 5"));
}

TEST(InstagramPostTextsTest, CaptionLinksMarkTheFirstPlaceOfEachTagOrName) {
    // The second "#sun" stands at 20 but is reported at 6, where the same text is first found.
    const std::vector<Link> expected = {{6, 4, "hash:sun"}, {15, 4, "hash:kim"}, {6, 4, "hash:sun"}};
    EXPECT_EQ(captionLinks("hello #sun and @kim #sun"), expected);
    // A marker with no name after it is still a link, one character long.
    EXPECT_EQ(captionLinks("a # b"), (std::vector<Link>{{2, 1, "hash:"}}));
    EXPECT_TRUE(captionLinks("no tags here").empty());
}

}  // namespace
}  // namespace velkaro::instagram_texts
