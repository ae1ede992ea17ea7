/*
 * Pins down which picture names the status bar asks for and checks that the pictures exist. The
 * first tests are tables: each row gives a look, a style and a reading, with the exact name
 * StatusBarAssetNames must answer. The later ones load those names through StatusBarAssets,
 * measure the pixels of the newest battery pictures and look up the whole list of names. The last
 * test also installs the process-wide observer for missing pictures and has to take it out again
 * before it ends.
 */
#include "Velkaro/chrome/status_bar_asset_names.h"

#include "Velkaro/chrome/status_bar_assets.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;
// These two go by the colour word in the expected names, so a table row can be read straight
// across to its picture.
constexpr auto white = StatusBarStyle::lightContent;
constexpr auto black = StatusBarStyle::darkContent;

TEST(StatusBarAssetNames, NetworkPicturesPerLookStyleAndLevel) {
    struct Case {
        Network network;
        StatusBarStyle style;
        Appearance look;
        int wifiLevel;
        QStringList expected;
    };
    // In the os18 and os26 rows the top Wi-Fi level drops its number: level 2 gives
    // status_wifi_2_white_os16 and level 3 gives status_wifi_white_os16. Levels outside 1 to 3 are
    // held at the nearer end, so 7 counts as 3, and 0 and -4 count as 1. The os27 rows keep the
    // number at level 3 too and add the os16 picture as a second candidate. With the network off
    // the list is empty.
    const Case cases[] = {
        {Network::wifi, white, os18, 2, {"status_wifi_2_white_os16"}},
        {Network::wifi, white, os18, 3, {"status_wifi_white_os16"}},
        {Network::wifi, white, os18, 0, {"status_wifi_1_white_os16"}},
        {Network::wifi, white, os26, 7, {"status_wifi_white_os16"}},
        {Network::wifi, black, os27, 3, {"status_wifi_3_black_os27", "status_wifi_black_os16"}},
        {Network::wifi, black, os27, -4, {"status_wifi_1_black_os27", "status_wifi_black_os16"}},
        {Network::wifi, black, os15, 1, {"status_wifi_black"}},
        {Network::mobile5g, white, os12, 3, {"status_5g_white"}},
        {Network::mobile5g, white, os17, 3, {"status_5g_white_os16"}},
        {Network::mobile5g, white, os27, 3, {"status_5g_white_os27"}},
        {Network::mobile5g, black, quillon1, 3, {"status_5g_black_os27"}},
        {Network::mobile4g, white, os27, 3, {"status_4g_white"}},
        {Network::lte, black, os10, 3, {"status_lte_black"}},
        {Network::off, white, os16, 3, {}},
    };
    for (const Case& c : cases) {
        // The whole list is compared, so the order and the number of the fallback names count as
        // well as the first name.
        EXPECT_EQ(StatusBarAssetNames::network(c.network, c.style, c.look, c.wifiLevel), c.expected)
            << static_cast<int>(c.look) << " level " << c.wifiLevel;
    }
}

TEST(StatusBarAssetNames, BatteryPicturesRoundByLookFamily) {
    struct Case {
        Appearance look;
        StatusBarStyle style;
        double percentage;
        bool charging;
        QString expected;
    };
    // The os16, os17 and os26 rows go up to the next step: 0.15 gives 20, 0.61 gives 75 and 0.95
    // gives 100. The os27 rows go down, so 0.74 gives 70 and 0.75 gives 75, but never below 10, as
    // 0.04 shows. While charging, the number tells two pictures apart instead of steps: 11 at 0.2
    // and 101 at 0.21.
    const Case cases[] = {
        {os16, white, 0.15, false, "icon_status_battery_20_white_os16"},
        {os14, white, 0.15, false, "icon_status_battery_10_white"},
        {os18, white, 0.2, true, "icon_status_battery_11_white_os16"},
        {os18, white, 0.21, true, "icon_status_battery_101_white_os16"},
        {os26, black, 0.95, false, "icon_status_battery_100_black_os26"},
        {os17, black, 0.61, false, "icon_status_battery_75_black_os16"},
        {os15, black, 0.41, false, "icon_status_battery_50_black"},
        {os9, white, 0.05, false, "icon_status_battery_10_white"},
        {os27, white, 0.74, false, "icon_status_battery_70_white_os27"},
        {os27, white, 0.75, false, "icon_status_battery_75_white_os27"},
        {os27, white, 0.04, false, "icon_status_battery_10_white_os27"},
        {os27, white, 1.5, false, "icon_status_battery_100_white_os27"},
        {os27, white, 0.3, true, "icon_status_battery_101_white_os27"},
        {mouse, black, 0.25, false, "icon_status_battery_25_black_os27"},
        // Out-of-range charges (written by anyone) still give a picture.
        {os27, white, -3, false, "icon_status_battery_10_white_os27"},
        {os27, white, std::numeric_limits<double>::quiet_NaN(), false, "icon_status_battery_10_white_os27"},
        {os27, white, 1e300, false, "icon_status_battery_100_white_os27"},
    };
    for (const Case& c : cases) {
        const QStringList names = StatusBarAssetNames::battery(c.look, c.style, c.percentage, c.charging);
        // front() on an empty list is undefined, so this has to end the test rather than go on as
        // an EXPECT would.
        ASSERT_FALSE(names.isEmpty());
        // Only the preferred name is compared here; the fallback after it is checked once, below
        // the loop.
        EXPECT_EQ(names.front(), c.expected) << c.percentage;
    }
    // A missing look picture falls back to the same name without the suffix.
    EXPECT_EQ(StatusBarAssetNames::battery(os26, white, 0.5, false),
              (QStringList{"icon_status_battery_50_white_os26", "icon_status_battery_50_white"}));
}

TEST(StatusBarAssetNames, SignalAndNoServicePictures) {
    // Levels are held to 1 to 4, so 7 gives 4 here and -2 gives 1 below. The os16 look has a
    // picture of its own only for dark content; with light content it takes the os15 name.
    EXPECT_EQ(StatusBarAssetNames::signalLevel(os16, black, 7), "status_signal_level_4_dark_os16");
    EXPECT_EQ(StatusBarAssetNames::signalLevel(os16, white, 2), "status_signal_level_2_os15");
    EXPECT_EQ(StatusBarAssetNames::signalLevel(os15, black, 1), "status_signal_level_1_dark_os15");
    EXPECT_EQ(StatusBarAssetNames::signalLevel(os27, white, 3), "status_signal_level_3_os27");
    EXPECT_EQ(StatusBarAssetNames::signalLevel(mouse, black, -2), "status_signal_level_1_dark_os27");
    EXPECT_EQ(StatusBarAssetNames::signalSos(os16, black), "status_signal_sos_dark_os16");
    EXPECT_EQ(StatusBarAssetNames::signalSos(os27, white), "status_signal_sos_os15");
    EXPECT_EQ(StatusBarAssetNames::signalNoService(black), "status_signal_no_service_dark");
    EXPECT_EQ(StatusBarAssetNames::location(black, LocationMode::normal), "status_location_black_os14");
    EXPECT_EQ(StatusBarAssetNames::location(white, LocationMode::geofence), "status_location_geofence_white");
    EXPECT_TRUE(StatusBarAssetNames::location(white, LocationMode::none).isEmpty());
    EXPECT_EQ(StatusBarAssetNames::mouseBattery(1.0), "mouse_icon_battery_10");
    // 0.55 is five and a half tenths and gives 5, so the charge is cut down to whole tenths and
    // not rounded to the nearest.
    EXPECT_EQ(StatusBarAssetNames::mouseBattery(0.55), "mouse_icon_battery_5");
}

// How far the charge reaches along the middle row of a battery picture, as a share of the picture's width.
double chargedShare(const QString& name) {
    const QImage pixels = StatusBarAssets::image(name, 3).pixels().convertToFormat(QImage::Format_ARGB32);
    const int row = pixels.height() / 2;
    // Starting at -1 makes a row without an opaque pixel come out as a share of 0.
    int last = -1;
    for (int x = 0; x < pixels.width(); ++x) {
        if (qAlpha(pixels.pixel(x, row)) > 200) last = x;
    }
    return double(last + 1) / pixels.width();
}

// The newest look draws the charge into the body: each step reaches further, and only a full battery
// reaches the body's right end (the knob is fainter).
TEST(StatusBarAssetNames, NewestLookBatteryFillFollowsTheLevel) {
    double previous = 0;
    for (const char* level : {"10", "25", "50", "75", "80", "90", "100"}) {
        SCOPED_TRACE(level);
        const double share = chargedShare(QStringLiteral("icon_status_battery_%1_white_os27").arg(QLatin1String(level)));
        // The margin of 0.02 asks for a visible step even between 75 and 80, the closest two
        // levels, and not just a stray pixel.
        EXPECT_GT(share, previous + 0.02);
        previous = share;
    }
    EXPECT_LT(chargedShare("icon_status_battery_90_white_os27"), chargedShare("icon_status_battery_100_white_os27") - 0.05);
}

TEST(StatusBarAssetNames, EveryNameTheBarAsksForHasAPicture) {
    QStringList unresolved;
    for (const QString& name : StatusBarAssetNames::all()) {
        if (StatusBarAssets::image(name, 3).isNull()) unresolved.append(name);
    }
    EXPECT_TRUE(unresolved.isEmpty()) << unresolved.join(' ').toStdString();
    QStringList missing;
    // The observer holds a reference to the local list, so it must be cleared before this test
    // returns. The checks in between are EXPECTs, which carry on after a failure and so still
    // reach the clearing.
    StatusBarAssets::setMissingPictureObserver([&missing](const QString& name) { missing.append(name); });
    EXPECT_TRUE(StatusBarAssets::image("status_wifi_9_white_os27", 3).isNull());
    EXPECT_FALSE(StatusBarAssets::firstImage({"status_wifi_9_white_os27", "status_wifi_white_os16"}, 3).isNull());
    EXPECT_TRUE(StatusBarAssets::firstImage({"status_wifi_8_white_os27", "status_wifi_7_white_os16"}, 3).isNull());
    StatusBarAssets::setMissingPictureObserver({});
    // Two names for three lookups: the second lookup found its fallback and reported nothing, and
    // the third reported only its first candidate.
    EXPECT_EQ(missing, (QStringList{"status_wifi_9_white_os27", "status_wifi_8_white_os27"}));
}

}  // namespace
}  // namespace velkaro
