/*
 * Checks the look tables and the device facts that feed them. The largest test compares each
 * look's set of flags, its ending and its add-call icon with a table, using default metrics so
 * that just the look matters. The other tests vary the metrics or the device to cover the flags
 * that also depend on the phone or its system.
 */
#include "Velkaro/scenes/calls/progress/call_in_progress_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

// The flags in one string, so that a table row reads as what the look shows.
QString flagsOf(const CallInProgressLook& look) {
    // The result follows the order of the array below, and the expected strings are compared as a
    // whole, so a flag added in the middle has to take the same place in every row that shows it.
    // The glass end button, the bouncing menu and the two phone flags are left out, as tests of
    // their own cover them.
    QStringList on;
    const std::pair<bool, const char*> flags[] = {
        {look.sharesProfilePicture, "sharedPicture"}, {look.readsRouteList, "routeList"}, {look.roundBackdropOnEnd, "roundBackdrop"},
        {look.fadesCallerType, "fadedType"},          {look.paddedIcons, "padded"},       {look.disablesEndButtonOnEnd, "endDisabled"},
        {look.routeCaptionIsAudio, "audioCaption"},   {look.showsInfo, "info"},           {look.darkKeypadKeys, "darkKeys"},
        {look.redMute, "redMute"},                    {look.endButtonMatchesGrid, "endAsGrid"}, {look.zoomsBackground, "zoom"},
        {look.keypadMatchesGridGaps, "keypadGaps"},   {look.postersAnimate, "posters"},   {look.templateIcons, "templates"},
        {look.selectsAudioDirectly, "audioSelected"}, {look.endingThenEnded, "endingText"}, {look.platesAndMenus, "plates"},
        {look.plainControls, "plain"},
    };
    for (const auto& [set, name] : flags) {
        if (set) on << QString::fromLatin1(name);
    }
    return on.join(u' ');
}

TEST(CallInProgressLookTest, EachLookTurnsOnWhatItAddsAndOffWhatItDrops) {
    // The leading space lets this be joined straight onto the os16 flags. The rows that use it add
    // what differs: os17 has zoom, os18 does not.
    const QString os17On = QStringLiteral(" audioCaption info darkKeys redMute endAsGrid");
    struct Case {
        Appearance look;
        QString flags;
        CallEnding ending;
        QString addCallIcon;
    };
    const QString classic = QStringLiteral("AddCallButton_off13"), newer = QStringLiteral("AddCallButton_os17");
    // The rows also catch flags that end: roundBackdrop is there for os14 and os15 but gone at
    // os16, zoom belongs to os17 alone, info stops at os26, and plain is set for mouse and cleared
    // again for quillon1.
    const Case cases[] = {
        {os9, "", CallEnding::fade, classic},
        {os14, "sharedPicture routeList roundBackdrop", CallEnding::fade, classic},
        {os15, "sharedPicture routeList roundBackdrop fadedType", CallEnding::fade, classic},
        {os16, "sharedPicture routeList fadedType padded endDisabled", CallEnding::fade, classic},
        {os17, "sharedPicture routeList fadedType padded endDisabled" + os17On + " zoom keypadGaps posters", CallEnding::fade, newer},
        {os18, "sharedPicture routeList fadedType padded endDisabled" + os17On + " keypadGaps posters", CallEnding::fade, newer},
        {os26,
         "sharedPicture routeList fadedType padded endDisabled audioCaption darkKeys redMute endAsGrid keypadGaps posters templates "
         "audioSelected endingText",
         CallEnding::cutOutIcons, newer},
        {os27,
         "sharedPicture routeList fadedType padded endDisabled audioCaption darkKeys redMute endAsGrid keypadGaps posters templates "
         "audioSelected endingText plates",
         CallEnding::dimmedPlates, newer},
        {mouse,
         "sharedPicture routeList fadedType padded endDisabled audioCaption darkKeys redMute endAsGrid keypadGaps posters templates "
         "audioSelected endingText plates plain",
         CallEnding::dimmedPlates, newer},
        {quillon1,
         "sharedPicture routeList fadedType padded endDisabled audioCaption darkKeys redMute endAsGrid keypadGaps posters templates "
         "audioSelected endingText plates",
         CallEnding::dimmedPlates, newer},
    };
    for (const Case& c : cases) {
        // Names the look in any failure message, since all rows share the same assertions.
        SCOPED_TRACE(appearanceRawValue(c.look));
        // Empty metrics stand for a phone with no special layout and a system with neither glass
        // nor bouncing menus.
        const CallInProgressLook look = CallInProgressLook::forLook(c.look, {}, {});
        EXPECT_EQ(flagsOf(look), c.flags);
        EXPECT_EQ(look.ending, c.ending);
        EXPECT_EQ(look.addCallIcon, c.addCallIcon);
        // Compared with the roles' own table, so a change to the grid's places needs no second
        // edit here.
        EXPECT_EQ(look.roles.endInGrid, CallGridRoles::forLook(c.look).endInGrid);
    }
}

// Covers both halves of the condition: a glass system with an os18 look, and an os26 look with a
// system that draws none, each give false. quillon1 shows that the flag carries on to looks after
// os26.
TEST(CallInProgressLookTest, TheGlassEndButtonNeedsTheLookAndASystemThatDrawsIt) {
    const CallInProgressLook::Metrics glass{.systemDrawsGlass = true}, flat{};
    EXPECT_FALSE(CallInProgressLook::forLook(os18, glass, {}).glassEndButton);
    EXPECT_TRUE(CallInProgressLook::forLook(os26, glass, {}).glassEndButton);
    EXPECT_FALSE(CallInProgressLook::forLook(os26, flat, {}).glassEndButton);
    EXPECT_TRUE(CallInProgressLook::forLook(quillon1, glass, {}).glassEndButton);
}

TEST(CallInProgressLookTest, TheMoreMenuBouncesWhereTheSystemDoes) {
    EXPECT_TRUE(CallInProgressLook::forLook(os27, {.systemBouncesMenus = true}, {}).moreMenuBounces);
    EXPECT_FALSE(CallInProgressLook::forLook(os27, {.systemBouncesMenus = false}, {}).moreMenuBounces);
    // A local copy, so the version changes below are made on this device value alone. 16.4 lies
    // under both thresholds and 26.0 reaches both.
    ui::Device device = ui::Device::current();
    device.setSystemVersion(QVersionNumber(16, 4));
    EXPECT_FALSE(CallInProgressLook::Metrics::forDevice(device).systemBouncesMenus);
    EXPECT_FALSE(CallInProgressLook::Metrics::forDevice(device).systemDrawsGlass);
    device.setSystemVersion(QVersionNumber(26, 0));
    EXPECT_TRUE(CallInProgressLook::Metrics::forDevice(device).systemBouncesMenus);
    EXPECT_TRUE(CallInProgressLook::Metrics::forDevice(device).systemDrawsGlass);
}

// os18 and os26 sit on either side of the change, and quillon1 shows that it holds for later looks
// too.
TEST(CallInProgressLookTest, TheMicrophoneDotWaitsForTheCallFromOS26On) {
    EXPECT_FALSE(CallInProgressLook::holdsMicrophoneDot(os18));
    EXPECT_TRUE(CallInProgressLook::holdsMicrophoneDot(os26));
    EXPECT_TRUE(CallInProgressLook::holdsMicrophoneDot(quillon1));
}

TEST(CallInProgressLookTest, ThePhoneDecidesTheLargeLayoutAndTheKeypadsEndButton) {
    struct Case {
        const char* device;
        bool large, follows;
    };
    for (const Case& c : {Case{"iPhone12,8", false, true}, Case{"iPhone14,2", false, false}}) {
        // Makes the preset the current device for one pass of the loop, which is why the metrics
        // are read from Device::current(). The values are checked twice, in the metrics and again
        // in the look they are copied to.
        const ui::ScopedDevice scoped(*ui::Device::preset(c.device));
        const auto metrics = CallInProgressLook::Metrics::forDevice(ui::Device::current());
        EXPECT_EQ(metrics.largePhone, c.large) << c.device;
        EXPECT_EQ(metrics.endButtonFollowsKeypad, c.follows) << c.device;
        const CallInProgressLook look = CallInProgressLook::forLook(os17, metrics, {});
        EXPECT_EQ(look.largePhone, c.large) << c.device;
        EXPECT_EQ(look.endButtonFollowsKeypad, c.follows) << c.device;
    }
}

}  // namespace
}  // namespace velkaro
