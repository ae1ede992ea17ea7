/*
 * Sends Qt mouse and key events to a real host window and checks what arrives at the far end: the
 * control's actions, the dispatcher's list of active touches and the handler of a key command. The
 * press lands at (20, 20), inside the control that starts at (10, 10), so hit testing has to find
 * it below the root. A key event carries no position, so the control is made first responder
 * before Escape is sent.
 */
#include "platform/ui/event_dispatcher.h"

#include "platform/foundation/clock.h"
#include "platform/ui/control.h"
#include "platform/ui/key_command.h"
#include "platform/ui/window_host.h"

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
};

TEST(EventDispatcherTest, HostMouseActsAsOneFingerAndKeysReachKeyCommands) {
    foundation::ScopedVirtualClock clock;
    auto root = std::make_shared<View>(Rect(0, 0, 100, 100));
    auto control = std::make_shared<KeyedControl>(Rect(10, 10, 50, 50));
    root->addSubview(control);
    std::vector<unsigned> events;
    control->addAction([&](Control&) { events.push_back(ControlEventTouchDown); }, ControlEventTouchDown);
    control->addAction([&](Control&) { events.push_back(ControlEventTouchUpInside); }, ControlEventTouchUpInside);
    int escapes = 0;
    control->commands.push_back(std::make_shared<KeyCommand>(keyInputEscape, KeyModifierNone, [&](const KeyCommand&) { ++escapes; }));
    ASSERT_TRUE(control->becomeFirstResponder());

    WindowHost host(root, {100, 100});
    auto dispatcher = EventDispatcher::create(root);
    dispatcher->attachTo(host);
    QPointF inside(20, 20);
    QMouseEvent press(QEvent::MouseButtonPress, inside, inside, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Qt's second button argument is the state after the event, so the press lists the left button
    // as held and the release lists none.
    QMouseEvent release(QEvent::MouseButtonRelease, inside, inside, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host.window(), &press);
    EXPECT_EQ(dispatcher->activeTouches().size(), 1u);
    QCoreApplication::sendEvent(host.window(), &release);
    EXPECT_TRUE(dispatcher->activeTouches().empty());
    // Comparing whole vectors checks order and count as well, so an action that fired twice would
    // fail here.
    EXPECT_EQ(events, (std::vector<unsigned>{ControlEventTouchDown, ControlEventTouchUpInside}));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(host.window(), &escape);
    EXPECT_EQ(escapes, 1);
}

}  // namespace
}  // namespace ui
