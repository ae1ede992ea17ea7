/*
 * Checks the look tables and colour rules with Metrics written by hand, so no device is read. The
 * first two tests run forLook across the looks and then across kinds of phone, the third sends
 * chosen colours through drawnBubbleColors, and the last takes a font size from the settings table
 * into forLook. The expected values are written out again here, so a change to a table row that
 * these cases cover has to be made in both places.
 */
#include "Velkaro/scenes/messages/conversation/messages_conversation_look.h"

#include "Velkaro/model/value_settings.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

// The first look, each look where a row changes, and the last; on a phone without glass.
TEST(MessagesConversationLook, EachRowChangesAtItsLook) {
    // Some columns stand for several fields. glass also gives the photo, send and keysOnClear
    // flags, which forLook copies from glassHeader; blur also gives the voice button, since both
    // start at os27 and are off on a pad.
    struct Case {
        Appearance look;
        bool glass, mouse, blur;
        const char* back;
        const char* info;
        bool infoButton, stacks, caret;
        double badgeSize, avatar, lift, keysPadding;
    };
    const char* back = "messages_navigation_back";
    const char* back17 = "messages_navigation_back_os17";
    const char* video = "icon_messages_facetime_ios15";
    const char* info11 = "messages_header_info_os11";
    // Each row holds the carried-over values as well as the changed ones: os18 keeps the back
    // picture of os17 while its badge drops to 12. The mouse and quillon1 rows show that looks
    // after os27 still inherit the glass header and the blur.
    const Case cases[] = {
        {os9, false, false, false, back, video, false, false, false, 15, 30, 10, 0},
        {os11, false, false, false, back, info11, true, false, false, 15, 30, 10, 0},
        {os12, false, false, false, back, video, false, false, false, 15, 30, 10, 0},
        {os15, false, false, false, back, video, true, false, false, 15, 30, 10, 0},
        {os17, false, false, false, back17, video, true, false, true, 15, 30, 10, 0},
        {os18, false, false, false, back17, video, true, true, true, 12, 30, 10, 0},
        {os26, true, false, false, back17, video, true, true, true, 12, 32, 0, 12},
        {os27, true, false, true, back17, video, true, true, true, 12, 32, 0, 12},
        {mouse, true, true, true, back17, video, true, true, true, 12, 32, 0, 12},
        {quillon1, true, false, true, back17, video, true, true, true, 12, 32, 0, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        // Empty metrics mean neither a pad nor a glass system, so the blur column depends on the
        // look alone.
        const auto look = MessagesConversationLook::forLook(c.look, {});
        EXPECT_EQ(look.glassHeader, c.glass);
        EXPECT_EQ(MessagesConversationLook::hasGlassHeader(c.look), c.glass);
        EXPECT_EQ(look.photoDoubleTapReacts, c.glass);
        EXPECT_EQ(look.glassSendProgress, c.glass);
        EXPECT_EQ(look.glassSendFlight, c.glass);
        EXPECT_EQ(look.keysOnClear, c.glass);
        EXPECT_EQ(look.mouseHeader, c.mouse);
        EXPECT_EQ(look.headerBlur, c.blur);
        EXPECT_EQ(look.audioMessageButton, c.blur);
        EXPECT_EQ(look.backPicture, c.back);
        EXPECT_EQ(look.infoPicture, c.info);
        EXPECT_EQ(look.showsInfoButton, c.infoButton);
        EXPECT_EQ(look.stacksReactions, c.stacks);
        EXPECT_EQ(look.dictationHoldsCaret, c.caret);
        EXPECT_EQ(look.badgeFont.pointSize(), c.badgeSize);
        // The badge's colour changes at the same look as its size, so the size is enough to pick
        // the expected blue.
        EXPECT_EQ(look.badgeColor.toQt().rgba(), (c.badgeSize == 12 ? ui::Color{0, 122 / 255.0, 1, 1} : ui::Color{0.2, 0.47, 0.96, 1}).toQt().rgba());
        EXPECT_EQ(look.groupAvatarSize, (ui::Size{c.avatar, c.avatar}));
        EXPECT_EQ(look.headerButtonLift, c.lift);
        EXPECT_EQ(look.keysBottomPadding, c.keysPadding);
        // Holds for the glass looks too, because a radius also needs glassSystem, which is false
        // here.
        EXPECT_FALSE(look.keysTopCornerRadius);
    }
}

// The phone: a pad has neither the header's blur nor the voice button; a glass system rounds the
// keyboard's top from the glass header on.
TEST(MessagesConversationLook, ThePhoneTakesOutTheBlurAndRoundsTheKeys) {
    // Each sets one flag and leaves the others at their defaults, so a result that differs from
    // the first test comes from that flag.
    const MessagesConversationLook::Metrics pad{.pad = true}, glass{.glassSystem = true};
    EXPECT_FALSE(MessagesConversationLook::forLook(os27, pad).headerBlur);
    EXPECT_FALSE(MessagesConversationLook::forLook(os27, pad).audioMessageButton);
    // An empty optional never equals 24, so this also proves that a radius was set.
    EXPECT_EQ(MessagesConversationLook::forLook(os26, glass).keysTopCornerRadius, 24);
    // The glass system alone is not enough: os18 has no glass header, so the radius stays empty.
    EXPECT_FALSE(MessagesConversationLook::forLook(os18, glass).keysTopCornerRadius);
}

// The rows' colours: what the cue chose shows unless it left a bubble at its default, which the dark
// mode and the mouse look draw in their own; text mode sends in green.
TEST(MessagesConversationLook, ABubbleLeftAtItsDefaultTakesTheModesOrTheLooksOwnColour) {
    using Colors = MessagesConversationLook::BubbleColors;
    const ui::Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1}, black = ui::Color::black(), white = ui::Color::whiteColor();
    const ui::Color grey{233 / 255.0, 232 / 255.0, 234 / 255.0, 1}, blue{0, 0.5, 1, 1}, green{101 / 255.0, 198 / 255.0, 102 / 255.0, 1};
    const ui::Color darkGrey{38 / 255.0, 38 / 255.0, 41 / 255.0, 1}, slate{0.36, 0.40, 0.47, 1}, pale{0.88, 0.90, 0.93, 1};
    // The braces fill BubbleColors in its declared order: incoming, its text, outgoing, its text.
    // The same order applies to the cases below.
    const Colors defaults{grey, black, blue, white};
    struct Case {
        const char* name;
        Appearance look;
        Colors chosen;
        bool dark, textMode;
        Colors drawn;
    };
    // The mouse cases pin down which rule wins. In the dark its slate beats the dark grey, and in
    // text mode green replaces its pale outgoing bubble while the incoming one stays slate.
    const Case cases[] = {
        {"the defaults in the light", os18, defaults, false, false, defaults},
        {"the cue's own colours", os18, {red, yellow, red, yellow}, true, false, {red, yellow, red, yellow}},
        {"the dark mode's bubble whitens black text", os18, defaults, true, false, {darkGrey, white, blue, white}},
        {"the dark mode's bubble keeps a text colour of the cue's", os26, {grey, red, blue, white}, true, false, {darkGrey, red, blue, white}},
        {"text mode", os18, {red, yellow, red, yellow}, false, true, {red, yellow, green, white}},
        {"the mouse look's own bubbles", mouse, defaults, true, false, {slate, white, pale, ui::Color::white(0.33)}},
        {"the mouse look keeps the cue's bubbles", mouse, {red, yellow, red, yellow}, false, false, {red, yellow, red, yellow}},
        {"the mouse look in text mode", mouse, defaults, false, true, {slate, white, green, white}},
    };
    // Colours are compared in 8-bit channels, the same way drawnBubbleColors compares them, so
    // tiny differences between fractions do not count.
    const auto rgba = [](const ui::Color& color) { return color.toQt().rgba(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto look = MessagesConversationLook::forLook(c.look, {});
        // The cases rely on grey and blue being the defaults. If the defaults change, these two
        // checks fail as well and point to the cause.
        EXPECT_EQ(rgba(look.cueBubbleColors.incoming), rgba(grey));
        EXPECT_EQ(rgba(look.cueBubbleColors.outgoing), rgba(blue));
        const Colors drawn = look.drawnBubbleColors(c.chosen, c.dark, c.textMode);
        EXPECT_EQ(rgba(drawn.incoming), rgba(c.drawn.incoming));
        EXPECT_EQ(rgba(drawn.incomingText), rgba(c.drawn.incomingText));
        EXPECT_EQ(rgba(drawn.outgoing), rgba(c.drawn.outgoing));
        EXPECT_EQ(rgba(drawn.outgoingText), rgba(c.drawn.outgoingText));
    }
}

// The input field's size: the look's without a cue's, and a cue's a sixteenth larger beside the voice button.
TEST(MessagesConversationLook, TheInputFontIsTheCuesSizeOrTheLooks) {
    SettingsByName values;
    // The size is stored under its setting name and read back through the settings table, so the
    // last two checks also cover that route.
    values["TextField Font Size"] = std::make_shared<NumberSetting>(1, 99, 20);
    const MessagesSceneSettings sized = messagesSceneSettingsTable(QStringLiteral("Messages")).read(values);
    EXPECT_EQ(MessagesConversationLook::forLook(os18, {}).inputFontSize, 16);
    EXPECT_EQ(MessagesConversationLook::forLook(os27, {}).inputFontSize, 17);
    // A pad has no voice button, so os27 falls back to 16 there.
    EXPECT_EQ(MessagesConversationLook::forLook(os27, {.pad = true}).inputFontSize, 16);
    EXPECT_EQ(MessagesConversationLook::forLook(os18, {}, sized).inputFontSize, 20);
    // 20 times 1.0625 is exactly 21.25 in binary floating point, so the check needs no tolerance.
    EXPECT_EQ(MessagesConversationLook::forLook(os27, {}, sized).inputFontSize, 21.25);
}

}  // namespace
}  // namespace velkaro
