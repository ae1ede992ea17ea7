/*
 * Feeds synthetic Qt mouse and key events to a real WindowHost window and checks what an
 * EventDispatcher makes of them at a control with actions and key commands. The mouse travels from
 * the window through the host and dispatcher to the control's actions, while keys go to the first
 * responder, so the control has to take that role first. A second, table-driven test calls
 * hidUsageForKeyInput directly, without a window.
 */
#include "platform/ui/views/event_dispatcher.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/views/key_command.h"
#include "platform/ui/hosts/window_host.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace ui {
namespace {

// A control that also answers keys, to see both paths through a real host window.
class KeyedControl : public Control {
public:
    using Control::Control;
    bool canBecomeFirstResponder() const override { return true; }
    std::vector<std::shared_ptr<KeyCommand>> keyCommands() const override { return commands; }
    std::vector<std::shared_ptr<KeyCommand>> commands;
    // Usages in the order the presses arrive; a press without a key is kept as -1 so that it still
    // shows up in the comparison.
    std::vector<int> pressedUsages;
    void pressesBegan(const std::vector<Press>& presses, const Event& event) override {
        for (const Press& press : presses) pressedUsages.push_back(press.key ? press.key->keyCode : -1);
        Control::pressesBegan(presses, event);
    }
};

TEST(EventDispatcherTest, HostMouseActsAsOneFingerAndKeysReachKeyCommands) {
    foundation::ScopedVirtualClock clock;
    auto root = ui::make<View>(Rect(0, 0, 100, 100));
    auto control = ui::make<KeyedControl>(Rect(10, 10, 50, 50));
    root->addSubview(control);
    std::vector<unsigned> events;
    control->addAction([&](Control&) { events.push_back(ControlEventTouchDown); }, ControlEventTouchDown);
    control->addAction([&](Control&) { events.push_back(ControlEventTouchUpInside); }, ControlEventTouchUpInside);
    int escapes = 0;
    control->commands.push_back(std::make_shared<KeyCommand>(keyInputEscape, KeyModifierNone, [&](const KeyCommand&) { ++escapes; }));
    // Keys start at the first responder, so without this the Escape and Shift below would not
    // reach the control.
    ASSERT_TRUE(control->becomeFirstResponder());

    WindowHost host(root, {100, 100});
    // Held in a local because the host's input is routed here just for the dispatcher's lifetime.
    auto dispatcher = EventDispatcher::create(root);
    dispatcher->attachTo(host);
    // In root coordinates; the control covers 10 to 60 on both axes, so press and release both
    // land inside it.
    QPointF inside(20, 20);
    QMouseEvent press(QEvent::MouseButtonPress, inside, inside, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, inside, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host.window(), &press);
    // Checked between press and release, since the touch leaves the active list when the button
    // goes up.
    EXPECT_EQ(dispatcher->activeTouches().size(), 1u);
    QCoreApplication::sendEvent(host.window(), &release);
    EXPECT_TRUE(dispatcher->activeTouches().empty());
    EXPECT_EQ(events, (std::vector<unsigned>{ControlEventTouchDown, ControlEventTouchUpInside}));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(host.window(), &escape);
    EXPECT_EQ(escapes, 1);

    // The host passes the scan code on, so the right Shift is told from the left.
    QKeyEvent rightShift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 62, 0, 0);
    QCoreApplication::sendEvent(host.window(), &rightShift);
    // Escape is in the list although a key command took it, so the command does not keep the press
    // from pressesBegan.
    EXPECT_EQ(control->pressedUsages, (std::vector<int>{KeyboardHIDUsageEscape, KeyboardHIDUsageRightShift}));
}

TEST(EventDispatcherTest, ScanCodesPickThePhysicalKeysUsage) {
    struct Case {
        int key;
        quint32 scanCode;
        int usage;
    };
    // Rows that share a Qt key differ by scan code: Key_Shift gives the left usage with 50 and the
    // right one with 62.
    const Case cases[] = {
        {Qt::Key_Shift, 50, KeyboardHIDUsageLeftShift},
        {Qt::Key_Shift, 62, KeyboardHIDUsageRightShift},
        {Qt::Key_Control, 37, KeyboardHIDUsageLeftControl},
        {Qt::Key_Control, 105, KeyboardHIDUsageRightControl},
        {Qt::Key_Alt, 108, KeyboardHIDUsageRightAlt},
        {Qt::Key_Meta, 134, KeyboardHIDUsageRightGUI},
        {Qt::Key_C, 54, KeyboardHIDUsageC},
        {Qt::Key_Enter, 104, 88},  // the keypad's Enter is a key of its own
        {Qt::Key_Shift, 0, KeyboardHIDUsageLeftShift},    // no scan code: by the Qt key
        {Qt::Key_H, 0, KeyboardHIDUsageH},
        {Qt::Key_Shift, 5000, KeyboardHIDUsageLeftShift},  // a code outside the table: by the Qt key
        {Qt::Key_Shift, 3, KeyboardHIDUsageLeftShift},     // below the keycode offset
    };
    for (const Case& c : cases) {
        KeyInput input;
        input.key = c.key;
        input.nativeScanCode = c.scanCode;
        EXPECT_EQ(hidUsageForKeyInput(input), c.usage) << c.key << " " << c.scanCode;
    }
}

}  // namespace
}  // namespace ui
