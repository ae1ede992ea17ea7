#pragma once

#include "platform/ui/geometry.h"

#include <QString>
#include <Qt>

#include <functional>
#include <memory>

class QWindow;

namespace ui {

class View;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger as the host saw it; the gesture side turns these into touches and events.
struct TouchInput {
    int identifier = 0;
    TouchPhase phase = TouchPhase::Began;
    Point location;  // in the root view's bounds space
    double timestamp = 0;  // clock time
    int tapCount = 1;
};

struct KeyInput {
    int key = 0;  // Qt::Key
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool pressed = true;  // false on release
    bool autoRepeat = false;
    // The keyboard's own code for the physical key (an XKB keycode: the evdev code + 8); 0 = unknown.
    // It tells apart keys that share a Qt key, such as the left and right Shift.
    quint32 nativeScanCode = 0;
};

// Shows a root view in a desktop window, painted at the window's pixel ratio and scaled to fit;
// the mouse acts as one finger, keys arrive as presses. The frame is kept, and the window is
// updated only where it changed.
class WindowHost {
public:
    // size in points; empty = the current device's screen.
    explicit WindowHost(std::shared_ptr<View> root, Size size = {});
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    const std::shared_ptr<View>& root() const;
    QWindow* window() const;
    void show();
    // Brings the frame up to date now and shows only what changed; the host also does so at 60
    // frames per second while shown.
    void requestUpdate();

    void setTouchHandler(std::function<void(const TouchInput&)> handler);
    // The handler returns true when it used the press; others go on to the window system.
    void setKeyHandler(std::function<bool(const KeyInput&)> handler);

private:
    class HostWindow;
    std::unique_ptr<HostWindow> window_;
};

}  // namespace ui
