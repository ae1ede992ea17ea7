/*
 * Gives a window its default frame and safe area, and tracks the key window in one process-wide
 * slot.
 */
#include "platform/ui/views/window.h"

#include "platform/ui/values/device.h"

namespace ui {

namespace {

// Weak, so being key does not keep a window alive; once it is destroyed, the slot locks to null.
std::weak_ptr<Window>& keyWindowSlot() {
    static std::weak_ptr<Window> slot;
    return slot;
}

}  // namespace

Window::Window() : View(Rect(Point{}, Device::current().screenSize())) {}
Window::Window(const Rect& frame) : View(frame) {}

EdgeInsets Window::safeAreaInsets() const {
    // Insets that were set win even when they are zero; the additional ones are added either way.
    EdgeInsets insets = safeAreaInsets_.value_or(Device::current().safeAreaInsets());
    EdgeInsets extra = additionalSafeAreaInsets();
    return {insets.top + extra.top, insets.left + extra.left, insets.bottom + extra.bottom, insets.right + extra.right};
}

void Window::makeKeyAndVisible() {
    // The window must already be owned by a shared pointer, or shared_from_this throws.
    keyWindowSlot() = std::static_pointer_cast<Window>(shared_from_this());
    setHidden(false);
}

bool Window::isKeyWindow() const { return keyWindowSlot().lock().get() == this; }

std::shared_ptr<Window> Window::keyWindow() { return keyWindowSlot().lock(); }

}  // namespace ui
