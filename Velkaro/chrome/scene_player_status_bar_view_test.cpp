/*
 * Drives the imitated status bar and checks what it ends up showing: asset names, frames, hidden
 * flags, colours and queued callbacks. Except for the drawn signal view and the bar without a
 * player, the tests build a StatusBarPreview for a sample device, fill a StatusBarValues, hand it
 * to apply, and read the bar's public views. A test that changes the bar after apply calls the
 * matching update method, and lays out the root before it reads frames. Tests of a look change
 * compare a bar switched into the look with one built in it, so they need no table of frames.
 */
#include "Velkaro/chrome/scene_player_status_bar_view.h"

#include "Velkaro/chrome/status_bar_preview.h"
#include "platform/foundation/clock.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;
// The style names the colour of the bar's own content, so light content goes with the pictures
// named white and dark content with those named black or dark.
constexpr auto white = StatusBarStyle::lightContent;
constexpr auto black = StatusBarStyle::darkContent;

// Starts from bounds, which are in the view's own coordinates, and converts them to the preview's
// root. Views that sit in different stacks or zones can then be compared directly.
ui::Rect frameIn(const std::shared_ptr<ui::View>& view, const StatusBarPreview& preview) {
    return view->convertRect(view->bounds(), preview.root().get());
}

double centerX(const ui::Rect& rect) { return rect.x() + rect.width() / 2; }
double centerY(const ui::Rect& rect) { return rect.y() + rect.height() / 2; }

// Looks up the Wi-Fi, battery and signal pictures by asset name. Only the look and style are set,
// so the network, battery level and signal level are the same defaults in all the cases.
TEST(ScenePlayerStatusBarView, PicturesPerDeviceAndLook) {
    struct Case {
        const char* device;
        Appearance look;
        StatusBarStyle style;
        QString wifi, battery, signal;  // an empty signal: the drawn bars
    };
    // The three pictures do not change at the same looks. Wi-Fi keeps its os16 picture through
    // os26, while the battery has a new one at os26 and another at os27. The battery names go from
    // 75 to 80 at os27 with the level unchanged, because that look's pictures come in different
    // steps.
    const Case cases[] = {
        {"island", os16, white, "status_wifi_white_os16", "icon_status_battery_75_white_os16", "status_signal_level_4_os15"},
        {"island", os17, black, "status_wifi_black_os16", "icon_status_battery_75_black_os16", "status_signal_level_4_dark_os16"},
        {"island", os26, white, "status_wifi_white_os16", "icon_status_battery_75_white_os26", "status_signal_level_4_os15"},
        {"island", os27, black, "status_wifi_3_black_os27", "icon_status_battery_80_black_os27", "status_signal_level_4_dark_os27"},
        {"thirteen", os16, black, "status_wifi_black_os16", "icon_status_battery_75_black_os16", "status_signal_level_4_dark_os16"},
        {"thirteen", os27, white, "status_wifi_3_white_os27", "icon_status_battery_80_white_os27", "status_signal_level_4_os27"},
        {"notched", os12, white, "status_wifi_white", "icon_status_battery_75_white", ""},
        {"home-button", os14, black, "status_wifi_black", "icon_status_battery_75_black", ""},
        {"home-button", os15, white, "status_wifi_white", "icon_status_battery_75_white", "status_signal_level_4_os15"},
        {"ipad", os26, black, "status_wifi_black_os16", "icon_status_battery_75_black_os26", "status_signal_level_4_dark_os16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " look " + std::to_string(static_cast<int>(c.look)));
        StatusBarPreview preview(sampleStatusBarDevice(c.device), ui::Color::black());
        StatusBarValues values;
        values.look = c.look;
        values.style = c.style;
        preview.apply(values);
        const auto& bar = *preview.bar();
        EXPECT_EQ(bar.wifiView->image().assetName(), c.wifi);
        EXPECT_EQ(bar.batteryView->imageView()->image().assetName(), c.battery);
        if (c.signal.isEmpty()) {
            ASSERT_TRUE(std::dynamic_pointer_cast<ScenePlayerStatusSignalOS13View>(bar.signalLevelView()));
        } else {
            // The cast tells which kind of signal view the look chose. The ASSERT stops the test
            // before a null result is used on the next line.
            const auto pictured = std::dynamic_pointer_cast<ScenePlayerStatusSignalOS15View>(bar.signalLevelView());
            ASSERT_TRUE(pictured);
            EXPECT_EQ(pictured->imageView()->image().assetName(), c.signal);
        }
    }
}

TEST(ScenePlayerStatusBarView, LayoutPerDevice) {
    struct Case {
        const char* device;
        double barY, barHeight, zoneWidth, stackHeight;
        double timeCenterX, timeCenterY;
        double rightStackOffset;  // right stack centre minus right zone centre
    };
    // The time's centre is half the zone plus a nudge, and half the bar's height below its top.
    // For the island phone that is 134 / 2 + 4 = 71 across and 11.5 + 36 / 2 = 29.5 down. Its
    // stack height is 2556 / 230 * 1.2, about 13.34. The right stack often mirrors the time's
    // nudge, as with +4 and -4, but not on the notched phone, which has +1 and -2.
    const Case cases[] = {
        {"island", 11.5, 36, 134, 2556 / 230.0 * 1.2, 67 + 4, 29.5, -4},
        {"island-max", 11.5, 36, 152, 2796 / 230.0 * 1.2, 76 + 4, 29.5, -4},
        {"thirteen", 0, 32, 114, 2532 / 230.0 * 1.15, 57 + 7, 16, -7},
        {"notched", 0, 32, 110, 12, 55 + 1, 16, -2},
        {"notched-plain", 0, 32, 414 / 3.5, 13, 414 / 7.0 + 1, 16, -1},
        {"home-button", 0, 20, 125, 12, 187.5 + 1.5, 10, std::nan("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        StatusBarPreview preview(sampleStatusBarDevice(c.device), ui::Color::black());
        preview.apply({});
        const auto& bar = preview.bar();
        const ui::Rect barFrame = frameIn(bar, preview);
        EXPECT_NEAR(barFrame.y(), c.barY, 1e-6);
        EXPECT_NEAR(barFrame.height(), c.barHeight, 1e-6);
        EXPECT_NEAR(barFrame.width(), bar->device().screenSize.width, 1e-6);
        EXPECT_NEAR(bar->leftSpaceView->frame().width(), c.zoneWidth, 1e-6);
        EXPECT_NEAR(bar->rightSpaceView->frame().width(), c.zoneWidth, 1e-6);
        EXPECT_NEAR(bar->leftStackView->frame().height(), c.stackHeight, 1e-6);
        EXPECT_NEAR(bar->rightStackView->frame().height(), c.stackHeight, 1e-6);
        const ui::Rect time = frameIn(bar->timeLabel, preview);
        EXPECT_NEAR(centerX(time), c.timeCenterX, 1e-6);
        EXPECT_NEAR(centerY(time), c.timeCenterY, 1e-6);
        // NaN marks a device whose right stack is not checked. It has to be tested with isnan, as
        // a NaN expectation would make EXPECT_NEAR fail whatever the frame.
        if (!std::isnan(c.rightStackOffset)) {
            const double zoneCenter = centerX(frameIn(bar->rightSpaceView, preview));
            EXPECT_NEAR(centerX(frameIn(bar->rightStackView, preview)) - zoneCenter, c.rightStackOffset, 1e-6);
        }
        // Every icon shown lies inside the bar's height.
        for (const auto& view : {std::static_pointer_cast<ui::View>(bar->wifiView), std::static_pointer_cast<ui::View>(bar->batteryView)}) {
            const ui::Rect icon = frameIn(view, preview);
            EXPECT_GE(icon.y(), barFrame.y() - 1e-6);
            EXPECT_LE(icon.maxY(), barFrame.maxY() + 1e-6);
            EXPECT_GT(icon.width(), 0);
        }
    }
}

// On the island phone the lock screen puts the carrier where the time was, and the phone icon
// hides the time as well. The home-button phone keeps its time when the phone icon is on.
TEST(ScenePlayerStatusBarView, LockScreenAndPhoneIconSwapTheTimeOnNotchedPhonesOnly) {
    StatusBarPreview notched(sampleStatusBarDevice("island"), ui::Color::black());
    notched.apply({});
    auto& bar = *notched.bar();
    // With animation off the hidden flags have their final values as soon as a call returns, so
    // they can be read without moving a clock.
    bar.disableAnimation = true;
    bar.setLockScreenMode(true);
    EXPECT_FALSE(bar.carrierLabel->isHidden());
    EXPECT_TRUE(bar.timeLabel->isHidden());
    bar.setLockScreenMode(false);
    EXPECT_TRUE(bar.carrierLabel->isHidden());
    EXPECT_FALSE(bar.timeLabel->isHidden());
    // This is a plain field with no setter, so nothing changes on the bar until layoutForDevice
    // reads it.
    bar.enablePhoneIcon = true;
    bar.layoutForDevice();
    EXPECT_TRUE(bar.timeLabel->isHidden());
    EXPECT_FALSE(bar.statusIconView->isHidden());
    EXPECT_EQ(bar.statusIconView->image().assetName(), "icon_phone_status");

    StatusBarPreview classic(sampleStatusBarDevice("home-button"), ui::Color::black());
    classic.apply({});
    classic.bar()->enablePhoneIcon = true;
    classic.bar()->layoutForDevice();
    EXPECT_FALSE(classic.bar()->timeLabel->isHidden());
}

// Builds one bar straight in the target look and another that gets there by a second apply, then
// wants the same horizontal place and width for the signal slot, signal view, Wi-Fi and battery.
// Constraints left over from the first look would show up as a difference.
TEST(ScenePlayerStatusBarView, ALookChosenAfterTheBuildPlacesTheIconsAsABarBuiltInIt) {
    // The player builds the bar in the default look and switches when the scene's theme arrives.
    struct Case {
        const char* device;
        Appearance builtIn, switchedTo;
    };
    // The first five cases cross os15, in one direction or the other, where the signal changes
    // between drawn bars and a picture and its view is replaced. The last one stays below os15.
    const Case cases[] = {{"thirteen", os16, os13}, {"island", os26, os9},       {"notched", os13, os16},
                          {"thirteen", os13, os27}, {"home-button", os16, os13}, {"home-button", os9, os11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " look " + std::to_string(static_cast<int>(c.switchedTo)));
        StatusBarValues values;
        values.network = Network::wifi;
        values.look = c.switchedTo;
        StatusBarPreview direct(sampleStatusBarDevice(c.device), ui::Color::black());
        direct.apply(values);
        StatusBarPreview switched(sampleStatusBarDevice(c.device), ui::Color::black());
        // The same values object is used again with only the look changed, so a difference in
        // frames can come from nothing but the order of looks.
        values.look = c.builtIn;
        switched.apply(values);
        values.look = c.switchedTo;
        switched.apply(values);
        for (StatusBarPreview* preview : {&direct, &switched}) {
            preview->bar()->setLockScreenMode(true);
            preview->root()->layoutIfNeeded();
        }
        // The views are collected after the switch because rebuildForAppearance may replace the
        // signal view. A pointer taken before it could be to a view no longer in the bar.
        const auto icons = [](const ScenePlayerStatusBarView& bar) {
            return std::vector<std::shared_ptr<ui::View>>{bar.signalLevelParentView, bar.signalLevelView(), bar.wifiView, bar.batteryView};
        };
        const auto expected = icons(*direct.bar()), actual = icons(*switched.bar());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const ui::Rect want = frameIn(expected[i], direct), got = frameIn(actual[i], switched);
            // These bounds stand apart from the comparison below. Two bars that both collapsed to
            // zero width, or both ran off the screen, would agree with each other and pass without
            // them.
            EXPECT_GT(got.width(), 0);
            EXPECT_GE(got.x(), 0);
            EXPECT_LE(got.maxX(), switched.bar()->device().screenSize.width);
            EXPECT_NEAR(got.x(), want.x(), 1e-6);
            EXPECT_NEAR(got.width(), want.width(), 1e-6);
        }
    }
}

TEST(ScenePlayerStatusBarView, AnIPadLookChangeAcrossFifteenMovesTheTimeAsABarBuiltInTheNewLook) {
    // From os15 an iPad's time leaves the bar's middle for the left stack, and comes back below it.
    const std::pair<Appearance, Appearance> switches[] = {{os13, os16}, {os16, os13}, {os9, os26}, {os26, os14}, {os14, os13}};
    // Four of the pairs cross os15 and so move the time between the bar and the left stack. The
    // pair from os14 to os13 stays below it, and the time must stay in the bar's middle.
    for (const auto& [builtIn, switchedTo] : switches) {
        SCOPED_TRACE(std::to_string(static_cast<int>(builtIn)) + " to " + std::to_string(static_cast<int>(switchedTo)));
        StatusBarValues values;
        values.network = Network::wifi;
        values.look = switchedTo;
        StatusBarPreview direct(sampleStatusBarDevice("ipad"), ui::Color::black());
        direct.apply(values);
        StatusBarPreview switched(sampleStatusBarDevice("ipad"), ui::Color::black());
        values.look = builtIn;
        switched.apply(values);
        values.look = switchedTo;
        switched.apply(values);
        for (StatusBarPreview* preview : {&direct, &switched}) {
            preview->bar()->setLockScreenMode(false);
            preview->root()->layoutIfNeeded();
        }
        const auto& want = *direct.bar();
        const auto& got = *switched.bar();
        // The first check only asks that both bars agree on the time's parent. The second ties the
        // left stack to looks from os15 on, so the two bars cannot agree on the wrong parent.
        EXPECT_EQ(got.timeLabel->superview() == switched.bar(), want.timeLabel->superview() == direct.bar());
        EXPECT_EQ(got.timeLabel->superview() == got.leftStackView, lookAtLeast(switchedTo, os15));
        const auto views = [](const ScenePlayerStatusBarView& bar) {
            return std::vector<std::shared_ptr<ui::View>>{bar.timeLabel, bar.signalLevelParentView, bar.wifiView, bar.batteryNumberView,
                                                          bar.batteryView};
        };
        const auto expected = views(want), actual = views(got);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const ui::Rect place = frameIn(expected[i], direct), shown = frameIn(actual[i], switched);
            EXPECT_GT(shown.width(), 0);
            EXPECT_NEAR(shown.x(), place.x(), 1e-6);
            EXPECT_NEAR(shown.y(), place.y(), 1e-6);
            EXPECT_NEAR(shown.width(), place.width(), 1e-6);
        }
    }
}

// The mouse look turns down two setters: leaving the lock screen arrangement and setting a
// location mode both have no effect. Its battery picture counts in tenths, so level 100 gives the
// picture ending in 10.
TEST(ScenePlayerStatusBarView, MouseLookKeepsTheLockScreenArrangement) {
    StatusBarPreview preview(sampleStatusBarDevice("island"), ui::Color::black());
    StatusBarValues values;
    values.look = mouse;
    values.batteryLevel = 100;
    preview.apply(values);
    auto& bar = *preview.bar();
    bar.setLockScreenMode(false);
    EXPECT_TRUE(bar.lockScreenMode());
    EXPECT_EQ(bar.batteryImageView->image().assetName(), "mouse_icon_battery_10");
    EXPECT_EQ(bar.wifiView->image().assetName(), "mouse_icon_signal_4");
    EXPECT_TRUE(bar.batteryView->isHidden());
    bar.setLocationMode(LocationMode::normal);
    EXPECT_EQ(bar.locationMode(), LocationMode::none);
}

// On screen: neither the view nor any view holding it is hidden or clear.
bool shows(const std::shared_ptr<ui::View>& view) {
    // Walks up from the view through its superviews, since a hidden or fully clear parent takes
    // its children off screen while their own flags stay unchanged. It does not ask that the chain
    // ends in the preview's root, and an empty pointer counts as shown.
    for (auto v = view; v; v = v->superview()) {
        if (v->isHidden() || v->alpha() <= 0) return false;
    }
    return true;
}

// Starts in the mouse look and then changes to an ordinary one on the same bar. This catches mouse
// pictures left behind as well as drawn views that fail to come back.
TEST(ScenePlayerStatusBarView, OnlyTheMouseLookShowsItsOwnPicturesAndNoBarsBesideThem) {
    struct Case {
        const char* device;
        Appearance after;
    };
    const Case cases[] = {{"island", os16}, {"island", os12}, {"notched", os27}, {"home-button", os15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " then look " + std::to_string(static_cast<int>(c.after)));
        StatusBarPreview preview(sampleStatusBarDevice(c.device), ui::Color::black());
        StatusBarValues values;
        values.look = mouse;
        preview.apply(values);
        // The reference is used again after the second apply, through the lambda below, so the
        // test depends on the preview keeping one bar for its whole life.
        auto& bar = *preview.bar();
        bar.setLockScreenMode(true);
        // The mouse look shows its own battery and Wi-Fi pictures in place of the drawn bars and battery.
        const auto expectMousePictures = [&bar](bool mouse) {
            // The parameter hides the enumerator of the same name here, so mouse is a bool inside
            // this lambda and a look outside it.
            EXPECT_EQ(shows(bar.batteryImageView), mouse);
            EXPECT_EQ(shows(bar.signalImageView), mouse);
            EXPECT_EQ(shows(bar.signalLevelView()), !mouse);
            EXPECT_EQ(shows(bar.batteryView), !mouse);
        };
        preview.root()->layoutIfNeeded();
        expectMousePictures(true);

        values.look = c.after;
        preview.apply(values);
        preview.root()->layoutIfNeeded();
        expectMousePictures(false);
    }
}

TEST(ScenePlayerStatusBarView, AHomeButtonBarsConstraintsAllHoldAndTheNetworkFillsItsRow) {
    for (const Appearance look : {os9, os12, os15, os18, os26}) {
        SCOPED_TRACE(static_cast<int>(look));
        StatusBarPreview preview(sampleStatusBarDevice("home-button"), ui::Color::black());
        StatusBarValues values;
        values.look = look;
        ::testing::internal::CaptureStderr();
        // Both apply and the layout pass run while stderr is captured, because the toolkit reports
        // constraints that conflict by writing there.
        preview.apply(values);
        preview.root()->layoutIfNeeded();
        // Ends the capture as well as returning the text. It must run on each pass of the loop, as
        // GoogleTest does not allow a second capture to start while one is open.
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("Constraints cannot all hold"), std::string::npos) << log;
        const auto& bar = *preview.bar();
        const ui::Rect network = frameIn(bar.wifiView, preview), row = frameIn(bar.leftStackView, preview),
                       battery = frameIn(bar.batteryView, preview);
        EXPECT_NEAR(network.y(), row.y(), 1e-6);
        EXPECT_NEAR(network.height(), row.height(), 1e-6);
        // The network row begins 1 pt below the top of the battery, so the two are not aligned at
        // their top edges.
        EXPECT_NEAR(network.y(), battery.y() + 1, 1e-6);
    }
}

// Level 150 is treated in two ways. The label stops at 100%, while the battery view is given 150 /
// 100 = 1.5 and still settles on its picture for 100.
TEST(ScenePlayerStatusBarView, BatteryLevelAboveFullShowsAHundred) {
    StatusBarPreview preview(sampleStatusBarDevice("home-button"), ui::Color::black());
    StatusBarValues values;
    values.batteryLevel = 150;
    preview.apply(values);
    EXPECT_EQ(preview.bar()->batteryNumberView->text(), "100%");
    EXPECT_DOUBLE_EQ(preview.bar()->batteryView->percentage(), 1.5);
    EXPECT_EQ(preview.bar()->batteryView->imageView()->image().assetName(), "icon_status_battery_100_white_os16");
}

// Signal level 0 means no service. The home-button phone hides its signal view and puts the
// picture in sosView. The other two keep the signal view and show the SOS picture in it. As
// sosView is not hidden in any of these cases, its flag alone does not tell which view carries the
// sign.
TEST(ScenePlayerStatusBarView, NoServicePictures) {
    struct Case {
        const char* device;
        StatusBarStyle style;
        QString sosView, signalPicture;
        bool signalHidden;
    };
    const Case cases[] = {
        {"home-button", black, "status_signal_no_service_dark", "", true},
        {"island", black, "", "status_signal_sos_dark_os16", false},
        {"thirteen", white, "", "status_signal_sos_os15", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        StatusBarPreview preview(sampleStatusBarDevice(c.device), ui::Color::black());
        StatusBarValues values;
        values.style = c.style;
        values.signalLevel = 0;
        preview.apply(values);
        const auto& bar = *preview.bar();
        EXPECT_FALSE(bar.sosView->isHidden());
        EXPECT_EQ(bar.sosView->image().assetName(), c.sosView);
        EXPECT_EQ(bar.signalLevelView()->isHidden(), c.signalHidden);
        if (!c.signalPicture.isEmpty()) {
            const auto pictured = std::dynamic_pointer_cast<ScenePlayerStatusSignalOS15View>(bar.signalLevelView());
            ASSERT_TRUE(pictured);
            EXPECT_EQ(pictured->imageView()->image().assetName(), c.signalPicture);
        }
    }
}

TEST(ScenePlayerStatusBarView, AirplaneModeOnThePictureSignal) {
    StatusBarPreview preview(sampleStatusBarDevice("island"), ui::Color::black());
    StatusBarValues values;
    values.airplane = true;
    preview.apply(values);
    const auto pictured = std::dynamic_pointer_cast<ScenePlayerStatusSignalOS15View>(preview.bar()->signalLevelView());
    ASSERT_TRUE(pictured);
    EXPECT_EQ(pictured->imageView()->image().assetName(), "status_bar_airplane_light_os16");

    StatusBarPreview classic(sampleStatusBarDevice("home-button"), ui::Color::black());
    // Airplane mode is still on in these values. The os12 look draws its signal bars, so the glyph
    // appears in a view of its own instead of inside the signal picture.
    values.look = os12;
    classic.apply(values);
    EXPECT_FALSE(classic.bar()->airplaneImageView->isHidden());
    // The indicators pass shows the signal group again; airplane mode keeps it transparent.
    EXPECT_EQ(classic.bar()->signalLevelParentView->alpha(), 0);
    EXPECT_EQ(classic.bar()->wifiView->alpha(), 0);
}

// The dot and the callbacks are separate outcomes. The home-button phone shows the dot and calls
// nothing, the island phone calls back without a dot, and the iPad with the camera does both.
// Camera and none both stop the microphone indicator, though in the os13 look none calls nothing.
TEST(ScenePlayerStatusBarView, PrivacyDotPerDeviceAndLook) {
    struct Case {
        const char* device;
        Appearance look;
        StatusBarDotMode mode;
        bool dotShown;
        int starts, stops;
    };
    const Case cases[] = {
        {"home-button", os16, StatusBarDotMode::camera, true, 0, 0},
        {"island", os16, StatusBarDotMode::microphone, false, 1, 0},
        {"island", os16, StatusBarDotMode::camera, false, 0, 1},
        {"ipad", os26, StatusBarDotMode::camera, true, 0, 1},
        {"island", os16, StatusBarDotMode::none, false, 0, 1},
        {"island", os13, StatusBarDotMode::none, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + std::to_string(static_cast<int>(c.mode)));
        // Created before the preview, so what the bar queues while it is being set up already
        // waits on this clock.
        foundation::ScopedVirtualClock clock;
        StatusBarPreview preview(sampleStatusBarDevice(c.device), ui::Color::black());
        StatusBarValues values;
        values.look = c.look;
        preview.apply(values);
        auto& bar = *preview.bar();
        clock.advance(0.2);  // what setting up the bar queued
        // Counting begins only after the setup work has run, so a stop queued by apply is not
        // added to the case's own count.
        int starts = 0, stops = 0;
        bar.startMicrophoneIndicator = [&starts] { ++starts; };
        bar.stopMicrophoneIndicator = [&stops] { ++stops; };
        bar.statusDotMode = c.mode;
        bar.updateStatusDot();
        // The dot is read before the clock moves because updateStatusDot sets it at once. The
        // callbacks are queued, so their counts are read only after the clock has advanced.
        EXPECT_EQ(!bar.dotIconView->isHidden(), c.dotShown);
        clock.advance(0.2);
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(stops, c.stops);
        if (c.mode == StatusBarDotMode::camera) {
            // The colour is expected even on the island phone, where the dot stays hidden: green
            // for the camera, orange for the microphone.
            EXPECT_EQ(bar.dotIconView->color, ui::Color(0.27, 0.86, 0.29));
        }
        if (c.mode == StatusBarDotMode::microphone) {
            EXPECT_EQ(bar.dotIconView->color, ui::Color(0.97, 0.55, 0.01));
        }
    }
}

TEST(ScenePlayerStatusBarView, FiveSpaceTimeCentresThePadlock) {
    StatusBarPreview preview(sampleStatusBarDevice("home-button"), ui::Color::black());
    preview.apply({});
    auto& bar = *preview.bar();
    // Makes the padlock a direct child of the bar, so its frame is in the bar's coordinates and
    // can be compared with the bar's middle and with the time label's frame.
    bar.addSubview(bar.lockImageView);
    bar.timeLabel->setText(QStringLiteral("     "));
    bar.updateLockIcon();
    preview.root()->layoutIfNeeded();
    EXPECT_NEAR(centerX(bar.lockImageView->frame()), 187.5, 1e-6);
    bar.timeLabel->setText(QStringLiteral("9:41"));
    // Changing the text does not move the padlock by itself. updateLockIcon chooses again between
    // the bar's middle, used for the blank time, and a place ending 6 pt before the time.
    bar.updateLockIcon();
    preview.root()->layoutIfNeeded();
    EXPECT_NEAR(bar.lockImageView->frame().maxX(), bar.timeLabel->frame().x() - 6, 1e-6);
}

TEST(ScenePlayerStatusBarView, ScrollEdgeEffectTakesTheLabelColourFromSystem26) {
    for (int system : {18, 26}) {
        SCOPED_TRACE(system);
        ui::ScopedDevice device(ui::Device::current().profile());
        ui::Device::current().setSystemVersion(QVersionNumber(system));
        StatusBarPreview preview(sampleStatusBarDevice("island"), ui::Color::black());
        StatusBarValues values;
        // The look is os26 on both passes and only the running system's version differs, so the
        // label colour must depend on the system and not on the look.
        values.look = os26;
        preview.apply(values);
        auto& bar = *preview.bar();
        bar.setFollowsScrollEdge(true);
        // Through the bar's later updates too.
        bar.updateAppearance();
        const bool attached = system >= 26;
        EXPECT_EQ(bar.batteryView->followsLabelColor(), attached);
        EXPECT_EQ(bar.wifiView->image().isTemplate(), attached);
        // Following the scroll edge makes the picture a template but does not swap it: the white
        // asset stays and takes its colour from the label colour.
        EXPECT_EQ(bar.wifiView->image().assetName(), "status_wifi_white_os16");
        ui::TraitCollection light;
        // A default trait collection resolves as light, where the label colour is black. On system
        // 18 the time keeps the white of its light content style.
        EXPECT_EQ(bar.timeLabel->textColor().resolved(light), attached ? ui::Color::black() : ui::Color::whiteColor());
        // Following the interface style, a light screen gets the black battery.
        if (attached) {
            EXPECT_EQ(bar.batteryView->imageView()->image().assetName(), "icon_status_battery_75_black_os26");
        }
        bar.setFollowsScrollEdge(false);
        EXPECT_FALSE(bar.batteryView->followsLabelColor());
        EXPECT_EQ(bar.timeLabel->textColor().resolved(light), ui::Color::whiteColor());
    }
}

TEST(ScenePlayerStatusBarView, ShowingAfterTheSlideBringsBothGroupsBackInOneFade) {
    foundation::ScopedVirtualClock clock;
    StatusBarPreview preview(sampleStatusBarDevice("island"), ui::Color::black());
    preview.apply({});
    auto& bar = *preview.bar();
    bar.slideApartAndHide();
    EXPECT_EQ(bar.leftStackView->transform(), ui::AffineTransform::translation(-50, 0));
    EXPECT_EQ(bar.rightSpaceView->transform(), ui::AffineTransform::translation(50, 0));
    EXPECT_FALSE(bar.visible());
    // The bar counts as not visible as soon as the slide starts, while its alpha is checked once
    // 0.3 s have passed. After that no animation may be left on the layer, or the check for an
    // unchanged setVisible would see the slide's.
    clock.advance(0.3);
    EXPECT_EQ(bar.alpha(), 0);
    bar.setVisible(false);  // unchanged: nothing to animate
    EXPECT_TRUE(bar.layer()->animationKeys().isEmpty());
    bar.setVisible(true);
    // Alpha is already 1 while the layer still holds the fade, since the view takes its final
    // value at once and the animation only affects what is drawn.
    EXPECT_EQ(bar.alpha(), 1);
    // Showing the bar must also undo the slide. Otherwise both groups would return 50 pt out of
    // place.
    EXPECT_EQ(bar.leftStackView->transform(), ui::AffineTransform());
    EXPECT_EQ(bar.rightSpaceView->transform(), ui::AffineTransform());
    EXPECT_FALSE(bar.layer()->animationKeys().isEmpty());
    clock.advance(0.3);
    EXPECT_TRUE(bar.layer()->animationKeys().isEmpty());
}

TEST(ScenePlayerStatusBarView, DrawnSignalBarsRiseAndShrinkToSquaresWithoutService) {
    auto signal = ui::make<ScenePlayerStatusSignalOS13View>();
    signal->setFrame(ui::Rect(0, 0, 20, 12));
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        signal->level = level;
        // The level is a plain field and the bars are shaped during layout, so the view has to be
        // marked before layoutIfNeeded will do the work again.
        signal->setNeedsLayout();
        signal->layoutIfNeeded();
        const auto& bars = signal->signalLayers();
        ASSERT_EQ(bars.size(), 4u);
        // In a 20 by 12 frame a bar is 20 / 5 = 4 wide and the pitch is 4 + (20 - 16) / 3, about
        // 5.33. The bars start at 0, 5.33, 10.67 and 16, and the last ends exactly at 20.
        const double width = 20 / 5.0, pitch = width + (20 - 4 * width) / 3;
        for (int i = 0; i < 4; ++i) {
            const QRectF shape = bars[i]->path().boundingRect();
            EXPECT_NEAR(bars[i]->frame().x(), i * pitch, 1e-9);
            EXPECT_NEAR(shape.width(), width, 1e-9);
            // At level 2 the base is 3.6 and the step 8.4 / 4 = 2.1, giving heights of 5.7, 7.8,
            // 9.9 and 12. At level 0 the bars are 4 by 4 squares. In both cases they stand on the
            // bottom edge, and bars at or past the level are drawn at a quarter opacity.
            const double height = level == 0 ? width : 0.3 * 12 + (i + 1) * (12 - 0.3 * 12) / 4;
            EXPECT_NEAR(shape.height(), height, 1e-9);
            EXPECT_NEAR(shape.bottom(), 12, 1e-9);
            EXPECT_NEAR(bars[i]->fillColor().alpha(), i < level ? 1 : 0.25, 1e-9);
        }
    }
}

TEST(ScenePlayerStatusBarView, DrawnSignalBarsPaintAfterTheLookChanges) {
    // A bar that has painted a pictured signal, then switches to drawn bars, paints them as a fresh bar does.
    for (const Appearance look : {os9, os13, os14}) {
        SCOPED_TRACE(static_cast<int>(look));
        StatusBarPreview switched(sampleStatusBarDevice("home-button"), ui::Color::black());
        switched.apply({});
        (void)switched.render();
        // The render just before this matters for its painting and not for its image, as the
        // switch must work on a bar whose layers have already been drawn.
        StatusBarValues values;
        values.look = look;
        switched.apply(values);
        const QImage after = switched.render();
        StatusBarPreview fresh(sampleStatusBarDevice("home-button"), ui::Color::black());
        fresh.apply(values);
        const QImage expected = fresh.render();
        const ui::Rect slot = frameIn(switched.bar()->signalLevelView(), switched);
        ASSERT_GT(slot.width(), 0);
        const double scale = sampleStatusBarDevice("home-button").scale;
        int lit = 0;
        // Frames are in points and the image is in pixels, so the slot's edges are multiplied by
        // the device's scale.
        for (int y = int(slot.y() * scale); y < int(slot.maxY() * scale); ++y) {
            for (int x = int(slot.x() * scale); x < int(slot.maxX() * scale); ++x) {
                // Counts light pixels against the black background. Without this count, two images
                // that both lacked the bars would still be equal.
                if (qGray(after.pixel(x, y)) > 128) ++lit;
            }
        }
        EXPECT_GT(lit, 0);
        EXPECT_EQ(after, expected);
    }
}

// Makes the bar without the preview, so its player is never set. The build, layout and appearance
// calls must then return without adding a single subview. The battery label belongs to the bar
// from its construction, so setBatteryLevel still writes its text.
TEST(ScenePlayerStatusBarView, OperationsWithoutAPlayerChangeNothing) {
    auto root = ui::make<ui::View>(ui::Rect(0, 0, 393, 852));
    const auto bar = ui::make<ScenePlayerStatusBarView>(sampleStatusBarDevice("island"));
    root->addSubview(bar);
    bar->buildViews(nullptr);
    bar->rebuildForAppearance();
    bar->layoutForDevice();
    bar->updateAppearance();
    bar->updateIndicators();
    bar->setBatteryLevel(40);
    EXPECT_TRUE(bar->subviews().empty());
    EXPECT_EQ(bar->batteryNumberView->text(), "40%");
}

}  // namespace
}  // namespace velkaro
