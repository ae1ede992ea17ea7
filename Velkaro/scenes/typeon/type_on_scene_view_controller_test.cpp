#include "Velkaro/scenes/typeon/type_on_scene_view_controller.h"

#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/keyboard/keyboard_emoji_page.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"
#include "platform/ui/views/window.h"
#include "platform/ui/values/device.h"

#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace velkaro {
namespace {

using namespace velkaro::testing;

class TypeOnSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TypeOnSceneViewController::registerScreen(); }
    // The frequently used emoji the scenes store go to a store of the test's own.
    void SetUp() override {
        foundation::Preferences::setStandard(std::make_shared<foundation::Preferences>(folder.filePath("preferences.ini")));
    }
    void TearDown() override { foundation::Preferences::setStandard(nullptr); }

    static std::shared_ptr<TypeOnSceneViewController> shown(PreparedScene& scene) {
        return std::dynamic_pointer_cast<TypeOnSceneViewController>(scene.root->currentViewController());
    }
    static ui::Point centreIn(const ui::View& view, const ui::View& root) {
        const ui::Rect bounds = view.bounds();
        return view.convertPoint({bounds.midX(), bounds.midY()}, &root);
    }

    testsupport::TempFolder folder;
};

TEST_F(TypeOnSceneTest, EachTouchTypesOneCharacterAndReturnEndsTheStep) {
    PreparedScene scene({makeCue("TypeOn", "A",
                                 {setting("Hero Text", text("Hi!")), setting("Show Keyboard at Start", toggle(true)),
                                  setting("Enable Free Input", toggle(false))}),
                         makeCue("TypeOn", "B", {setting("Hero Text", text("Bye"))})});
    const auto window = scene.showInWindow();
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

// The screen is built once for the scene: shown again after another screen, its keyboard still types
// and its step still ends.
TEST_F(TypeOnSceneTest, ShownAgainAfterAnotherScreenItTypesAndEndsItsStep) {
    PreparedScene scene({makeCue("TypeOn", "A", {setting("Hero Text", text("ab")), setting("Show Keyboard at Start", toggle(true))}),
                         makeCue("SolidColor", "B"),
                         makeCue("TypeOn", "C",
                                 {setting("Hero Text", text("xy")), setting("Show Keyboard at Start", toggle(true)),
                                  setting("Enable Free Input", toggle(false))}),
                         makeCue("SolidColor", "D")});
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = shown(scene);
    ASSERT_TRUE(screen);
    screen->callDidEndAction();
    scene.pump(1);
    ASSERT_EQ(scene.current(), "B");
    scene.root->currentViewController()->callDidEndAction();
    scene.pump(1);
    ASSERT_EQ(scene.current(), "C");
    ASSERT_EQ(shown(scene), screen);
    EXPECT_TRUE(screen->isShownKeyboard);

    const auto& keyboard = screen->keyboardViewController;
    ui::TouchInjector fingers(ui::EventDispatcher::create(window), scene.clock.clock());
    const auto letters = keyboard->keyViewsForText("q");
    ASSERT_FALSE(letters.empty());
    for (const QString& typed : {QStringLiteral("x"), QStringLiteral("xy")}) {
        fingers.tap(centreIn(*letters.front(), *window));
        scene.pump(0.1);
        EXPECT_EQ(screen->textView->text(), typed);
    }
    const auto enter = keyboard->keyViewsForText("enter");
    ASSERT_FALSE(enter.empty());
    fingers.tap(centreIn(*enter.front(), *window));
    scene.pump(1);
    EXPECT_EQ(scene.current(), "D");
}

// The keyboard reads the shared player's look; this one for as long as it lives.
struct ScopedSharedLook {
    explicit ScopedSharedLook(Appearance look) : before(ScenePlayer::sharedPlayer()->appearance()) { set(look); }
    ~ScopedSharedLook() { set(before); }
    void set(Appearance look) const { ScenePlayer::sharedPlayer()->setAppearance(look); }
    Appearance before;
};

// The screen is made while the scene is prepared, in whatever look is in effect then; each cue shows
// the keys of its own look: captions on the os16 space bar and return key, a picture on the os26 one.
TEST_F(TypeOnSceneTest, KeysFollowTheLookOfEachCue) {
    const ScopedSharedLook look(Appearance::os26);
    PreparedScene scene({makeCue("TypeOn", "A", {setting("Hero Text", text("a")), setting("Show Keyboard at Start", toggle(true))}),
                         makeCue("TypeOn", "B", {setting("Hero Text", text("b"))})});
    const auto window = scene.showInWindow();
    look.set(Appearance::os16);
    scene.start();
    scene.pump(1);
    const auto screen = shown(scene);
    ASSERT_TRUE(screen);
    const auto& keyboard = screen->keyboardViewController;
    const auto key = [&](const QString& name) {
        const auto views = keyboard->keyViewsForText(name);
        return views.empty() ? nullptr : std::dynamic_pointer_cast<ImageKey>(views.front());
    };
    ASSERT_TRUE(key(" ") && key("enter"));
    EXPECT_EQ(key(" ")->text(), "space");
    EXPECT_EQ(key("enter")->text(), "return");
    EXPECT_FALSE(key("enter")->normalImage());

    look.set(Appearance::os26);
    scene.root->goToNextStep();
    scene.pump(1);
    ASSERT_EQ(scene.current(), "B");
    ASSERT_TRUE(key(" ") && key("enter"));
    EXPECT_EQ(key(" ")->text(), "");
    EXPECT_EQ(key("enter")->text(), "");
    ASSERT_TRUE(key("enter")->normalImage());
    EXPECT_EQ(key("enter")->normalImage()->assetName(), "keyboard_return");
}

TEST_F(TypeOnSceneTest, AnEmojiIsTypedOnTheEmojiPageAndHeadsItsFrequentlyUsedKeys) {
    const QString grin = QString::fromUcs4(U"\U0001F973");  // not among the built-in frequently used
    PreparedScene scene({makeCue("TypeOn", "A",
                                 {setting("Hero Text", text("a" + grin)), setting("Show Keyboard at Start", toggle(true)),
                                  setting("Enable Free Input", toggle(false))})});
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = shown(scene);
    ASSERT_TRUE(screen);
    const auto& keyboard = screen->keyboardViewController;
    const auto page = std::dynamic_pointer_cast<LinkedEmojiPage>(keyboard->emojiView);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->page()->frequentlyUsed.front(), grin);
    ui::TouchInjector fingers(ui::EventDispatcher::create(window), scene.clock.clock());
    const ui::Point anyKey = centreIn(*keyboard->keyViewsForText("q").front(), *window);
    fingers.tap(anyKey);  // a
    fingers.tap(anyKey);  // to the emoji page
    scene.pump(0.1);
    EXPECT_EQ(screen->textView->text(), "a");
    EXPECT_TRUE(keyboard->emojiMode);
    fingers.tap(anyKey);
    scene.pump(0.1);
    EXPECT_EQ(screen->textView->text(), "a" + grin);
}

TEST_F(TypeOnSceneTest, EarlierTextsStayUnderTheNextUnlessClearedAndLocalControlCanBeOff) {
    PreparedScene scene({makeCue("TypeOn", "A", {setting("Hero Text", text("one")), setting("Enable Free Input", toggle(false))}),
                         makeCue("TypeOn", "B",
                                 {setting("Hero Text", text("two")), setting("Disable Local Control", toggle(true)),
                                  setting("Show Keyboard at Start", toggle(true))}),
                         makeCue("TypeOn", "C", {setting("Hero Text", text("x")), setting("Clear Previous Texts", toggle(true))})});
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = shown(scene);
    ASSERT_TRUE(screen);
    for (int i = 0; i < 5; ++i) screen->handleDownKey();  // slides in, types "one", then finishes
    scene.pump(1);
    ASSERT_EQ(scene.current(), "B");
    ASSERT_EQ(screen->pastTextViews.size(), 1u);
    const auto first = screen->pastTextViews.front();
    EXPECT_EQ(first->text(), "one");
    EXPECT_EQ(first->superview(), screen->scrollView);
    const auto& siblings = screen->scrollView->subviews();
    EXPECT_LT(std::find(siblings.begin(), siblings.end(), first), std::find(siblings.begin(), siblings.end(), screen->textView));

    // Touches on the keyboard do nothing; the down-arrow key still types.
    ui::TouchInjector fingers(ui::EventDispatcher::create(window), scene.clock.clock());
    fingers.tap(centreIn(*screen->keyboardViewController->keyViewsForText("q").front(), *window));
    scene.pump(0.1);
    EXPECT_EQ(screen->textView->text(), "");
    screen->handleDownKey();
    scene.pump();
    EXPECT_EQ(screen->textView->text(), "t");
    for (int i = 0; i < 3; ++i) screen->handleDownKey();
    scene.pump(1);
    ASSERT_EQ(scene.current(), "C");
    EXPECT_TRUE(screen->pastTextViews.empty());
    EXPECT_FALSE(first->superview());
    EXPECT_FALSE(screen->isShownKeyboard);
}

// The key the screen asks for, pressed as a hardware key comes in, slides the keyboard in, types every
// text of the list and moves from one to the next; after the last text the screen asks for nothing, so
// the end of the step is left to the next command.
TEST_F(TypeOnSceneTest, TheKeyItAsksForTypesEveryTextOfTheList) {
    const auto cue = makeCue("TypeOn", "A",
                             {setting("Text List", R"({"TypeID": "TextFileSetting", "FileName": "texts.txt"})"),
                              setting("Save Previous Text List", toggle(true)), setting("Enable Free Input", toggle(false))});
    const auto list = std::dynamic_pointer_cast<TextFileSetting>(cue->settingsByName().at("Text List"));
    ASSERT_TRUE(list);
    list->path = folder.write("texts.txt", "Hi\nyo\n");
    PreparedScene scene({cue, makeCue("TypeOn", "B")});
    const auto window = scene.showInWindow();
    scene.root->becomeFirstResponder();
    scene.start();
    scene.pump(1);
    const auto screen = shown(scene);
    ASSERT_TRUE(screen);
    const auto keys = ui::EventDispatcher::create(window);
    QStringList shown;
    while (const auto key = screen->awaitedKey()) {
        ASSERT_LT(shown.size(), 20);
        EXPECT_EQ(*key, Qt::Key_Down);
        keys->handleKey({.key = *key, .pressed = true});
        keys->handleKey({.key = *key, .pressed = false});
        scene.pump(0.25);
        shown << screen->textView->text();
    }
    // The first press slides the keyboard in; the one after "Hi" loads the next text under it.
    EXPECT_EQ(shown, QStringList({"", "H", "Hi", "Hi\n", "Hi\ny", "Hi\nyo"}));
    EXPECT_EQ(scene.current(), "A");
}

// The keyboard options as they show: dark keys on the dark grey behind them, the phone pad on which a
// press pops nothing up (where a letter key pops its letter up), an invisible keyboard that draws
// nothing; and a zero reference width that gives the text no frame.
TEST_F(TypeOnSceneTest, KeyboardOptionsAndAnUnusableTextFrame) {
    const struct {
        const char* name;
        QStringList settings;
        bool dark, popsUp, invisible;
    } cases[] = {
        {"light letters", {}, false, true, false},
        {"dark letters", {setting("Force Dark Mode", toggle(true))}, true, true, false},
        {"dark phone pad", {setting("Keyboard Type", choice("Phone")), setting("Force Dark Mode", toggle(true))}, true, false, false},
        {"invisible", {setting("Invisible Keyboard", toggle(true)), setting("Force Dark Mode", toggle(true))}, true, false, true},
    };
    std::optional<QColor> lightKey;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreparedScene scene({makeCue("TypeOn", "A",
                                     QStringList{setting("Hero Text", text("hi")), setting("Show Keyboard at Start", toggle(true)),
                                                 setting("Text Frame Type", choice("Reference")), setting("Text Frame Size Width", decimal(100)),
                                                 setting("Reference Resolution Width", decimal(0))}
                                         << c.settings)});
        const auto window = scene.showInWindow();
        scene.start();
        scene.pump(1);
        const auto screen = shown(scene);
        ASSERT_TRUE(screen);
        // A zero reference width gives no text frame: the text view keeps the one it had.
        EXPECT_EQ(screen->textView->frame(), ui::Rect());
        const auto& keyboard = screen->keyboardViewController;
        const auto q = keyboard->keyViewsForText("q"), w = keyboard->keyViewsForText("w");
        ASSERT_FALSE(q.empty() || w.empty());
        const ui::Rect qKey = q.front()->convertRect(q.front()->bounds(), window.get());
        const ui::Rect wKey = w.front()->convertRect(w.front()->bounds(), window.get());
        const QImage before = ui::OffscreenHost(window).render();
        const double scale = before.width() / window->bounds().size.width;
        const auto pixelAt = [&](const QImage& frame, ui::Point point) { return frame.pixelColor(int(point.x * scale), int(point.y * scale)); };

        if (c.invisible) {
            keyboard->view()->setHidden(true);
            EXPECT_TRUE(ui::OffscreenHost(window).render() == before) << "an invisible keyboard draws nothing";
            continue;
        }
        // Off the letter, inside the key; and in the gap between two keys.
        const QColor key = pixelAt(before, {qKey.minX() + qKey.width() / 5, qKey.midY()});
        const QColor behindKeys = pixelAt(before, {(qKey.maxX() + wKey.minX()) / 2, qKey.midY()});
        if (!c.dark) {
            lightKey = key;
        } else if (c.popsUp) {
            ASSERT_TRUE(lightKey);
            EXPECT_LT(key.lightness(), lightKey->lightness() - 100) << "dark keys";
            EXPECT_EQ(behindKeys, QColor(51, 51, 51)) << "white 0.2 behind the keys";
        }

        ui::TouchInjector fingers(ui::EventDispatcher::create(window), scene.clock.clock());
        const int finger = fingers.down({qKey.midX(), qKey.midY()});
        scene.pump(0.02);
        const QImage pressed = ui::OffscreenHost(window).render();
        fingers.up(finger, {qKey.midX(), qKey.midY()});
        scene.pump(0.5);
        // A pop-up rises above the key it grows out of.
        const QRect aboveTheKey(int(qKey.minX() * scale), int((qKey.minY() - qKey.height()) * scale), int(qKey.width() * scale),
                                int(qKey.height() * scale));
        EXPECT_EQ(pressed.copy(aboveTheKey) != before.copy(aboveTheKey), c.popsUp);
        if (!c.popsUp) {
            EXPECT_TRUE(pressed == before) << "a press on the pad shows nothing";
        }
    }
}

TEST_F(TypeOnSceneTest, HiddenKeyboardTypesOnTapsAndKeysEraseAndType) {
    PreparedScene scene({makeCue("TypeOn", "A", {setting("Hero Text", text("abc")), setting("Hide Keyboard", toggle(true))}),
                         makeCue("TypeOn", "B")});
    const auto window = scene.showInWindow();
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

namespace velkaro {
namespace {

using namespace velkaro::testing;

// The cached screen set up again for its own key and after another screen still types and ends its
// step: its keyboard, recognizers and callbacks live as long as the scene.
TEST_F(TypeOnSceneTest, TypesAndEndsItsStepInEveryArrival) {
    forEachArrival(
        [](const QString& label) {
            return makeCue("TypeOn", label, {setting("Hero Text", text("xy")), setting("Show Keyboard at Start", toggle(true)),
                                             setting("Enable Free Input", toggle(false))});
        },
        [](ScreenStage& stage, Arrival) {
            const auto screen = stage.shown<TypeOnSceneViewController>();
            ASSERT_TRUE(screen);
            EXPECT_TRUE(screen->isShownKeyboard);
            const auto letters = screen->keyboardViewController->keyViewsForText("q");
            ASSERT_FALSE(letters.empty());
            stage.tap(*letters.front());
            stage.tap(*letters.front());
            EXPECT_EQ(screen->textView->text(), "xy");
            const auto enter = screen->keyboardViewController->keyViewsForText("enter");
            ASSERT_FALSE(enter.empty());
            const QString before = stage.current();
            stage.tap(*enter.front());
            stage.pump(1);
            EXPECT_NE(stage.current(), before);
        });
}

}  // namespace
}  // namespace velkaro
