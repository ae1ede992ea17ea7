/*
 * Drives a keyboard through its harness and checks what a user would see: pop-ups, lit keys, page,
 * shift state, view heights and the pages that replace the keys. Scripted tests call press and
 * release on the controller directly, and ScriptTyper repeats a press until the controller reports
 * the character as done. Touch tests go through TouchRig, which sends fingers to the keyboard's
 * view by way of an event dispatcher. Time moves when a test pumps the harness, so a check on
 * something that fades or returns later has to follow a long enough pump.
 */
#include "Velkaro/keyboard/default_settings.h"
#include "Velkaro/keyboard/keyboard_test_support.h"

#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"
#include "platform/ui/views/window.h"

#include <gtest/gtest.h>

#include <deque>

namespace velkaro {
namespace {

using testing::KeyboardHarness;
using KeyType = Key::KeyType;

// English with the accented e in its letter sets but no key for it.
class AccentedEnglish : public EnglishLanguage {
public:
    // The base set is fetched by qualified name, since a plain call would recurse into this
    // override. Both cases are extended so the capital accent counts as a letter too.
    QSet<QChar> lowerLetterSet() const override { return EnglishLanguage::lowerLetterSet() << QChar(0xE9); }
    QSet<QChar> upperLetterSet() const override { return EnglishLanguage::upperLetterSet() << QChar(0xC9); }
};

// What a tap showed: the keys with a pop-up as "cap:pop-up text", a lit space bar as "space".
QString shownKeys(const KeyboardHarness& harness) {
    // Keys without a view are skipped, and a pop-up takes precedence over a highlight. With h
    // pressed under shift the result is "h:H"; a lit shift or emoji key adds nothing, so such taps
    // read as an empty string.
    QStringList shown;
    harness.keyboard->keyboard->forEachKey([&](const KeyPtr& key) {
        const auto view = harness.viewFor(key);
        if (!view) return;
        if (view->popupLabel()) shown << key->lowercaseKeyCap.value_or(QString()) + u':' + view->popupLabel()->text();
        else if (key->type == KeyType::space && view->isHighlighted()) shown << QStringLiteral("space");
    });
    return shown.join(u',');
}

// Types a script the way the scenes do: each tap presses the next pending character; a shown
// character is released with the one after it as the next character.
struct ScriptTyper {
    // Copies the script into the queue but keeps a reference to the harness, which must therefore
    // outlive the typer.
    explicit ScriptTyper(KeyboardHarness& harness, const QStringList& script) : harness(harness), pending(script.begin(), script.end()) {}

    void typeAll() {
        // The limit of 12 taps ends the loop when a press never reports done; the shorter typed
        // text then fails the test instead of hanging it. The longest script in the table needs 4
        // taps.
        while (!pending.empty() && shown.size() < 12) {
            // A copy, because the entry is popped below while the character is still needed for
            // the release.
            const QString character = pending.front();
            const bool done = harness.keyboard->pressKeyForCharacter(character, false);
            // Recorded between press and release, while the pop-up is still up. An unfinished
            // press, such as one that turns on shift, is recorded too, so the list has one entry
            // per tap and not per character.
            shown << shownKeys(harness);
            if (done) {
                pending.pop_front();
                typed += character;
                // The pop has already happened, so the front is now the following character; after
                // the last one there is none and the release is told so.
                harness.keyboard->releaseKeyForCharacter(character, pending.empty() ? std::nullopt : std::optional(pending.front()));
            }
            // Longer than a pop-up survives its release, so the next entry doesn't pick up the
            // previous key's pop-up.
            harness.pump(0.2);
        }
    }

    KeyboardHarness& harness;
    std::deque<QString> pending;
    QStringList shown;
    QString typed;
};

// One row of the table: the script, one expected entry per tap, and the page and shift state left
// at the end. The last two fields have defaults, so rows name them only when they differ.
struct TypingCase {
    const char* name;
    QStringList script;
    QStringList shownPerTap;
    int page;
    ShiftState shift;
    bool periodShortcut = false;
    std::shared_ptr<Language> language = std::make_shared<EnglishLanguage>();
};

TEST(ScriptedPresses, TypingTable) {
    // An empty entry is a tap that showed nothing. "H" takes two taps, shift and then the letter,
    // giving "" and "h:H". The emoji row has three empty entries: opening the emoji page, pressing
    // the emoji, whose pop-up isn't on a letter key, and leaving the page. The unknown accent and
    // the line feed count as typed after a single tap that shows nothing.
    const std::vector<TypingCase> cases{
        {"capital then small", {"H", "i"}, {"", "h:H", "i:i"}, 0, ShiftState::disabled},
        {"capital then digit", {"A", "1"}, {"", "a:A", "", "1:1"}, 1, ShiftState::enabled},
        {"curly apostrophe", {"’"}, {"", "':’"}, 1, ShiftState::disabled},
        {"unknown accent", {"é"}, {""}, 0, ShiftState::disabled},
        {"accent without key", {"é"}, {"e:é"}, 0, ShiftState::disabled, false, std::make_shared<AccentedEnglish>()},
        {"period shortcut", {"."}, {"space"}, 0, ShiftState::disabled, true},
        {"emoji then letter", {"😀", "a"}, {"", "", "", "a:a"}, 0, ShiftState::disabled},
        {"line feed", {"\n"}, {""}, 0, ShiftState::disabled},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh keyboard for each row, so page and shift state left by one script can't leak
        // into the next.
        KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")), Appearance::os16, c.language);
        harness.keyboard->useSpaceKeyForPeriod = c.periodShortcut;
        ScriptTyper typer(harness, c.script);
        typer.typeAll();
        EXPECT_EQ(typer.shown, c.shownPerTap);
        EXPECT_EQ(typer.typed, c.script.join(QString()));
        // The page is the one left after the final release. The curly apostrophe stays on page 1
        // here, whereas touching the apostrophe key in a later test brings page 0 back.
        EXPECT_EQ(harness.keyboard->currentMode, c.page);
        EXPECT_EQ(harness.keyboard->shiftState(), c.shift);
        EXPECT_FALSE(harness.keyboard->emojiMode);
        harness.pump(0.2);
        EXPECT_EQ(shownKeys(harness), QString()) << "every pop-up goes 0.05 s after its release";
    }
}

TEST(ScriptedPresses, EmojiKeyOfAHomeButtonPhoneOpensThePageOnRelease) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone8,1")));
    // On this device the press only lights the key and returns false; the page opens when the
    // stored release callback runs. On "iPhone14,2" the press itself opens the page, as a later
    // test checks.
    EXPECT_FALSE(harness.keyboard->pressKeyForCharacter(QStringLiteral("😀"), false));
    const auto emojiKey = harness.viewFor(harness.keyOfType(KeyType::emoji));
    EXPECT_TRUE(emojiKey->isHighlighted());
    // An assertion rather than an expectation, so the test stops before calling an empty callback.
    ASSERT_TRUE(harness.keyboard->releaseCallback);
    harness.keyboard->releaseCallback();
    EXPECT_TRUE(harness.keyboard->emojiMode);
    EXPECT_EQ(harness.keyboard->emojiView->superview(), harness.keyboard->view());
    harness.pump(0.2);
    EXPECT_FALSE(emojiKey->isHighlighted());
    // With the page open, the same call now finds the emoji itself and reports it as typed.
    EXPECT_TRUE(harness.keyboard->pressKeyForCharacter(QStringLiteral("😀"), false));
}

TEST(ScriptedPresses, PopupsOffLightNothingOnAPhone) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")));
    harness.keyboard->enablePopup = false;
    // Turning pop-ups off must not affect typing: the press still reports the character as done.
    EXPECT_TRUE(harness.keyboard->pressKeyForCharacter(QStringLiteral("q"), false));
    EXPECT_EQ(shownKeys(harness), QString());
}

TEST(ScriptedPresses, KeyNamesAreCaseSensitive) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")));
    // The lookup takes key names as well as characters. "enter" is a name and matches exactly,
    // while "Q" finds its key even though a new keyboard starts with shift off.
    EXPECT_EQ(harness.keyboard->keyViewsForText(QStringLiteral("enter")).size(), 1u);
    EXPECT_TRUE(harness.keyboard->keyViewsForText(QStringLiteral("Enter")).empty());
    EXPECT_EQ(harness.keyboard->keyViewsForText(QStringLiteral(" ")).size(), 1u);
    EXPECT_EQ(harness.keyboard->keyViewsForText(QStringLiteral("Q")).size(), 1u);
}

TEST(ScriptedPresses, FlashingDeleteLastsATenthOfASecond) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")));
    harness.keyboard->flashBackspace();
    const auto backspace = harness.viewFor(harness.keyOfType(KeyType::backspace));
    EXPECT_TRUE(backspace->isHighlighted());
    // Just past the tenth of a second, so the timed switch-off has run by the check.
    harness.pump(0.11);
    EXPECT_FALSE(backspace->isHighlighted());
}

// Touches delivered through the keyboard's own view, as the window host would.
struct TouchRig {
    // The dispatcher is rooted at the keyboard's view, so touch points are in that view's
    // coordinates. The injector shares the harness clock, which keeps touch times in step with
    // pumped time.
    explicit TouchRig(KeyboardHarness& harness)
        : harness(harness), dispatcher(ui::EventDispatcher::create(harness.keyboard->view())), fingers(dispatcher, harness.clock.clock()) {}
    // Takes the middle of the key's own bounds and converts it to the keyboard view's coordinates.
    // The key must have a view at the time of the call.
    ui::Point centerOf(const KeyPtr& key) const {
        const auto view = harness.viewFor(key);
        return view->convertPoint(ui::Point{view->bounds().size.width / 2, view->bounds().size.height / 2}, harness.keyboard->view().get());
    }
    // The half second afterwards separates one call from the next, so two calls act as two single
    // taps; a double tap has to be asked for with taps set to 2.
    void tap(const KeyPtr& key, int taps = 1) {
        fingers.tap(centerOf(key), taps);
        harness.pump(0.5);
    }
    KeyboardHarness& harness;
    // Must stay declared before the injector: members are initialised in declaration order, and
    // the injector is built from this one.
    std::shared_ptr<ui::EventDispatcher> dispatcher;
    ui::TouchInjector fingers;
};

TEST(KeyHandlers, ShiftTapsDoubleTapsAndLocks) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")));
    TouchRig touches(harness);
    const KeyPtr shift = harness.keyOfType(KeyType::shift);
    touches.tap(shift);
    EXPECT_EQ(harness.keyboard->shiftState(), ShiftState::enabled);
    touches.tap(shift);
    EXPECT_EQ(harness.keyboard->shiftState(), ShiftState::disabled);
    // Both taps go out in one call, close enough to lock; the two separate taps above merely
    // switched shift on and off again.
    touches.tap(shift, 2);
    EXPECT_EQ(harness.keyboard->shiftState(), ShiftState::locked);
    // A single tap on a locked shift goes straight to off and not to the enabled state.
    touches.tap(shift);
    EXPECT_EQ(harness.keyboard->shiftState(), ShiftState::disabled);
}

TEST(KeyHandlers, PagesSwitchByTheirKeysAndSpaceBringsLettersBack) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")));
    TouchRig touches(harness);
    touches.tap(harness.keyWithCapCaption(QStringLiteral("123")));
    EXPECT_EQ(harness.keyboard->currentMode, 1);
    // Each key is looked up right before its tap because the pages hold different keys: "#+=" is
    // asked for once page 1 is current.
    touches.tap(harness.keyWithCapCaption(QStringLiteral("#+=")));
    EXPECT_EQ(harness.keyboard->currentMode, 2);
    touches.tap(harness.keyOfType(KeyType::space));
    EXPECT_EQ(harness.keyboard->currentMode, 0);
    touches.tap(harness.keyWithCapCaption(QStringLiteral("123")));
    // The apostrophe is the one character key here that is expected to return to the letters, as
    // space does.
    touches.tap(harness.keyWithCap(QStringLiteral("'")));
    EXPECT_EQ(harness.keyboard->currentMode, 0);
}

TEST(KeyHandlers, TouchedLetterShowsItsPopupUntilLifted) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")));
    TouchRig touches(harness);
    const KeyPtr w = harness.keyWithCap(QStringLiteral("w"));
    // Down and up are sent separately so the state between them can be checked; the returned
    // number ties the lift to the same finger.
    const int finger = touches.fingers.down(touches.centerOf(w));
    EXPECT_TRUE(harness.viewFor(w)->popup());
    EXPECT_TRUE(harness.viewFor(w)->isHighlighted());
    touches.fingers.up(finger, touches.centerOf(w));
    harness.pump(0.1);
    EXPECT_FALSE(harness.viewFor(w)->popup());
}

TEST(KeyboardHeights, ByDeviceLookAndMode) {
    struct HeightCase {
        const char* device;
        Appearance look;
        bool emoji;
        double keyboard;
        double withBar;
    };
    // Where the two heights differ, the bar adds 64: 216 + 64 = 280 on "iPhone8,1" and 264 + 64 =
    // 328 on the tablet. In the other rows the keyboard's own height equals the height with the
    // bar.
    const std::vector<HeightCase> cases{
        {"iPhone14,2", Appearance::os16, false, 280, 280}, {"iPhone8,1", Appearance::os16, false, 216, 280},
        {"iPhone15,3", Appearance::os18, false, 290, 290}, {"iPhone15,3", Appearance::os27, false, 321, 321},
        {"iPhone14,2", Appearance::os26, true, 370, 370},  {"iPhone14,2", Appearance::os27, true, 389, 389},
        {"iPhone14,2", Appearance::os16, true, 320, 320},  {"iPad13,4", Appearance::os16, false, 264, 328},
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.device);
        KeyboardHarness harness(testing::phoneProfile(QString::fromLatin1(c.device)), c.look);
        // Setting the flag is enough here, as the height is computed on request and no view has to
        // change.
        harness.keyboard->emojiMode = c.emoji;
        const auto heights = harness.keyboard->heightForOrientation(ui::InterfaceOrientation::Portrait, true);
        EXPECT_EQ(heights.keyboard, c.keyboard);
        EXPECT_EQ(heights.withBar, c.withBar);
        // Asking without the bar must leave the keyboard's own height unchanged.
        EXPECT_EQ(harness.keyboard->heightForOrientation(ui::InterfaceOrientation::Portrait, false).keyboard, c.keyboard);
    }
}

TEST(KeyboardHeights, CustomHeightIsComparedBeforeTheLookAddsItsInset) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")), Appearance::os26);
    harness.keyboard->customHeight = 300;
    harness.keyboard->setHeight(300);
    EXPECT_EQ(harness.keyboard->view()->frame().size.height, 316);
    // 216 is below the custom 300, so 300 wins and the inset of 16 gives 316 again. Adding the
    // inset before comparing would set 232 against 300 and lose it from the result.
    harness.keyboard->setHeight(216);
    EXPECT_EQ(harness.keyboard->view()->frame().size.height, 316);
}

TEST(KeyboardHeights, NotchedKeyAreaLeavesTheBar) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")));
    EXPECT_EQ(harness.keyboard->view()->frame().size.height, 280);
    // The keys get 216 of the 280, leaving 64 for the bar.
    EXPECT_EQ(harness.keyboard->forwardingView->frame().size.height, 216);
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

TEST(KeyboardModes, EmojiPageLeavesTheBarAndShowsTheAbcIcon) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")));
    bool reported = false;
    harness.keyboard->emojiModeCallback = [&](bool on) { reported = on; };
    // The flag and the call are separate steps: the flag states the mode, the call brings the
    // views into line and reports it.
    harness.keyboard->emojiMode = true;
    harness.keyboard->applyEmojiMode();
    const auto& view = harness.keyboard->view();
    EXPECT_TRUE(reported);
    EXPECT_EQ(view->frame().size.height, 320);
    EXPECT_EQ(harness.keyboard->emojiView->frame().size.height, 320 - 64);
    EXPECT_EQ(harness.keyboard->emojiXImageView->image().assetName(), QStringLiteral("keyboard_abc"));
    // Leaving through the page's own button clears the flag, detaches the page and restores the
    // 280 height without a further apply call.
    harness.keyboard->emojiView->normalKeyButtonAction();
    EXPECT_FALSE(harness.keyboard->emojiMode);
    EXPECT_FALSE(harness.keyboard->emojiView->superview());
    EXPECT_EQ(view->frame().size.height, 280);
}

TEST(KeyboardModes, DictationPageUpToOs16Only) {
    for (const auto& [look, shown] : {std::pair{Appearance::os16, true}, {Appearance::os26, false}}) {
        KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")), look);
        std::vector<bool> reports;
        harness.keyboard->didChangeMicMode = [&](bool on) { reports.push_back(on); };
        harness.keyboard->micMode = true;
        harness.keyboard->applyMicMode();
        // For the later look the flag is set and the change reported all the same; just the page
        // stays out of the view tree.
        EXPECT_EQ(harness.keyboard->micView->superview() == harness.keyboard->view(), shown);
        EXPECT_EQ(reports, std::vector<bool>{true});
        // With no page on screen there is no button to tap back with.
        if (!shown) continue;
        harness.keyboard->micView->tapKeyboardButton();
        harness.pump(0.02);
        EXPECT_FALSE(harness.keyboard->micMode);
        EXPECT_FALSE(harness.keyboard->micView->superview());
        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    }
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

TEST(ScriptedPresses, KeyAtTouchFindsTheShownKeyUnderTheFinger) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")));
    auto window = ui::make<ui::Window>(ui::Rect{0, 0, 390, 844});
    // The keyboard must be in the window first, since the point is converted up to window
    // coordinates.
    window->addSubview(harness.keyboard->view());
    const KeyPtr w = harness.keyWithCap(QStringLiteral("w"));
    const auto view = harness.viewFor(w);
    const ui::Point inside = view->convertPoint(ui::Point{5, 5}, window.get());
    const ui::Touch touch(1, window, view, inside, 0, 1);
    EXPECT_EQ(harness.keyboard->keyAtTouch(touch), w);
    // The same touch must now find nothing, although the letter key's view still exists.
    harness.keyboard->emojiMode = true;
    EXPECT_FALSE(harness.keyboard->keyAtTouch(touch));
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

TEST(KeyboardModes, TheEmojiPageIsTheEmojiLibrarysPageWithKeyboardPopups) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")));
    const auto linked = std::dynamic_pointer_cast<LinkedEmojiPage>(harness.keyboard->emojiView);
    ASSERT_TRUE(linked);
    EXPECT_FALSE(harness.keyboard->pressKeyForCharacter(QStringLiteral("😀"), false));
    EXPECT_TRUE(harness.keyboard->emojiMode);
    // Forces the pending layout now, so the emoji page is in place before the next press.
    harness.keyboard->view()->layoutIfNeeded();
    EXPECT_TRUE(harness.keyboard->pressKeyForCharacter(QStringLiteral("😀"), false));
    EXPECT_EQ(harness.keyboard->layout->popupHeightOffset, -4);
    EXPECT_TRUE(harness.keyboard->layout->isEmojiKeyboard);
    harness.keyboard->releaseKeyForCharacter(QStringLiteral("😀"), std::nullopt);
    // While the emoji page is open, "backspace" must resolve to that page's delete button and not
    // to the key on the letter page.
    const auto deleteKeys = harness.keyboard->keyViewsForText(QStringLiteral("backspace"));
    ASSERT_EQ(deleteKeys.size(), 1u);
    EXPECT_EQ(deleteKeys.front(), linked->page()->deleteButton);
    ASSERT_TRUE(linked->page()->normalKeyButtonAction);
    linked->page()->normalKeyButtonAction();
    EXPECT_FALSE(harness.keyboard->emojiMode);
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

TEST(KeyboardModes, SettingsPanelCoversTheKeysAndItsBackButtonReturns) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")));
    harness.keyboard->toggleSettings();
    const auto panel = std::dynamic_pointer_cast<DefaultSettings>(harness.keyboard->settingsView);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(harness.keyboard->forwardingView->isHidden());
    // Fires the button's action directly, without a touch. The panel is then hidden, not
    // discarded, and the keys must be both visible and responsive again.
    panel->backButton()->sendActions(ui::ControlEventTouchUpInside);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(harness.keyboard->forwardingView->isHidden());
    EXPECT_TRUE(harness.keyboard->forwardingView->isUserInteractionEnabled());
}

}  // namespace
}  // namespace velkaro
