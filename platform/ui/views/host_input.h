#pragma once

#include "platform/ui/values/geometry.h"

#include <QString>
#include <Qt>

#include <functional>

namespace ui {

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
    Qt::KeyboardModifiers modifiers{};
    QString text{};
    bool pressed = true;  // false on release
    bool autoRepeat = false;
    // The keyboard's own code for the physical key (an XKB keycode: the evdev code + 8); 0 = unknown.
    // It tells apart keys that share a Qt key, such as the left and right Shift.
    quint32 nativeScanCode = 0;
};

// Where raw fingers and key presses come from: a window, or a host that takes them from elsewhere.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void setTouchHandler(std::function<void(const TouchInput&)> handler) = 0;
    // The handler returns true when it used the press; others go on to the window system.
    virtual void setKeyHandler(std::function<bool(const KeyInput&)> handler) = 0;
};

}  // namespace ui
