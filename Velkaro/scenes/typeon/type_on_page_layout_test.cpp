/*
 * Checks the frame arithmetic of the type-on page and the reading of its layout settings. The
 * first two tests feed plain numbers to typeOnPageFrames and photoFrame and compare the rectangles
 * within a small tolerance. The last one builds settings from JSON, reads them through the cue's
 * table and then through readTypeOnLayoutSettings, so it also covers which setting wins when
 * several speak about placing.
 */
#include "Velkaro/scenes/typeon/type_on_page_layout.h"
#include "Velkaro/scenes/typeon/type_on_settings.h"

#include "Velkaro/model/setting_type.h"
#include "platform/foundation/json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkaro {
namespace {

using ui::Rect;
using ui::Size;

// The assertion leaves only this helper, not the calling test, so a missing rectangle is reported
// once and the remaining rows still run.
void expectNear(const std::optional<Rect>& actual, const Rect& expected, const char* what) {
    ASSERT_TRUE(actual) << what;
    EXPECT_NEAR(actual->origin.x, expected.origin.x, 0.01) << what;
    EXPECT_NEAR(actual->origin.y, expected.origin.y, 0.01) << what;
    EXPECT_NEAR(actual->size.width, expected.size.width, 0.01) << what;
    EXPECT_NEAR(actual->size.height, expected.size.height, 0.01) << what;
}

// Each row is one set of inputs on a 390 by 844 screen.
TEST(TypeOnPageLayoutTest, FramesPerPlacing) {
    const Size phone{390, 844};
    struct Case {
        const char* name;
        TypeOnPageInput input;
        // An empty expectation means the result must be empty too, which differs from a rectangle
        // of zeros: without a picture the background is Rect(0, 0, 0, 0) as long as a factor
        // exists.
        std::optional<Rect> background, text;
        std::optional<Size> content;
    };
    // The content height follows the width factor in every placing. In the reference row the
    // widest is 864, so 192 * 390 / 864 gives 86.67, while the text frame itself is scaled by 390
    // / 1080 across and 844 / 1920 down.
    const Case cases[] = {
        {"percentage", {TextFramePlacing::percentage, {0, 0, 100, 100}, {}, {}, phone}, Rect(0, 0, 0, 0), Rect(0, 0, 390, 844),
         Size(390, 390)},
        {"absolute over a picture", {TextFramePlacing::absolute, {100, 300, 900, 200}, {}, {1170, 2532}, phone},
         Rect(0, 0, 390, 844), Rect(33.33, 100, 300, 66.67), Size(390, 844)},
        {"reference", {TextFramePlacing::reference, {108, 960, 864, 192}, {1080, 1920}, {}, phone}, Rect(0, 0, 0, 0),
         Rect(39, 422, 312, 84.4), Size(390, 86.67)},
        {"picture smaller than the frame", {TextFramePlacing::absolute, {0, 0, 1000, 2000}, {}, {300, 600}, phone},
         Rect(0, 0, 117, 234), Rect(0, 0, 390, 780), Size(390, 780)},
        // No picture and a zero width: no scale, nothing reaches the views.
        {"zero scale", {TextFramePlacing::absolute, {10, 10, 0, 50}, {}, {}, phone}, std::nullopt, std::nullopt, std::nullopt},
        // A zero reference size leaves only the text frame alone.
        {"zero reference", {TextFramePlacing::reference, {10, 10, 100, 50}, {0, 1920}, {}, phone}, Rect(0, 0, 0, 0),
         std::nullopt, Size(390, 195)},
        {"not a number", {TextFramePlacing::percentage, {NAN, 0, 10, 10}, {}, {}, phone}, Rect(0, 0, 0, 0), std::nullopt,
         Size(390, 390)},
    };
    for (const Case& c : cases) {
        const TypeOnPageFrames frames = typeOnPageFrames(c.input);
        if (c.background) expectNear(frames.background, *c.background, c.name); else EXPECT_FALSE(frames.background) << c.name;
        if (c.text) expectNear(frames.text, *c.text, c.name); else EXPECT_FALSE(frames.text) << c.name;
        // The sizes are dereferenced below, so both sides must agree on having one before going
        // on.
        ASSERT_EQ(frames.contentSize.has_value(), c.content.has_value()) << c.name;
        if (c.content) {
            EXPECT_NEAR(frames.contentSize->width, c.content->width, 0.01) << c.name;
            EXPECT_NEAR(frames.contentSize->height, c.content->height, 0.01) << c.name;
        }
    }
}

// At 3 pixels per point, 30 pixels become 10 points. In percent, 10 of 390 is 39 and 50 of 844 is
// 422, and the scale plays no part in the frame.
TEST(TypeOnPageLayoutTest, PhotoFrameInPixelsOrPercent) {
    const PhotoFrame pixels = photoFrame({false, {30, 60, 300, 150}, 30, {390, 844}, 3});
    expectNear(pixels.frame, {10, 20, 100, 50}, "pixels");
    EXPECT_EQ(pixels.cornerRadius, 10);
    const PhotoFrame percent = photoFrame({true, {10, 50, 50, 25}, std::nullopt, {390, 844}, 3});
    expectNear(percent.frame, {39, 422, 195, 211}, "percent");
    EXPECT_FALSE(percent.cornerRadius);
    // A zero scale cannot be divided by, so a frame given in pixels has no result.
    EXPECT_FALSE(photoFrame({false, {1, 1, 1, 1}, 3, {390, 844}, 0}).frame);
}

std::shared_ptr<SettingType> setting(const QString& json) {
    return SettingType::fromDictionary(foundation::parseJson(json.toUtf8())->toObject());
}

TEST(TypeOnPageLayoutTest, SettingsChoosePlacingAndPreferDecimals) {
    using S = TypeOnCue::Settings;
    // Names come from the settings table, so the keys used here are the ones the table reads.
    const auto name = [](SettingRead S::*member) { return TypeOnCue::settingsTable().name(member); };
    const auto choice = [](const char* title) {
        return setting(QStringLiteral(R"({"TypeID":"EnumSetting","SelectedValue":"%1"})").arg(title));
    };
    const auto toggle = [](bool on) {
        return setting(QStringLiteral(R"({"TypeID":"SwitchSetting","IsOn":%1})").arg(on ? "true" : "false"));
    };
    // The origin mixes a decimal and a whole number setting, and both must be read. The width has
    // the wrong type and the height is absent, and both count as 0.
    SettingsByName settings{
        {name(&S::textFrameOriginX), setting(R"({"TypeID":"FloatSetting","DefaultValue":12.5})")},
        {name(&S::textFrameOriginY), setting(R"({"TypeID":"NumberSetting","DefaultValue":7})")},
        {name(&S::textFrameSizeWidth), toggle(true)},  // another type: missing
        {name(&S::usePercentageForTextFrame), toggle(true)},
        {name(&S::numberOfCharactersToType), setting(R"({"TypeID":"NumberSetting","DefaultValue":3})")},
        {name(&S::photoFrameCornerRadius), setting(R"({"TypeID":"NumberSetting","DefaultValue":30})")},
    };
    const auto readFrom = [](const SettingsByName& named) {
        return readTypeOnLayoutSettings(TypeOnCue::settingsTable().read(named));
    };
    TypeOnLayoutSettings read = readFrom(settings);
    // No frame type is set yet, so the percentage switch decides the placing.
    EXPECT_EQ(read.placing, TextFramePlacing::percentage);
    EXPECT_EQ(read.textFrame, Rect(12.5, 7, 0, 0));
    EXPECT_EQ(read.typeAmount, 3);
    EXPECT_EQ(read.photoCornerRadius, 30);
    EXPECT_FALSE(read.usePassword);
    EXPECT_FALSE(read.autoAdvance);

    // The switch is still on in these rounds. A frame type overrides it, and an unknown title
    // means absolute placing rather than a return to the switch.
    for (const auto& [title, placing] : {std::pair{"Reference", TextFramePlacing::reference},
                                         std::pair{"Percentage", TextFramePlacing::percentage},
                                         std::pair{"Something Else", TextFramePlacing::absolute}}) {
        settings[name(&S::textFrameType)] = choice(title);
        EXPECT_EQ(readFrom(settings).placing, placing) << title;
    }
}

}  // namespace
}  // namespace velkaro
