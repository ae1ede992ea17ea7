/*
 * Checks the finished TiktokLook for both image sets on looks either side of os18. Each case
 * builds a cue with the image toggle set, reads its settings through the cue's own table and
 * compares the result with one row of expected values. The os17 and os27 rows also pin down how
 * looks without a table row of their own are resolved.
 */
#include "Velkaro/scenes/social/tiktok/tiktok_look.h"

#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

TiktokLook lookFor(Appearance look, bool original) {
    const auto cue = makeCue("Tiktok", "a", {setting("Use Original Images", toggle(original))});
    return TiktokLook::forLook(look, {}, TiktokCue::settingsTable().read(cue->settings));
}

TEST(TiktokLookTest, ThePicturesAndThePageFollowTheImageSetAndTheSystemLook) {
    struct Case {
        Appearance look;
        bool original;
        const char* title;
        // An artwork of 0 stands for no artwork size, matching the value_or(0) in the check below.
        double avatar, avatarRadius, artwork, counterFont, sideBottom;
        bool bookmark, counterIcons32;
        const char* disc;
    };
    const Case cases[] = {
        {Appearance::os17, true, "tiktok_title_original", 52, 0, 0, 12, 120, false, false, ""},
        {Appearance::os18, true, "tiktok_title_original", 52, 0, 0, 12, 120, false, true, ""},
        {Appearance::os17, false, "tiktok_title_official", 52, 26, 34, 14, 32, false, false, "tiktok_song_bg_official"},
        {Appearance::os18, false, "tiktok_title_official_os18", 42, 21, 44, 14, 32, true, true, ""},
        {Appearance::os27, false, "tiktok_title_official_os18", 42, 21, 44, 14, 32, true, true, ""},
    };
    for (const Case& c : cases) {
        // Two cases can share a title, so the look's number is needed to tell which one failed.
        SCOPED_TRACE(std::string(c.title) + " " + std::to_string(int(c.look)));
        const TiktokLook look = lookFor(c.look, c.original);
        EXPECT_EQ(look.titlePicture, c.title);
        const TiktokPageLook& page = look.page;
        EXPECT_DOUBLE_EQ(page.avatarSize, c.avatar);
        EXPECT_DOUBLE_EQ(page.avatarCornerRadius, c.avatarRadius);
        EXPECT_DOUBLE_EQ(page.artworkSize.value_or(0), c.artwork);
        EXPECT_DOUBLE_EQ(page.counterFontSize, c.counterFont);
        EXPECT_DOUBLE_EQ(page.sideColumnBottom, c.sideBottom);
        EXPECT_EQ(page.showsBookmark, c.bookmark);
        // An optional without a value never equals 32.0, so this one comparison covers both the
        // unset and the fixed size.
        EXPECT_EQ(page.counterIconSize == 32.0, c.counterIcons32);
        EXPECT_EQ(page.discBackground, c.disc);
        EXPECT_EQ(page.showsSongLine, !c.original);
    }
}

}  // namespace
}  // namespace velkaro
