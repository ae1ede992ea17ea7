/*
 * Checks the measures of the Signal call screen against fixed tables. One test runs through phones
 * at a single look, the other through looks with a single set of phone flags.
 */
#include "Velkaro/scenes/calls/signal/signal_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

TEST(SignalLookTest, TheBannerAndCornerWindowFollowThePhone) {
    struct Case {
        const char* profile;
        bool isPad, notched;
        double bannerShown, bannerTravel, nameTop, cameraTop;
    };
    // The two notched phones must agree, while the plain phone and the iPad differ from them in
    // opposite ways: the plain phone has a visible offset and no extra travel, the iPad a negative
    // travel and no offset.
    for (const Case& c : {Case{"iPhone16,1", false, true, 0, 48, 32, 60}, Case{"iPhone14,2", false, true, 0, 48, 32, 60},
                          Case{"iPhone12,8", false, false, 24, 0, 32, 40}, Case{"iPad13,4", true, false, 0, -240, 80, 40}}) {
        SCOPED_TRACE(c.profile);
        const ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(c.profile)));
        const auto look = SignalLook::forLook(os17, SignalMetrics::forDevice(ui::Device::current()));
        EXPECT_EQ(look.isPad, c.isPad);
        EXPECT_EQ(look.notched, c.notched);
        EXPECT_EQ(look.bannerVisibleOffset(), c.bannerShown);
        EXPECT_EQ(look.bannerInvisibleOffset(), c.bannerTravel);
        EXPECT_EQ(look.nameTop(), c.nameTop);
        EXPECT_EQ(look.cameraTop(), c.cameraTop);
    }
}

TEST(SignalLookTest, TheControlsFadeInFromOS15AndSlideInBefore) {
    struct Case {
        Appearance look;
        bool fades;
        double duration;
    };
    // os14 and os15 sit on either side of the change, and os9 and os27 show that it holds further
    // out.
    for (const Case& c : {Case{os9, false, 0.2}, Case{os14, false, 0.2}, Case{os15, true, 0.1}, Case{os27, true, 0.1}}) {
        SCOPED_TRACE(appearanceOrder(c.look));
        const auto look = SignalLook::forLook(c.look, {});
        EXPECT_EQ(look.fadesControlsIn, c.fades);
        EXPECT_EQ(look.controlsInDuration, c.duration);
    }
}

}  // namespace
}  // namespace velkaro
