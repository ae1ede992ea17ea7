#include "Velkaro/scenes/messages/conversation/messages_conversation_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

// The first look, each look where a row changes, and the last; on a phone without glass.
TEST(MessagesConversationLook, EachRowChangesAtItsLook) {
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
        EXPECT_EQ(look.badgeColor.toQt().rgba(), (c.badgeSize == 12 ? ui::Color{0, 122 / 255.0, 1, 1} : ui::Color{0.2, 0.47, 0.96, 1}).toQt().rgba());
        EXPECT_EQ(look.groupAvatarSize, (ui::Size{c.avatar, c.avatar}));
        EXPECT_EQ(look.headerButtonLift, c.lift);
        EXPECT_EQ(look.keysBottomPadding, c.keysPadding);
        EXPECT_FALSE(look.keysTopCornerRadius);
    }
}

// The phone: a pad has neither the header's blur nor the voice button; a glass system rounds the
// keyboard's top from the glass header on.
TEST(MessagesConversationLook, ThePhoneTakesOutTheBlurAndRoundsTheKeys) {
    const MessagesConversationLook::Metrics pad{.pad = true}, glass{.glassSystem = true};
    EXPECT_FALSE(MessagesConversationLook::forLook(os27, pad).headerBlur);
    EXPECT_FALSE(MessagesConversationLook::forLook(os27, pad).audioMessageButton);
    EXPECT_EQ(MessagesConversationLook::forLook(os26, glass).keysTopCornerRadius, 24);
    EXPECT_FALSE(MessagesConversationLook::forLook(os18, glass).keysTopCornerRadius);
}

}  // namespace
}  // namespace velkaro
