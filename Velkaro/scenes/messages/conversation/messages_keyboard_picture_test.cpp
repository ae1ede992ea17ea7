/*
 * Runs a stage of two conversation cues in the mouse look and checks the picture that stands in
 * for the keyboard. The first screen is tested for visibility, height, position and the swap of
 * pictures with shift. The player's look is then changed and the stage stepped on, so the second
 * screen shows the keys back at their own height.
 */
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/kit/typing_keyboard_configuration.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_test_fixture.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

class MessagesKeyboardPictureScreenTest : public MessagesConversationTest {};

// The mouse look shows its keyboard picture in the keys' place, capitals while shift is on, and the keyboard
// takes the picture's height at the screen's width; another look after it shows the keys at their own height.
TEST_F(MessagesKeyboardPictureScreenTest, TheMouseLookShowsItsKeyboardPictureAtThePicturesHeight) {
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
    // A zero width must stop the test here, because the expected height below divides by it.
    ASSERT_GT(drawn.width, 0);
    const double width = screen->view()->bounds().size.width;
    ASSERT_TRUE(keyboard.customHeight);
    // The picture's proportions are kept at the screen's width: one drawn 400 by 300 would need a
    // height of 600 on a screen 800 wide.
    EXPECT_NEAR(*keyboard.customHeight, drawn.height / drawn.width * width, 1e-6);
    EXPECT_EQ(picture.frame(), keyboard.view()->frame());
    EXPECT_NEAR(picture.frame().maxY(), screen->view()->bounds().maxY(), 1e-6);
    // The picture is captured by reference, so each call reads the key of the image shown at that
    // moment.
    const auto shownKey = [&picture] { return picture.image().pixels().cacheKey(); };
    screen->keyboardViewController->setShiftState(ShiftState::enabled);
    screen->keyboardViewController->updateKeyCaps(true);
    EXPECT_EQ(picture.image().size(), PlayerAssets::asset(MessagesKeyboardPicture::capitalsPictureName).size());
    const auto capitals = shownKey();
    screen->keyboardViewController->setShiftState(ShiftState::disabled);
    screen->keyboardViewController->updateKeyCaps(false);
    EXPECT_NE(shownKey(), capitals) << "lower case again";

    // The look has to change before the step, so that the second cue is shown in it.
    stage.scene().player->setAppearance(Appearance::os18);
    stage.next();
    const auto next = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(next && next->keyboardPicture());
    EXPECT_TRUE(next->keyboardPicture()->imageView()->isHidden());
    // An empty custom height means that nothing of the picture's height carries over.
    EXPECT_FALSE(next->keyboardViewController->customHeight);
    EXPECT_FALSE(next->keyboardViewController->view()->isHidden());
}

}  // namespace
}  // namespace velkaro
