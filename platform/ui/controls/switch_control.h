#pragma once

#include "platform/ui/controls/control.h"

namespace ui {

// An on/off switch of the platform's fixed size; a tap flips it and sends value-changed.
class SwitchControl : public Control {
public:
    static constexpr Size defaultSize{51, 31};

    SwitchControl();
    explicit SwitchControl(const Rect& frame);

    bool isOn() const { return on_; }
    // Setting in code sends no action.
    void setOn(bool on, bool animated = false);
    std::optional<Color> onTintColor() const { return onTint_; }
    void setOnTintColor(std::optional<Color> color) { setNeedsDisplay(); onTint_ = color; }
    std::optional<Color> thumbTintColor() const { return thumbTint_; }
    void setThumbTintColor(std::optional<Color> color) { setNeedsDisplay(); thumbTint_ = color; }

    Size intrinsicContentSize() const override { return defaultSize; }
    Size sizeThatFits(Size) const override { return defaultSize; }
    void draw(QPainter& painter, const Rect& rect) override;
    void endTracking(const Touch* touch, const Event* event) override;

private:
    bool on_ = false;
    std::optional<Color> onTint_;
    std::optional<Color> thumbTint_;
};

}  // namespace ui
