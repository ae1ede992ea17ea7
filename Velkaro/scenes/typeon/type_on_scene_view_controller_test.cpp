#include "Velkaro/scenes/typeon/type_on_scene_view_controller.h"

#include "Velkaro/engine/engine_test_support.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"
#include "platform/ui/views/window.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

class TypeOnSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TypeOnSceneViewController::registerScreen(); }

    // The player's root in a window of the phone's screen, as the program shows it.
    static std::shared_ptr<ui::Window> showInWindow(PreparedScene& scene) {
        auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, ui::Device::current().screenSize()});
        scene.root->showAsRoot(window);
        return window;
    }
    static std::shared_ptr<TypeOnSceneViewController> shown(PreparedScene& scene) {
        return std::dynamic_pointer_cast<TypeOnSceneViewController>(scene.root->currentViewController());
    }
    static ui::Point centreIn(const ui::View& view, const ui::View& root) {
        const ui::Rect bounds = view.bounds();
        return view.convertPoint({bounds.midX(), bounds.midY()}, &root);
    }
};

TEST_F(TypeOnSceneTest, EachTouchTypesOneCharacterAndReturnEndsTheStep) {
    PreparedScene scene({makeCue("TypeOn", "A",
                                 {setting("Hero Text", text("Hi!")), setting("Show Keyboard at Start", toggle(true)),
                                  setting("Enable Free Input", toggle(false))}),
                         makeCue("TypeOn", "B", {setting("Hero Text", text("Bye"))})});
    const auto window = showInWindow(scene);
    scene.start();
    scene.pump(1);
    const auto screen = shown(scene);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isShownKeyboard);
    const auto& root = window;
    const auto& keyboard = screen->keyboardViewController;
    ui::TouchInjector fingers(ui::EventDispatcher::create(root), scene.clock.clock());

    // Wherever the touch lands on the keys, the next character of the text is typed.
    const auto letters = keyboard->keyViewsForText("q");
    ASSERT_FALSE(letters.empty());
    const ui::Point anyKey = centreIn(*letters.front(), *root);
    const QString expected[] = {"H", "Hi", "Hi", "Hi!"};  // "!" lives on another page: one touch switches
    for (const QString& text : expected) {
        fingers.tap(anyKey);
        scene.pump(0.1);
        EXPECT_EQ(screen->textView->text(), text);
    }
    EXPECT_TRUE(ui::View::areAnimationsEnabled());
    EXPECT_EQ(scene.current(), "A");

    const auto enter = keyboard->keyViewsForText("enter");
    ASSERT_FALSE(enter.empty());
    fingers.tap(centreIn(*enter.front(), *root));
    scene.pump(1);
    EXPECT_EQ(scene.current(), "B");
}

TEST_F(TypeOnSceneTest, HiddenKeyboardTypesOnTapsAndKeysEraseAndType) {
    PreparedScene scene({makeCue("TypeOn", "A", {setting("Hero Text", text("abc")), setting("Hide Keyboard", toggle(true))}),
                         makeCue("TypeOn", "B")});
    const auto window = showInWindow(scene);
    scene.start();
    scene.pump(1);
    const auto screen = shown(scene);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->keyboardViewController->view()->isHidden());
    screen->handleDownKey();  // the first key only slides the hidden keyboard in
    scene.pump(0.5);
    EXPECT_TRUE(screen->isShownKeyboard);
    EXPECT_EQ(screen->textView->text(), "");
    for (int i = 0; i < 3; ++i) screen->handleDownKey();
    scene.pump();
    EXPECT_EQ(screen->textView->text(), "abc");
    screen->handleUpKey();
    scene.pump();
    EXPECT_EQ(screen->textView->text(), "ab");
    screen->handleDownKey();
    scene.pump();
    EXPECT_EQ(screen->textView->text(), "abc");
    EXPECT_EQ(scene.current(), "A");
    screen->handleDownKey();  // after the last text
    scene.pump(1);
    EXPECT_EQ(scene.current(), "B");
}

}  // namespace
}  // namespace velkaro
