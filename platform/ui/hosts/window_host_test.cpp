/*
 * Drives a WindowHost through its real window with made-up Qt events. sendEvent delivers at once,
 * so what the handlers recorded can be checked on the next line, and the window need not be shown.
 * A virtual clock decides how far apart presses are.
 */
#include "platform/ui/hosts/window_host.h"

#include "platform/foundation/clock.h"
#include "platform/ui/views/view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace ui {
namespace {

void sendMouse(QWindow* window, QEvent::Type type, QPointF at) {
    // The buttons still held after the event: none on release. A move without the left button
    // would be dropped by the host.
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

TEST(WindowHostTest, MouseIsOneFingerAndKeysArriveAsPresses) {
    foundation::ScopedVirtualClock clock;
    auto root = ui::make<View>();
    WindowHost host(root, {100, 200});
    EXPECT_EQ(root->frame(), Rect(0, 0, 100, 200));
    std::vector<TouchInput> touches;
    host.setTouchHandler([&](const TouchInput& touch) { touches.push_back(touch); });
    QWindow* window = host.window();
    sendMouse(window, QEvent::MouseButtonPress, {20, 30});
    sendMouse(window, QEvent::MouseMove, {25, 35});
    sendMouse(window, QEvent::MouseButtonRelease, {25, 35});
    // 0.1 seconds is within the 0.35 allowed, and (24, 34) lies about 5.7 points from the first
    // press at (20, 30), within 10. The move and release between them do not count.
    clock.advance(0.1);
    sendMouse(window, QEvent::MouseButtonPress, {24, 34});
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].location, (Point{20, 30}));
    EXPECT_EQ(touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[2].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[0].tapCount, 1);
    EXPECT_EQ(touches[3].tapCount, 2);  // a quick second press nearby
    EXPECT_EQ(touches[3].identifier, touches[0].identifier);

    std::vector<KeyInput> keys;
    host.setKeyHandler([&](const KeyInput& key) {
        keys.push_back(key);
        return true;
    });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ShiftModifier, "\r");
    QCoreApplication::sendEvent(window, &press);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].key, Qt::Key_Return);
    EXPECT_EQ(keys[0].modifiers, Qt::ShiftModifier);
    EXPECT_EQ(keys[0].text, "\r");
    EXPECT_TRUE(keys[0].pressed);
}

// A root that turns takes its window to its new shape at the scale the window had, and a touch lands
// where it does on the turned root.
TEST(WindowHostTest, ARootThatTurnsTakesItsWindowToItsNewShape) {
    foundation::ScopedVirtualClock clock;
    auto root = ui::make<View>();
    WindowHost host(root, {100, 200});
    QWindow* window = host.window();
    // Half the size in both directions, so the scale becomes 0.5.
    window->resize(50, 100);
    View::performWithoutAnimation([&] { root->setFrame({0, 0, 200, 100}); });
    // Without a running display link, this call is what makes the window follow: 200 x 100 points
    // at 0.5 give 100 x 50.
    host.requestUpdate();
    EXPECT_EQ(window->size(), QSize(100, 50));
    std::vector<TouchInput> touches;
    host.setTouchHandler([&](const TouchInput& touch) { touches.push_back(touch); });
    // Window positions are divided by the scale: (90, 40) / 0.5 is (180, 80).
    sendMouse(window, QEvent::MouseButtonPress, {90, 40});
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].location, (Point{180, 80}));
}

}  // namespace
}  // namespace ui
