/*
 * Pins the controls' values at the looks where they change, so that a moved or dropped table entry
 * shows up as a failure. Styles are built with the English captions and compared field by field.
 * The grid roles, the side margin and the time text depend on no language and are tested directly.
 */
#include "Velkaro/scenes/calls/common/call_controls_style.h"

#include "Velkaro/model/language.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(CallControlsStyleTest, CaptionsAndSizesByLook) {
    struct Case {
        Appearance look;
        QString mute, addCall, hide;
        std::optional<QString> contacts, end;
        double side, bottomSpace, setHeight, nameTop;
        std::optional<QString> endImage;
    };
    // A row stands for a look at which something changes: os15 brings the end picture, os16 "Hide"
    // and larger buttons, os17 the capitalised captions and "End", os26 "More", and os27 new
    // sizes. The os13 row shows the values that hold from os9 on.
    const Case cases[] = {
        {Appearance::os13, "mute", "add call", "Back", "contacts", std::nullopt, 74, 70, 240, 65, std::nullopt},
        {Appearance::os15, "mute", "add call", "Back", "contacts", std::nullopt, 74, 70, 240, 65, "button_call_hang_os15"},
        {Appearance::os16, "mute", "add call", "Hide", "contacts", std::nullopt, 86, 90, 240, 65, "button_call_hang_os15"},
        {Appearance::os17, "Mute", "Add", "Hide Keypad", std::nullopt, "End", 80, 50, 240, 65, "button_call_hang2_os15"},
        {Appearance::os26, "Mute", "More", "Hide Keypad", std::nullopt, "End", 80, 50, 240, 65, "button_call_hang2_os15"},
        {Appearance::os27, "Mute", "More", "Hide Keypad", std::nullopt, "End", 84, 46.67, 266.66, 54.33, "button_call_hang2_os15"},
    };
    const EnglishLanguage english;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.look));
        const CallControlsStyle style = CallControlsStyle::forLook(c.look, english, false);
        EXPECT_EQ(style.mute, c.mute);
        EXPECT_EQ(style.addCall, c.addCall);
        EXPECT_EQ(style.hideKeypad, c.hide);
        EXPECT_EQ(style.contacts, c.contacts);
        EXPECT_EQ(style.end, c.end);
        EXPECT_EQ(style.gridButtonSide, c.side);
        EXPECT_EQ(style.callButtonBottomSpace, c.bottomSpace);
        EXPECT_EQ(style.buttonSetHeight, c.setHeight);
        EXPECT_EQ(style.nameStackTop, c.nameTop);
        EXPECT_EQ(style.endButtonImage, c.endImage);
    }
    // The loop above passes false for the large phone, so the wider call button needs its own
    // check; at os16 the flag makes 86 of 77.
    EXPECT_EQ(CallControlsStyle::forLook(Appearance::os16, english, true).callButtonWidth, 86);
    EXPECT_EQ(CallControlsStyle::forLook(Appearance::os16, english, false).callButtonWidth, 77);
    // The caption font grows from os16 on, so the looks on both sides of that step are checked.
    EXPECT_EQ(CallControlsStyle::forLook(Appearance::os16, english, false).buttonFontExtra, 2);
    EXPECT_EQ(CallControlsStyle::forLook(Appearance::os15, english, false).buttonFontExtra, 0);
}

// The other looks' button height is a copy of the side, so a difference between the two marks the
// mouse look.
TEST(CallControlsStyleTest, OnlyTheMouseLookKeepsItsOwnGridIconsAtItsOwnSize) {
    const EnglishLanguage english;
    for (const Appearance look : {Appearance::os16, Appearance::os26, Appearance::os27}) {
        const CallControlsStyle style = CallControlsStyle::forLook(look, english, false);
        EXPECT_FALSE(style.ownGridIcons) << static_cast<int>(look);
        EXPECT_EQ(style.gridButtonHeight, style.gridButtonSide) << static_cast<int>(look);
    }
    const CallControlsStyle mouse = CallControlsStyle::forLook(Appearance::mouse, english, false);
    // The test has to stop here if the icons are missing, as the lines below read through the
    // optional.
    ASSERT_TRUE(mouse.ownGridIcons);
    // The mute place shows the volume and the audio place the microphone, as the look names them.
    EXPECT_EQ(mouse.ownGridIcons->mute, "mouse_icon_call_volume");
    EXPECT_EQ(mouse.ownGridIcons->speaker, "mouse_icon_call_mute");
    EXPECT_EQ(mouse.ownGridIcons->keypad, "mouse_icon_call_keypad");
    EXPECT_EQ(mouse.ownGridIcons->addCall, "mouse_icon_call_add");
    EXPECT_EQ(mouse.ownGridIcons->faceTime, "mouse_icon_call_video");
    EXPECT_EQ(mouse.ownGridIcons->contacts, "mouse_icon_call_contacts");
    EXPECT_EQ(mouse.gridButtonSide, 100);
    EXPECT_EQ(mouse.gridButtonHeight, 104);
}

// The last look before the move is set against three that come after it. The mouse look is among
// them because it ranks at os17 or later, and so takes the later places too.
TEST(CallControlsStyleTest, GridRolesMoveFromOs17) {
    using P = GridPosition;
    const CallGridRoles before = CallGridRoles::forLook(Appearance::os16);
    EXPECT_EQ(before.mute, P::topLeft);
    EXPECT_EQ(before.speaker, P::topRight);
    EXPECT_EQ(before.faceTime, P::bottomCenter);
    EXPECT_FALSE(before.endInGrid);
    for (const Appearance look : {Appearance::os17, Appearance::os27, Appearance::mouse}) {
        const CallGridRoles later = CallGridRoles::forLook(look);
        EXPECT_EQ(later.mute, P::topRight);
        EXPECT_EQ(later.speaker, P::topLeft);
        EXPECT_EQ(later.keypad, P::bottomRight);
        EXPECT_EQ(later.faceTime, P::topCenter);
        EXPECT_EQ(later.addCall, P::bottomLeft);
        EXPECT_TRUE(later.endInGrid);
    }
}

TEST(CallControlsStyleTest, SideMarginNarrowsWithTheWidthFromOs27) {
    // 126.75 less a quarter of 393 is 28.5. A zero width falls back to 20, and os26 gives 20
    // whatever the width.
    EXPECT_DOUBLE_EQ(callButtonSetSideMargin(Appearance::os27, 393), 28.5);
    EXPECT_DOUBLE_EQ(callButtonSetSideMargin(Appearance::os27, 0), 20);
    EXPECT_DOUBLE_EQ(callButtonSetSideMargin(Appearance::os26, 393), 20);
}

TEST(CallControlsStyleTest, CallTimeCountsMinutesPastAnHour) {
    // 125 is two minutes and five seconds; 6000 is a hundred minutes, which shows that the minutes
    // neither wrap into hours nor lose their third digit.
    const std::pair<qint64, QString> cases[] = {{0, "00:00"}, {1, "00:01"}, {125, "02:05"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(callTimeText(seconds), text);
}

}  // namespace
}  // namespace velkaro
