/*
 * Checks the pop-up's values look by look with no settings, then the font sizes with settings
 * present. The first test covers how looks inherit from earlier ones, the second that the card
 * ignores the sizes the island scales.
 */
#include "Velkaro/chrome/call_popup_style.h"

#include "Velkaro/model/value_settings.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;
using Body = CallPopupStyle::Body;

TEST(CallPopupStyleTest, EachLookPicksItsBodyAndValues) {
    struct Case {
        Appearance look;
        Body body;
        double nameSize, sourceSize;
        ui::FontWeight sourceWeight;
        bool initials, sharedCallButton, answerEndsCall;
        const char* volumePicture;
    };
    // os16, os18 and quillon1 must match the row before them, which shows that a look without
    // values of its own takes those of the nearest earlier look.
    const Case cases[] = {
        {os9, Body::card, 24, 14, ui::FontWeight::Light, false, true, false, "icon_incoming_popup_volume"},
        {os16, Body::card, 24, 14, ui::FontWeight::Light, false, true, false, "icon_incoming_popup_volume"},
        {os17, Body::island, 16, 14, ui::FontWeight::Regular, true, true, false, "icon_incoming_popup_volume_off_os17"},
        {os18, Body::island, 16, 14, ui::FontWeight::Regular, true, true, false, "icon_incoming_popup_volume_off_os17"},
        {os26, Body::island, 16, 14, ui::FontWeight::Regular, true, false, true, "icon_incoming_popup_volume_off_os17"},
        {quillon1, Body::island, 16, 14, ui::FontWeight::Regular, true, false, true, "icon_incoming_popup_volume_off_os17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        // Empty settings, so the island's sizes are its fallbacks, 16 and 14.
        const CallPopupStyle style = CallPopupStyle::forLook(c.look, {});
        EXPECT_EQ(style.body, c.body);
        EXPECT_EQ(style.nameFontSize, c.nameSize);
        EXPECT_EQ(style.nameFontWeight, ui::FontWeight::Semibold);
        EXPECT_EQ(style.sourceFontSize, c.sourceSize);
        EXPECT_EQ(style.sourceFontWeight, c.sourceWeight);
        EXPECT_EQ(style.initialsWithoutPicture, c.initials);
        EXPECT_EQ(style.callButtonIsShared, c.sharedCallButton);
        EXPECT_EQ(style.answerEndsCall, c.answerEndsCall);
        EXPECT_EQ(style.inCallVolumePicture, QString::fromUtf8(c.volumePicture));
    }
}

TEST(CallPopupStyleTest, OnlyTheIslandScalesItsFontsFromTheSettings) {
    // Twice the divisors 34 and 19, so the expected sizes come out whole and can be compared
    // exactly.
    const OverlaySettings settings{{QStringLiteral("Name Font Size"), std::make_shared<NumberSetting>(0, 99, 68)},
                                   {QStringLiteral("Source Font Size"), std::make_shared<NumberSetting>(0, 99, 38)}};
    const CallPopupStyle island = CallPopupStyle::forLook(os17, settings);
    // The name size is multiplied, 68 / 34 × 16 = 32, while the source size below is a sum, 38 /
    // 19 + 14 = 16.
    EXPECT_EQ(island.nameFontSize, 32);
    EXPECT_EQ(island.sourceFontSize, 16);
    const CallPopupStyle card = CallPopupStyle::forLook(os16, settings);
    EXPECT_EQ(card.nameFontSize, 24);
    EXPECT_EQ(card.sourceFontSize, 14);
    // A setting of another kind counts as missing.
    const auto text = std::make_shared<TextSetting>(foundation::JsonObject{});
    // Were the text read as a number, the size would be 32 and not the fallback of 16.
    text->text = QStringLiteral("68");
    const OverlaySettings wrongKind{{QStringLiteral("Name Font Size"), text}};
    EXPECT_EQ(CallPopupStyle::forLook(os17, wrongKind).nameFontSize, 16);
}

}  // namespace
}  // namespace velkaro
