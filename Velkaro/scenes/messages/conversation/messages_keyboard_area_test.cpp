#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/kit/typing_keyboard_configuration.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_test_fixture.h"
#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

class MessagesKeyboardAreaTest : public MessagesConversationTest {};

// The mouse look shows its keyboard picture in the keys' place, capitals while shift is on, and the keyboard
// takes the picture's height at the screen's width; another look after it shows the keys at their own height.
TEST_F(MessagesKeyboardAreaTest, TheMouseLookShowsItsKeyboardPictureAtThePicturesHeight) {
    ScreenStage stage({messagesConversationCue(folder, "A", "Me\tHello\n"), messagesConversationCue(folder, "B", "Me\tHi\n")}, Appearance::mouse);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen && screen->keyboardPicture());
    const auto& picture = *screen->keyboardPicture()->imageView();
    auto& keyboard = *screen->keyboardViewController;
    ASSERT_TRUE(screen->isKeyboardShown());
    EXPECT_FALSE(picture.isHidden());
    EXPECT_TRUE(keyboard.view()->isHidden());
    const ui::Size drawn = PlayerAssets::asset(MessagesKeyboardPicture::pictureName).size();
    ASSERT_GT(drawn.width, 0);
    const double width = screen->view()->bounds().size.width;
    ASSERT_TRUE(keyboard.customHeight);
    EXPECT_NEAR(*keyboard.customHeight, drawn.height / drawn.width * width, 1e-6);
    EXPECT_EQ(picture.frame(), keyboard.view()->frame());
    EXPECT_NEAR(picture.frame().maxY(), screen->view()->bounds().maxY(), 1e-6);
    const auto shownKey = [&picture] { return picture.image().pixels().cacheKey(); };
    screen->keyboardViewController->setShiftState(ShiftState::enabled);
    screen->keyboardViewController->updateKeyCaps(true);
    EXPECT_EQ(picture.image().size(), PlayerAssets::asset(MessagesKeyboardPicture::capitalsPictureName).size());
    const auto capitals = shownKey();
    screen->keyboardViewController->setShiftState(ShiftState::disabled);
    screen->keyboardViewController->updateKeyCaps(false);
    EXPECT_NE(shownKey(), capitals) << "lower case again";

    stage.scene().player->setAppearance(Appearance::os18);
    stage.next();
    const auto next = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(next && next->keyboardPicture());
    EXPECT_TRUE(next->keyboardPicture()->imageView()->isHidden());
    EXPECT_FALSE(next->keyboardViewController->customHeight);
    EXPECT_FALSE(next->keyboardViewController->view()->isHidden());
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// "iOS App Bar" on: the row of apps sits on the keyboard's top with the bar on it, its picture by look; off it
// takes no room and the bar rests on the keyboard.
TEST_F(MessagesKeyboardAreaTest, TheAppStripSitsBetweenTheBarAndTheKeyboardWhenShown) {
    struct Case {
        Appearance look;
        QString shown;
        QString picture;
    };
    const Case cases[] = {{Appearance::os18, "Visible", MessagesInputLook::appStripPictureName(Appearance::os18, {})},
                          {Appearance::os15, "Visible", "icon_app_keyboard2"},
                          {Appearance::os18, "Hidden", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString() + " " + c.picture.toStdString());
        ScreenStage stage({messagesConversationCue(folder, "A", "Me\tHello\n", {setting("iOS App Bar", choice(c.shown))})}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen && screen->isKeyboardShown());
        const auto& strip = *screen->appStrip().view();
        const ui::Rect keys = screen->keyboardViewController->view()->frame();
        if (c.picture.isEmpty()) {
            EXPECT_TRUE(strip.isHidden());
            EXPECT_NEAR(screen->inputView->frame().maxY(), keys.minY(), 1e-6);
            continue;
        }
        EXPECT_FALSE(strip.isHidden());
        EXPECT_NEAR(strip.frame().size.height, MessagesAppStrip::height, 1e-6);
        EXPECT_NEAR(strip.frame().maxY(), keys.minY(), 1e-6);
        EXPECT_NEAR(screen->inputView->frame().maxY(), strip.frame().minY(), 1e-6);
        const ui::Image drawn = PlayerAssets::asset(c.picture);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(screen->appStrip().imageView()->image().pixels().cacheKey(), drawn.pixels().cacheKey());
    }
}

}  // namespace
}  // namespace velkaro
