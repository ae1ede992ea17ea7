/*
 * Runs real hosts on chosen devices and reads the outcome from the bar's views, in one test from a
 * rendered picture. A test that makes a host sets the device first, because the host takes its
 * geometry from the current device in its constructor. The tests that write values hang the host's
 * view in a root of the screen's size, call update(), and lay the root out before they read
 * frames.
 */
#include "Velkaro/app/status_bar_chrome.h"

#include "Velkaro/chrome/chrome_test_support.h"
#include "Velkaro/chrome/device_cutout_view.h"
#include "Velkaro/engine/scene_player.h"
#include "platform/foundation/clock.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Pins the family flags for six identifiers, from a phone with none of them to one with three. The
// flags in a row stand in the order of the struct's fields, so a new field must be added at the
// same place in each row.
TEST(ChromeStatusBarHost, DeviceFamiliesComeFromTheDeviceTests) {
    struct Case {
        const char* identifier;
        bool notched, island, thirteen, large, pad;
    };
    const Case cases[] = {
        {"iPhone15,2", true, true, false, false, false}, {"iPhone17,2", true, true, false, true, false},
        {"iPhone14,2", true, false, true, false, false}, {"iPhone10,3", true, false, false, false, false},
        {"iPhone8,1", false, false, false, false, false}, {"iPad13,4", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        // Names the identifier in a failure, since all rows share the same checks.
        SCOPED_TRACE(c.identifier);
        const ui::DeviceProfile profile = ui::Device::profileFor(c.identifier);
        const StatusBarDevice device = ChromeStatusBarHost::deviceFor(profile);
        EXPECT_EQ(device.isIphoneX, c.notched);
        EXPECT_EQ(device.hasDynamicIsland, c.island);
        EXPECT_EQ(device.isIphone13, c.thirteen);
        EXPECT_EQ(device.isIphoneXMax, c.large);
        EXPECT_EQ(device.isIPad, c.pad);
        EXPECT_EQ(device.screenSize, profile.screenSize());
    }
}

// The hardware's cut-out lies along the phone's top edge however the phone is held, from the start and
// through every turn.
TEST(ChromeStatusBarHost, TheCutOutTurnsWithThePhone) {
    ui::ScopedDevice device(*ui::Device::preset("iPhone14,2"));
    // Turned before the host exists, so this covers the turn made in the constructor; the later
    // change to portrait covers the orientation observer.
    ui::Device::current().setOrientation(ui::DeviceOrientation::LandscapeRight);
    ChromeStatusBarHost host;
    EXPECT_EQ(host.cutout()->orientation(), ui::DeviceOrientation::LandscapeRight);
    // In landscape the 844-point side is the width, so the cut-out must end at the right edge: a
    // strip 33 points wide would start at 811.
    EXPECT_EQ(host.cutout()->frame().minX(), 844 - host.cutout()->frame().width());
    ui::Device::current().setOrientation(ui::DeviceOrientation::Portrait);
    EXPECT_EQ(host.cutout()->orientation(), ui::DeviceOrientation::Portrait);
    // In portrait the cut-out's view spans the full width of 390 points and is 33 high.
    EXPECT_EQ(host.cutout()->frame(), ui::Rect(0, 0, 390, 33));
}

// An accessory sits in the bar itself, so that it fades with the bar, not in the slot around it.
TEST(ChromeStatusBarHost, AnAccessoryGoesIntoTheBarItself) {
    const ui::ScopedDevice device(*ui::Device::preset("iPhone14,2"));
    ChromeStatusBarHost host;
    EXPECT_EQ(host.accessoryHolder(), host.bar());
    EXPECT_NE(host.accessoryHolder(), host.view());
}

// Goes from never asked, to asked, to withdrawn, because update() attaches the padlock only on the
// first request.
TEST(ChromeStatusBarHost, ShowsThePadlockLeftOfTheTimeOnlyWhileTheStateAsks) {
    foundation::ScopedVirtualClock clock;
    const ui::ScopedDevice device(*ui::Device::preset("iPhone12,8"));
    auto player = std::make_shared<ScenePlayer>();
    player->setAppearance(Appearance::os16);
    ChromeStatusBarHost host;
    auto root = ui::make<ui::View>(ui::Rect(0, 0, 375, 667));
    root->addSubview(host.view());
    const auto& bar = *host.bar();
    StatusBarState state;
    // Without animation the views can be checked straight after update(), with no need to move the
    // virtual clock.
    state.disableAnimation = true;
    host.update(state, *player);
    // Before the first request the padlock may have no superview at all, so either being
    // unattached or being hidden counts as not shown.
    EXPECT_TRUE(!bar.lockImageView->superview() || bar.lockImageView->isHidden());

    state.showsLock = true;
    host.update(state, *player);
    // The frames compared below are settled only by a layout pass.
    root->layoutIfNeeded();
    ASSERT_EQ(bar.lockImageView->superview().get(), &bar);
    EXPECT_FALSE(bar.lockImageView->isHidden());
    // The padlock ends 6 points before the time begins: a time starting at 40 puts the padlock's
    // right edge at 34.
    EXPECT_NEAR(bar.lockImageView->frame().maxX(), bar.timeLabel->frame().x() - 6, 1e-6);

    state.showsLock = false;
    host.update(state, *player);
    // Withdrawing the wish hides the padlock but leaves it in the bar, so only the hidden flag is
    // checked here.
    EXPECT_TRUE(bar.lockImageView->isHidden());
}

TEST(ChromeStatusBarHost, ShowsTheMicrophoneMarkInPlaceOfTheSignalOnlyWhileTheStateAsks) {
    foundation::ScopedVirtualClock clock;
    const ui::ScopedDevice device(*ui::Device::preset("iPhone15,2"));
    auto player = std::make_shared<ScenePlayer>();
    player->setAppearance(Appearance::os26);
    ChromeStatusBarHost host;
    auto root = ui::make<ui::View>(ui::Rect(0, 0, 393, 852));
    root->addSubview(host.view());
    const auto& bar = *host.bar();
    StatusBarState state;
    state.disableAnimation = true;
    // The last false is there to show that the signal comes back after the mark; the first covers
    // a bar that has never shown it.
    for (const bool mark : {false, true, false}) {
        state.enableMicIndicator = mark;
        host.update(state, *player);
        EXPECT_EQ(bar.micIndicatorView->isHidden(), !mark);
        EXPECT_EQ(bar.signalLevelParentView->isHidden(), mark);
    }
}

// Follows one bar through two looks, so it covers both the first build and a rebuild on the same
// views.
TEST(ChromeStatusBarHost, WritesTheRootStateAndThePlayersValuesIntoTheBar) {
    foundation::ScopedVirtualClock clock;
    const ui::ScopedDevice device(*ui::Device::preset("iPhone15,2"));
    auto player = std::make_shared<ScenePlayer>();
    player->setAppearance(Appearance::os27);
    player->statusValues.batteryLevel = 55;
    player->statusValues.carrier = QStringLiteral("Vela");
    player->statusValues.signalLevel = 2;
    // A single space is the special time that update() widens to five, as the label's text shows
    // below.
    player->setTime(QStringLiteral(" "));
    ChromeStatusBarHost host;
    auto root = ui::make<ui::View>(ui::Rect(0, 0, 393, 852));
    root->addSubview(host.view());

    StatusBarState state;
    state.statusBarStyle = StatusBarState::Content::light;
    player->network = Network::mobile5g;
    state.disableAnimation = true;
    host.update(state, *player);
    root->layoutIfNeeded();
    const auto& bar = *host.bar();
    // The asset names tell which picture was chosen: the network, white for light content, and the
    // look. The 5G mark is shown by the same view as the wifi picture.
    EXPECT_EQ(bar.wifiView->image().assetName(), "status_5g_white_os27");
    // A level of 55 uses the picture named 60.
    EXPECT_EQ(bar.batteryView->imageView()->image().assetName(), "icon_status_battery_60_white_os27");
    EXPECT_EQ(bar.carrierLabel->text(), "Vela");
    EXPECT_EQ(bar.timeLabel->text(), "     ");
    EXPECT_EQ(bar.signalLevelView()->level, 2);
    EXPECT_TRUE(bar.locationView->isHidden()) << "no arrow until the theme asks for one";
    // Checks the bar's vertical middle instead of its top, so the result does not depend on the
    // bar's height.
    EXPECT_NEAR(bar.frame().y() + bar.frame().height() / 2, 29.5, 1e-6);

    // A later look with dark content re-chooses every picture; the bar is built only once.
    player->setAppearance(Appearance::os14);
    state.statusBarStyle = StatusBarState::Content::dark;
    player->network = Network::wifi;
    player->locationIcon = LocationMode::normal;
    host.update(state, *player);
    EXPECT_EQ(bar.wifiView->image().assetName(), "status_wifi_black");
    EXPECT_FALSE(bar.locationView->isHidden());
    EXPECT_FALSE(bar.locationView->image().isNull());
    // The signal view is asked for again after the change of look, not kept from before, so the
    // check sees the one now in use.
    EXPECT_TRUE(std::dynamic_pointer_cast<ScenePlayerStatusSignalOS13View>(bar.signalLevelView()));
    // The left-hand views must still hang together inside the bar after the rebuild.
    EXPECT_EQ(bar.leftStackView->superview(), bar.leftSpaceView);
    EXPECT_EQ(bar.leftSpaceView->superview().get(), &bar);
}

// The time goes while a screen's state asks and comes back when it stops; a switch written on the bar
// itself (the lock screen's) holds through updates that ask nothing new, and the theme's hides it too.
TEST(ChromeStatusBarHost, TheTimeFollowsTheScreensWishAndTheBarsOwnSwitchesHold) {
    foundation::ScopedVirtualClock clock;
    const ui::ScopedDevice device(*ui::Device::preset("iPhone14,2"));
    auto player = std::make_shared<ScenePlayer>();
    player->setAppearance(Appearance::os16);
    player->setTime(QStringLiteral("9:41"));
    ChromeStatusBarHost host;
    auto root = ui::make<ui::View>(ui::Rect(0, 0, 390, 844));
    // The content is light, so a black root lets the time stand out in the rendered picture.
    root->setBackgroundColor(ui::Color::black());
    root->addSubview(host.view());
    // Not const here, because the test writes one of the bar's switches directly.
    auto& bar = *host.bar();
    StatusBarState state;
    state.statusBarStyle = StatusBarState::Content::light;
    state.disableAnimation = true;
    const double scale = 3;
    // Each call sends the state again before rendering, so a check also proves that a repeated
    // update leaves the bar's own switches alone. At scale 3 the picture is 1170 by 2532 pixels.
    const auto timeShows = [&] {
        host.update(state, *player);
        root->layoutIfNeeded();
        return testing::showsText(ui::OffscreenHost(root, root->bounds().size, scale).render(), *bar.timeLabel, *root, scale);
    };
    EXPECT_TRUE(timeShows());
    state.hidesTimeForCue = true;
    EXPECT_FALSE(timeShows());
    state.hidesTimeForCue = false;
    EXPECT_TRUE(timeShows());

    // The state's wish is false before and after this line, so update() sees nothing new and must
    // not clear the switch.
    bar.hidesTimeForCue = true;
    EXPECT_FALSE(timeShows()) << "the bar's own switch holds while the state asks nothing new";
    // Cleared by hand, since an unchanged state will not do it; left on, it would hide the time in
    // the remaining checks and mask the scene's switch.
    bar.hidesTimeForCue = false;
    // This switch travels with the player's values and is copied on each update, so clearing it
    // there is enough to bring the time back.
    player->statusValues.hidesTimeForScene = true;
    EXPECT_FALSE(timeShows());
    player->statusValues.hidesTimeForScene = false;
    EXPECT_TRUE(timeShows());
}

}  // namespace
}  // namespace velkaro
