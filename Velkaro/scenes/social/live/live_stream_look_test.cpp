/*
 * Checks the values LiveStreamLook picks for several system looks on a phone, and the comment
 * column's scale on an iPad, without building a screen.
 */
#include "Velkaro/scenes/social/live/live_stream_look.h"

#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(LiveStreamLookTest, HeaderExtrasBarAndPreviewChevronFollowTheLook) {
    struct Case {
        Appearance look;
        bool extras, hidesChevron, flips;
        double settingShift;
        const char* commentBox;
        int icons;
    };
    // os17 lies between two entries and takes the older one; os27 lies past the last and keeps the
    // os26 values.
    const Case cases[] = {{Appearance::os17, false, false, true, 18, "icon_insta_live_comment", 6},
                          {Appearance::os18, true, false, false, 18, "icon_insta_live_comment_os18", 4},
                          {Appearance::os26, true, true, false, 0, "icon_insta_live_comment_os18", 4},
                          {Appearance::os27, true, true, false, 0, "icon_insta_live_comment_os18", 4}};
    // Reading from an empty set of names means no setting comes from a cue, so the differences
    // below come from the look alone.
    const LiveStreamCue::Settings settings = LiveStreamCue::instagramTable().read(SettingsByName{});
    for (const Case& expected : cases) {
        SCOPED_TRACE(int(expected.look));
        const LiveStreamLook look = LiveStreamLook::forLook(expected.look, ScreenMetrics{}, settings);
        EXPECT_EQ(look.showsHeaderExtras, expected.extras);
        EXPECT_EQ(look.hidesChevronInPreview, expected.hidesChevron);
        EXPECT_EQ(look.barFlipsCamera, expected.flips);
        EXPECT_EQ(look.settingButtonShift, expected.settingShift);
        EXPECT_EQ(look.officialCommentPicture, QString::fromLatin1(expected.commentBox));
        EXPECT_EQ(look.officialBarIcons.size(), expected.icons);
        // The default metrics are not a Pad, so no scale is given and the screen keeps its own.
        EXPECT_FALSE(look.commentTableScale);
    }
}

TEST(LiveStreamLookTest, AnIPadDoublesTheCommentColumnTimesItsScale) {
    const auto cue = testing::makeCue(QStringLiteral("InstagramLive"), {},
                                      {testing::setting(QStringLiteral("Comment Scale"), testing::decimal(1.5))});
    const auto settings = LiveStreamCue::instagramTable().read(cue->settings);
    const LiveStreamLook look =
        LiveStreamLook::forLook(Appearance::os18, ScreenMetrics{.idiom = ui::UserInterfaceIdiom::Pad}, settings);
    // 2 times 1.5, below the cap of 10. These numbers are exact in binary, so an exact comparison
    // holds.
    EXPECT_EQ(look.commentTableScale, 3.0);
}

}  // namespace
}  // namespace velkaro
