/*
 * Checks DeviceFamily on hand-built profiles. The first test runs a table of well-formed and
 * malformed identifiers through nine identifier tests; the second varies screen size, idiom and
 * island flag to reach the geometry tests. Both start from the phone helper's profile.
 */
#include "Velkaro/cues/device_family.h"

#include <array>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Sets the phone idiom whatever the identifier says, so the "iPad16,3" row shows the identifier
// tests rejecting by text alone. A case that needs an iPad has to change the idiom itself.
ui::DeviceProfile phone(const QString& identifier, double height = 2556, bool island = false) {
    ui::DeviceProfile profile;
    profile.modelIdentifier = identifier;
    profile.idiom = ui::UserInterfaceIdiom::Phone;
    profile.nativeSize = {1179, height};
    profile.dynamicIsland = island;
    return profile;
}

TEST(DeviceFamilyTest, IdentifierTests) {
    // pro, 14Pro, 14ProMax+, 15Pro, 15ProMax, 16Pro, 17, 17Pro, Air
    const struct {
        // The malformed rows pin the parser's limits: a space or non-ASCII digits make a number
        // unreadable, a plus sign does not, and 99999999999 overflows 32 bits. An unreadable minor
        // number leaves the major one usable, so "iPhone18,99999999999" is still true for 14Pro
        // and 17.
        const char* identifier;
        // isIphone14ProMaxAndLater needs at least 2796, so "iPhone16,2" is given that height. Two
        // malformed rows have it as well, so their false answers come from the identifier and not
        // the screen.
        double height;
        std::array<bool, 9> answers;
    } cases[] = {
        {"iPhone19,3", 2556, {true, true, false, false, false, false, true, false, false}},
        {"iPhone19,4", 2556, {false, true, false, true, false, true, true, false, true}},
        {"iPhone15,2", 2556, {true, true, false, false, false, false, false, false, false}},
        {"iPhone15,4", 2556, {false, false, false, false, false, false, false, false, false}},
        {"iPhone16,2", 2796, {true, true, true, true, true, false, false, false, false}},
        {"iPhone17,3", 2556, {true, true, false, false, false, false, false, false, false}},
        {"iPhone18", 2556, {false, true, false, false, false, false, true, false, false}},
        {"iPhone", 2556, {false, false, false, false, false, false, false, false, false}},
        {"iPhone 17,1", 2556, {false, false, false, false, false, false, false, false, false}},
        {"iPhone17,+2", 2556, {true, true, false, true, true, true, false, false, false}},
        {"iPhone17,2a", 2556, {false, true, false, false, false, false, false, false, false}},
        {"iPad16,3", 2556, {false, false, false, false, false, false, false, false, false}},
        {"iPhone,3", 2556, {false, false, false, false, false, false, false, false, false}},
        {"iPhone99999999999,1", 2796, {false, false, false, false, false, false, false, false, false}},
        {"iPhone18,99999999999", 2556, {false, true, false, false, false, false, true, false, false}},
        {"iPhone\u0661\u0668,\u0662", 2796, {false, false, false, false, false, false, false, false, false}},
        {"x86_64", 2556, {false, false, false, false, false, false, false, false, false}},
    };
    for (const auto& row : cases) {
        const DeviceFamily device(phone(QString::fromUtf8(row.identifier), row.height));
        // The arrays are compared by position, so these calls must keep the order of the columns
        // named above the table.
        const std::array<bool, 9> answers = {device.isIphonePro(), device.isIphone14Pro(), device.isIphone14ProMaxAndLater(),
                                             device.isIphone15Pro(), device.isIphone15ProMax(), device.isIphone16Pro(),
                                             device.isIphone17(), device.isIphone17Pro(), device.isIphoneAir()};
        EXPECT_EQ(answers, row.answers) << row.identifier;
    }
}

TEST(DeviceFamilyTest, ScreenClasses) {
    const DeviceFamily notched(phone("iPhone14,2", 2532));
    EXPECT_TRUE(notched.isIphoneX());
    EXPECT_TRUE(notched.hasNotch());
    EXPECT_TRUE(notched.isIphone13());
    const DeviceFamily island(phone("iPhone16,1", 2556, true));
    EXPECT_TRUE(island.isIphoneX());
    EXPECT_FALSE(island.hasNotch());
    EXPECT_FALSE(island.isIphone13());
    auto homeButton = phone("iPhone12,8", 1334);
    homeButton.nativeSize.width = 750;
    const DeviceFamily legacy(homeButton);
    EXPECT_TRUE(legacy.isIphoneNormal());
    EXPECT_TRUE(legacy.isIphoneSE1());
    EXPECT_FALSE(legacy.isIphoneX());
    EXPECT_FALSE(legacy.hasNotch());
    auto pad = phone("iPad13,4", 2388);
    // Under the phone idiom isNewIPad returns false at once. The first iPad then passes by its
    // height of 2388, the second by its major number 14, as 2048 is not a listed height, and the
    // third, with 7 and 2048, by neither.
    pad.idiom = ui::UserInterfaceIdiom::Pad;
    EXPECT_TRUE(DeviceFamily(pad).isNewIPad());
    pad.modelIdentifier = "iPad14,1";
    pad.nativeSize.height = 2048;
    EXPECT_TRUE(DeviceFamily(pad).isNewIPad());
    pad.modelIdentifier = "iPad7,5";
    EXPECT_FALSE(DeviceFamily(pad).isNewIPad());
}

}  // namespace
}  // namespace velkaro
