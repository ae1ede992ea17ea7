#pragma once

#include "platform/ui/views/view.h"

namespace velkaro {

// A ring filled clockwise from the top by a share, stroked around the middle of its bounds.
class SmartHomeRingView : public ui::View {
public:
    using ui::View::View;

    double value() const { return value_; }
    // 0 to 1; the ring redraws.
    void setValue(double value);
    void setColor(const ui::Color& color);

    void draw(QPainter& painter, const ui::Rect& rect) override;

private:
    double value_ = 0.25;
    ui::Color color_ = ui::Color::whiteColor();
};

}  // namespace velkaro
