/*
 * Checks which look the feed gets: the top bar's heights for three phone models, and the pictures
 * chosen with "Legacy Mode" on, off or absent. The first test switches the current device and
 * reads the metrics from it; the second builds a cue with the given settings and reads them back
 * through the settings table before asking for the look.
 */
#include "Velkaro/scenes/social/instagram/instagram_feed_look.h"

#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

TEST(InstagramFeedLookTest, TheBarOpensByDeviceAndCollapsesByForty) {
    struct Case {
        const char* model;
        double open;
    };
    for (const Case& c : {Case{"iPhone16,1", 104}, Case{"iPhone14,2", 84}, Case{"iPhone12,8", 64}}) {
        SCOPED_TRACE(c.model);
        // Makes the preset the current device for this pass, so it has to stand before the metrics
        // are read.
        const ui::ScopedDevice device(*ui::Device::preset(c.model));
        const auto metrics = InstagramFeedMetrics::forDevice(ui::Device::current());
        EXPECT_DOUBLE_EQ(metrics.maxHeaderHeight, c.open);
        // The difference is fixed whatever the model: 104 closes to 64, 84 to 44 and 64 to 24.
        EXPECT_DOUBLE_EQ(metrics.minHeaderHeight, c.open - 40);
    }
}

TEST(InstagramFeedLookTest, LegacyModePicksTheClassicSetAndItsAbsenceTheNewerOne) {
    const auto lookWith = [](QStringList settings) {
        const auto cue = makeCue(QStringLiteral("Instagram"), QStringLiteral("feed"), settings);
        return InstagramFeedLook::forLook(Appearance::os17, {}, InstagramCue::settingsTable().read(cue->settings));
    };
    const InstagramFeedLook classic = lookWith({setting("Legacy Mode", toggle(true))});
    EXPECT_FALSE(classic.v2);
    EXPECT_EQ(classic.leftImage, "instagram_icon_camera");
    EXPECT_EQ(classic.centerImage, "instagram_icon_logo");
    EXPECT_EQ(classic.rightImage, "instagram_icon_send");
    EXPECT_DOUBLE_EQ(classic.rightBarBottomOffset, -8);
    EXPECT_EQ(classic.tabImages.first(), "instagram_tab_home_selected");
    EXPECT_FALSE(classic.colorsBars);
    // A setting that is off and one that is missing must give the same look, so both go through
    // the same checks.
    for (const InstagramFeedLook& newer : {lookWith({setting("Legacy Mode", toggle(false))}), lookWith({})}) {
        EXPECT_TRUE(newer.v2);
        EXPECT_EQ(newer.leftImage, "instagram_icon_logo_v2");
        EXPECT_TRUE(newer.centerImage.isEmpty());
        EXPECT_EQ(newer.rightImage, "instagram_icon_bar_right");
        EXPECT_DOUBLE_EQ(newer.rightBarBottomOffset, -18);
        EXPECT_EQ(newer.tabImages.last(), "instagram_tab_user_v2");
        EXPECT_TRUE(newer.logoOnLeft);
    }
}

}  // namespace
}  // namespace velkaro
