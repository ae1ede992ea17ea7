/*
 * Checks the skin's layout numbers against worked cases. Settings are built by name, read through
 * the "CustomMessages" table and passed to the functions under test, so both the setting names and
 * the arithmetic are covered. The bubble and overlay tests need no settings and pass picture sizes
 * directly.
 */
#include "Velkaro/scenes/messages/apps/messaging_skin_look.h"

#include "Velkaro/model/value_settings.h"

#include <gtest/gtest.h>

#include <limits>

namespace velkaro {
namespace {

using Numbers = std::vector<std::pair<QString, double>>;

// The value goes in as the default of a setting made from an empty JSON object, and a name that is
// not listed stays absent from the map. Values narrow to float on the way, which the whole numbers
// used here survive exactly; NaN and the infinities stay what they are.
MessagingSkinSettings skin(const Numbers& numbers) {
    SettingsByName settings;
    for (const auto& [name, value] : numbers) {
        auto setting = std::make_shared<FloatSetting>(foundation::JsonObject{});
        setting->defaultValue = static_cast<float>(value);
        settings[name] = setting;
    }
    return messagingSkinSettingsTable("CustomMessages").read(settings);
}

TEST(MessagingSkinLookTest, InputGeometryIsTheBaseNumbersPlusTheOffsets) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        Appearance look;
        Numbers settings;
        // The braces in the cases follow the member order: height padding, field left, field
        // right, send size, send right, send drop.
        SkinInputGeometry expected;
    } cases[] = {
        {"no offsets before os15", Appearance::os14, {}, {6, 88, 20, 21, 4, 0}},
        {"no offsets from os15 on", Appearance::os15, {}, {6, 88, 20, 21, 4, -3}},
        {"y offset on os17", Appearance::os17, {{"Send Button Y Offset", 5}}, {6, 88, 20, 21, 4, 2}},
        {"each offset", Appearance::os26,
         {{"Input Height Offset", 4}, {"Send Button X Offset", -2},
          {"Send Button Size Offset", 3}, {"Input Field Left Offset", -8},
          {"Input Field Right Offset", 10}},
         {10, 80, 30, 24, 2, -3}},
        {"negative sizes are 0", Appearance::os18,
         {{"Input Height Offset", -20}, {"Send Button Size Offset", -30},
          {"Input Field Left Offset", -100}, {"Input Field Right Offset", -25}},
         {0, 0, 0, 0, 4, -3}},
        {"NaN and infinity are absent", Appearance::os9,
         {{"Input Height Offset", nan}, {"Send Button X Offset", inf},
          {"Send Button Size Offset", -inf}},
         {6, 88, 20, 21, 4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Exact comparison works because the sums are of small whole numbers, such as 88 - 8 = 80
        // and 21 + 3 = 24.
        EXPECT_EQ(customInputGeometry(c.look, skin(c.settings)), c.expected);
    }
}

TEST(MessagingSkinLookTest, FieldPaddingNeverGoesBelowZero) {
    EXPECT_EQ(fieldPadding(skin({})), 6);
    EXPECT_EQ(fieldPadding(skin({{"Input Height Offset", 4}})), 10);
    // An offset of -6 meets the floor exactly, by plain addition; -9 in the next line would give
    // -3 and needs the clamp.
    EXPECT_EQ(fieldPadding(skin({{"Input Height Offset", -6}})), 0);
    EXPECT_EQ(fieldPadding(skin({{"Input Height Offset", -9}})), 0);
}

TEST(MessagingSkinLookTest, TypingBoxCapsAreAllFourOrHalfThePictureAndStayInsideIt) {
    // The arguments run left, right, top, bottom, while the expected insets run top, left, bottom,
    // right. So caps(5, 6, 7, 8) is expected back as {7, 5, 8, 6}.
    const auto caps = [](double left, double right, double top, double bottom) {
        return Numbers{{"Typing Box Left Cap", left}, {"Typing Box Right Cap", right},
                           {"Typing Box Top Cap", top}, {"Typing Box Bottom Cap", bottom}};
    };
    const ui::Size picture{40, 30};
    const struct {
        const char* what;
        Numbers settings;
        ui::EdgeInsets expected;
    } cases[] = {
        {"all four", caps(5, 6, 7, 8), {7, 5, 8, 6}},
        {"three of them", Numbers{{"Typing Box Left Cap", 5}, {"Typing Box Right Cap", 6}, {"Typing Box Top Cap", 7}}, {15, 20, 15, 20}},
        {"larger than the picture", caps(60, 20, 100, 0), {30, 30, 0, 10}},
        {"negative", caps(-5, 6, 7, -8), {7, 0, 0, 6}},
        {"a NaN counts as missing", caps(std::numeric_limits<double>::quiet_NaN(), 6, 7, 8), {15, 20, 15, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ui::EdgeInsets got = typingBoxCaps(picture, skin(c.settings));
        // Scaled caps may carry a rounding error: a top cap of 100 on a height of 30 is multiplied
        // by 0.3, which has no exact binary form. Hence the comparison with a tolerance.
        EXPECT_DOUBLE_EQ(got.top, c.expected.top);
        EXPECT_DOUBLE_EQ(got.left, c.expected.left);
        EXPECT_DOUBLE_EQ(got.bottom, c.expected.bottom);
        EXPECT_DOUBLE_EQ(got.right, c.expected.right);
    }
}

TEST(MessagingSkinLookTest, OverlayHeightFollowsThePictureAndAPictureWithoutWidthShowsNone) {
    EXPECT_EQ(overlayHeight({390, 100}, 390), 100);
    // 390 * 200 / 100 = 780: the height grows with the shown width, not with the picture's own
    // size.
    EXPECT_EQ(overlayHeight({100, 200}, 390), 780);
    EXPECT_EQ(overlayHeight({0, 100}, 390), std::nullopt);
    EXPECT_EQ(overlayHeight({100, 0}, 390), std::nullopt);
}

TEST(MessagingSkinLookTest, BubbleCapsComeFromThePictureSize) {
    const ui::Size hinge{40, 36};
    // Half of 40 by 36 is 20 and 18; only the tail side loses 3, so the 17 changes sides between
    // outgoing and incoming.
    const ui::EdgeInsets outgoing = tailCaps(hinge, false), incoming = tailCaps(hinge, true);
    // The sides are copied into arrays so that one expectation compares all four.
    EXPECT_EQ((std::array{outgoing.top, outgoing.left, outgoing.bottom, outgoing.right}), (std::array{18.0, 17.0, 18.0, 20.0}));
    EXPECT_EQ((std::array{incoming.top, incoming.left, incoming.bottom, incoming.right}), (std::array{18.0, 20.0, 18.0, 17.0}));
    const ui::EdgeInsets half = halfCaps({30, 20});
    EXPECT_EQ((std::array{half.top, half.left, half.bottom, half.right}), (std::array{10.0, 15.0, 10.0, 15.0}));
}

}  // namespace
}  // namespace velkaro
