#pragma once

#include "platform/ui/values/geometry.h"
#include "platform/ui/views/host_input.h"

#include <functional>
#include <memory>

class QWindow;

namespace ui {

class View;

// Shows a root view in a desktop window, painted at the window's pixel ratio and scaled to fit;
// the mouse acts as one finger, keys arrive as presses. The frame is kept, and the window is
// updated only where it changed.
class WindowHost : public InputSource {
public:
    // size in points; empty = the current device's screen. A root without a superview that changes
    // size takes the window to its new shape.
    explicit WindowHost(std::shared_ptr<View> root, Size size = {});
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    const std::shared_ptr<View>& root() const;
    QWindow* window() const;
    void show();
    // Brings the frame up to date now and shows only what changed; the host also does so at 60
    // frames per second while shown.
    void requestUpdate();

    void setTouchHandler(std::function<void(const TouchInput&)> handler) override;
    void setKeyHandler(std::function<bool(const KeyInput&)> handler) override;

private:
    class HostWindow;
    std::unique_ptr<HostWindow> window_;
};

}  // namespace ui
