/*
 * Covers the keypad from its choice of layout to its reports: the look given before loading fixes
 * the sizes, digit taps reach the callback, and imitated typing lights a key and lets it go. Each
 * test builds its keypad through keypadMadeIn, which keeps the order that matters, look first and
 * view second.
 */
#include "Velkaro/scenes/lockscreen/common/keypad_view_controller.h"

#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A keypad given a look before its view loads.
std::shared_ptr<KeypadViewController> keypadMadeIn(Appearance look) {
    auto keypad = ui::make<KeypadViewController>();
    keypad->useLook(look, KitLook(look));
    keypad->loadViewIfNeeded();
    return keypad;
}

TEST(KeypadViewController, TheLookBeforeTheViewLoadsChoosesTheKeyLayout) {
    // The change falls between os18 and os26, and the mouse look counts among the later ones.
    const std::pair<Appearance, QString> cases[] = {
        {Appearance::os9, KeypadViewController::classicInterface},   {Appearance::os18, KeypadViewController::classicInterface},
        {Appearance::os26, KeypadViewController::os26Interface},     {Appearance::os27, KeypadViewController::os26Interface},
        {Appearance::mouse, KeypadViewController::os26Interface},
    };
    for (const auto& [look, interface] : cases) {
        const auto keypad = keypadMadeIn(look);
        EXPECT_EQ(keypad->interfaceName(), interface) << int(look);
        const auto layout = KeypadViewController::layoutFor(interface);
        EXPECT_EQ(keypad->view()->intrinsicContentSize(), (ui::Size{layout.width(), layout.height()}));
    }
    // A keypad on show keeps the keys it was built with.
    const auto built = keypadMadeIn(Appearance::os16);
    // The view is loaded by now, so useLook returns before it touches anything.
    built->useLook(Appearance::os26, KitLook(Appearance::os26));
    EXPECT_EQ(built->interfaceName(), KeypadViewController::classicInterface);
}

TEST(KeypadViewController, DigitKeysReportTheirDigitAndTheOthersNothing) {
    // os16 gives the classic layout, whose sizes the positions further down rely on.
    const auto keypad = keypadMadeIn(Appearance::os16);
    ASSERT_EQ(keypad->allVibrancyButtons.size(), 12u);
    const auto keys = keypad->keyButtons();
    ASSERT_EQ(keys.size(), 10u);
    EXPECT_EQ(keys.front(), keypad->key1Button);
    EXPECT_EQ(keys.back(), keypad->key0Button);
    // Nobody listening: a tap does nothing.
    keypad->key3Button->sendActions(ui::ControlEventTouchUpInside);
    std::vector<int> pressed;
    keypad->didPressCallback = [&](int digit) { pressed.push_back(digit); };
    // Star and pound stand between the digits, so a wrong report from them would show up inside
    // the expected 7, 0, 2.
    for (const auto& key : {keypad->key7Button, keypad->starKeyButton, keypad->key0Button, keypad->poundKeyButton, keypad->key2Button}) {
        key->sendActions(ui::ControlEventTouchUpInside);
    }
    EXPECT_EQ(pressed, (std::vector<int>{7, 0, 2}));
    // The keys stand in their grid, the bottom row with star, 0 and pound.
    keypad->view()->setFrame({{0, 0}, {350, 357}});
    // The grid sets the frames of its keys only when it lays out; without this call they might
    // still be unplaced.
    keypad->view()->layoutIfNeeded();
    EXPECT_LT(keypad->key1Button->frame().minY(), keypad->key4Button->frame().minY());
    EXPECT_EQ(keypad->starKeyButton->frame().minY(), keypad->key0Button->frame().minY());
    EXPECT_LT(keypad->starKeyButton->frame().minX(), keypad->key0Button->frame().minX());
    EXPECT_LT(keypad->key0Button->frame().minX(), keypad->poundKeyButton->frame().minX());
    // The grid is 290 wide in 350, so it starts at 30; one key and one gap further, 30 + 78 + 28,
    // key 5 begins at 136, and half a key more gives 175.
    EXPECT_DOUBLE_EQ(keypad->key5Button->center().x, 175);
}

TEST(KeypadViewController, ImitatedTypingLightsOnlyKeysThatCanSelect) {
    const auto keypad = keypadMadeIn(Appearance::os16);
    keypad->lightKey(4);
    EXPECT_TRUE(keypad->key4Button->isButtonSelected);
    keypad->releaseKey(4);
    EXPECT_FALSE(keypad->key4Button->isButtonSelected);
    // lightKey does not look at canSelect itself, so this also holds the button to its part of the
    // rule.
    keypad->key6Button->canSelect = false;
    keypad->lightKey(6);
    EXPECT_FALSE(keypad->key6Button->isButtonSelected);
    // Digits outside 0 to 9 have no key.
    keypad->lightKey(10);
    keypad->releaseKey(-1);
    EXPECT_EQ(keypad->keyButton(10), nullptr);
}

}  // namespace
}  // namespace velkaro
