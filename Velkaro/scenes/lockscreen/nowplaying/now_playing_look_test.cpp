/*
 * Checks the look table on both sides of each change: os9 against os10 for the clock and the date,
 * os18 against os26 for the screen and the skip pictures.
 */
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(NowPlayingLook, RowsChangeAtTheirLooksOnly) {
    struct Case {
        Appearance look;
        bool os26Screen;
        ui::FontWeight clockWeight;
        double dateSize;
        const char *backward, *forward;
    };
    // A look without a row of its own must take the latest earlier one. os18 has the os10 clock
    // with the os9 pictures, and quillon1 equals os26 throughout.
    const Case cases[] = {
        {Appearance::os9, false, ui::FontWeight::UltraLight, 18, "audio_player_backward", "audio_player_forward"},
        {Appearance::os10, false, ui::FontWeight::Thin, 24, "audio_player_backward", "audio_player_forward"},
        {Appearance::os18, false, ui::FontWeight::Thin, 24, "audio_player_backward", "audio_player_forward"},
        {Appearance::os26, true, ui::FontWeight::Thin, 24, "ios26_lockscreenaudio_previous", "ios26_lockscreenaudio_next"},
        {Appearance::quillon1, true, ui::FontWeight::Thin, 24, "ios26_lockscreenaudio_previous", "ios26_lockscreenaudio_next"},
    };
    for (const Case& c : cases) {
        const NowPlayingLook rows = NowPlayingLook::forLook(c.look);
        // Names the look in a failure message, since the expectations below are shared by the
        // whole table.
        SCOPED_TRACE(int(c.look));
        EXPECT_EQ(rows.os26Screen, c.os26Screen);
        EXPECT_EQ(rows.clockWeight, c.clockWeight);
        EXPECT_EQ(rows.dateSize, c.dateSize);
        EXPECT_EQ(rows.backwardPicture, QString::fromLatin1(c.backward));
        EXPECT_EQ(rows.forwardPicture, QString::fromLatin1(c.forward));
    }
}

}  // namespace
}  // namespace velkaro
