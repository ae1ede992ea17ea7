#pragma once

#include "platform/ui/views/view.h"

namespace ui {

// The root of a shown view tree. Its safe area comes from the device unless set.
class Window : public View {
public:
    Window();
    explicit Window(const Rect& frame);

    bool isWindow() const override { return true; }
    EdgeInsets safeAreaInsets() const override;
    void setSafeAreaInsets(std::optional<EdgeInsets> insets) { safeAreaInsets_ = insets; }

    void makeKeyAndVisible();
    bool isKeyWindow() const;
    static std::shared_ptr<Window> keyWindow();

private:
    std::optional<EdgeInsets> safeAreaInsets_;
};

}  // namespace ui
