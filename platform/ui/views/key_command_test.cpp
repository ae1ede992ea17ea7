/*
 * Sends key inputs through an EventDispatcher and checks which commands run and which presses the
 * view receives. The fixture's root view holds the command list that the dispatcher searches, and
 * actions made by bind append their name and the sender's input to a shared log. The tests compare
 * that log, the return value of handleKey and the key codes the view notes as held. They cover
 * modifier matching, search order along the responder chain, repeats and releases.
 */
#include "platform/ui/views/key_command.h"

#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/responder_view.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// A root that lists commands and notes held keys, as a screen's root does.
class CommandView : public ResponderView {
public:
    using ResponderView::ResponderView;
    bool canBecomeFirstResponder() const override { return true; }
    std::vector<std::shared_ptr<KeyCommand>> keyCommands() const override { return commands; }
    void pressesBegan(const std::vector<Press>& presses, const Event&) override {
        // Nothing filters duplicates here, so a repeat delivered as a new press would lengthen the
        // list; the repeat test relies on that.
        for (const auto& press : presses) held.push_back(press.key->keyCode);
    }
    void pressesEnded(const std::vector<Press>& presses, const Event&) override {
        for (const auto& press : presses) std::erase(held, press.key->keyCode);
    }
    std::vector<std::shared_ptr<KeyCommand>> commands;
    std::vector<int> held;
};

class KeyCommandTest : public ::testing::Test {
protected:
    void bind(const QString& input, unsigned flags, const QString& name) {
        root->commands.push_back(std::make_shared<KeyCommand>(input, flags, [this, name](const KeyCommand& sender) {
            performed << name + ":" + sender.input();
        }));
    }

    std::shared_ptr<CommandView> root = ui::make<CommandView>(Rect(0, 0, 100, 100));
    std::shared_ptr<EventDispatcher> dispatcher = EventDispatcher::create(root);
    QStringList performed;
};

TEST_F(KeyCommandTest, MatchesInputAndTheExactModifierSet) {
    bind(" ", KeyModifierNone, "next");
    bind(" ", KeyModifierControl, "video");
    bind("r", KeyModifierShift, "red");
    bind("A", KeyModifierShift, "tag");
    bind(keyInputReturn, KeyModifierNone, "enter");
    bind(keyInputRightArrow, KeyModifierNone, "right");
    bind(keyInputEscape, KeyModifierNone, "escape");
    struct Case {
        KeyInput key;
        QString expected;
    };
    // Shift+R types "R" yet runs the command bound to "r", while a plain "r" runs nothing because
    // its Shift bit is missing. Keypad Enter matches the Return command since the keypad bit is
    // masked out before comparing. Control+Shift+Space fits neither space command, as one lacks
    // both bits and the other lacks Shift.
    const Case cases[] = {
        {{Qt::Key_Space, Qt::NoModifier, " "}, "next: "},
        {{Qt::Key_Space, Qt::ControlModifier, " "}, "video: "},
        {{Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier, " "}, ""},
        {{Qt::Key_R, Qt::ShiftModifier, "R"}, "red:r"},
        {{Qt::Key_R, Qt::NoModifier, "r"}, ""},
        {{Qt::Key_A, Qt::ShiftModifier, "A"}, "tag:A"},
        {{Qt::Key_A, Qt::NoModifier, "a"}, ""},
        {{Qt::Key_Return, Qt::NoModifier, "\r"}, "enter:\r"},
        {{Qt::Key_Enter, Qt::KeypadModifier, "\r"}, "enter:\r"},
        {{Qt::Key_Right, Qt::NoModifier, {}}, "right:UIKeyInputRightArrow"},
        {{Qt::Key_Escape, Qt::NoModifier, {}}, "escape:UIKeyInputEscape"},
    };
    for (const auto& c : cases) {
        performed.clear();
        bool handled = dispatcher->handleKey(c.key);
        EXPECT_EQ(performed.join(","), c.expected) << c.key.key;
        // The root's pressesBegan takes unmatched presses too, yet handleKey must report true only
        // when a command ran.
        EXPECT_EQ(handled, !c.expected.isEmpty());
    }
}

TEST_F(KeyCommandTest, FirstResponderChainIsAskedFirstAndTheFirstMatchWins) {
    auto field = ui::make<CommandView>(Rect(0, 0, 10, 10));
    root->addSubview(field);
    field->commands.push_back(std::make_shared<KeyCommand>("t", KeyModifierNone, [this](const KeyCommand&) { performed << "field"; }));
    bind("t", KeyModifierNone, "root");
    bind("t", KeyModifierNone, "second");
    ASSERT_TRUE(field->becomeFirstResponder());
    dispatcher->handleKey({Qt::Key_T, Qt::NoModifier, "t"});
    ASSERT_TRUE(field->resignFirstResponder());
    // With no first responder left, the root's own list is searched, and its first "t" command
    // wins over the second.
    dispatcher->handleKey({Qt::Key_T, Qt::NoModifier, "t"});
    EXPECT_EQ(performed, (QStringList{"field", "root:t"}));
}

TEST_F(KeyCommandTest, PressesCarryHidUsagesAndRepeatsOnlyRepeatTheCommand) {
    bind("c", KeyModifierShift, "chord");
    dispatcher->handleKey({Qt::Key_Shift, Qt::ShiftModifier, {}});
    dispatcher->handleKey({Qt::Key_C, Qt::ShiftModifier, "C"});
    dispatcher->handleKey({Qt::Key_H, Qt::ShiftModifier, "H"});
    EXPECT_EQ(root->held, (std::vector<int>{KeyboardHIDUsageLeftShift, KeyboardHIDUsageC, KeyboardHIDUsageH}));
    // Pressed and autoRepeat are both true here: the command runs again, but the view gets no
    // second press, so held stays at three.
    dispatcher->handleKey({Qt::Key_C, Qt::ShiftModifier, "C", true, true});
    EXPECT_EQ(root->held.size(), 3u);
    EXPECT_EQ(performed, (QStringList{"chord:c", "chord:c"}));
    dispatcher->handleKey({Qt::Key_C, Qt::ShiftModifier, "C", false});
    EXPECT_EQ(root->held, (std::vector<int>{KeyboardHIDUsageLeftShift, KeyboardHIDUsageH}));
}

}  // namespace
}  // namespace ui
