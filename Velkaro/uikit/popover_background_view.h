#pragma once

#include "platform/ui/views/view.h"

#include <QPainterPath>

namespace velkaro {

// The edge the arrow sits on: Up puts the popover below its source, Down above it, Left to its
// right and Right to its left.
enum class PopoverArrowDirection { Up = 0, Left = 1, Right = 2, Down = 3 };

// The rounded panel and its arrow behind a popover's content, in the shared configuration's colour.
class PopoverBackgroundView : public ui::View {
public:
    explicit PopoverBackgroundView(const ui::Rect& frame = {});

    // The arrow tip in the view's own coordinates.
    ui::Point arrawPoint() const { return arrawPoint_; }
    void setArrawPoint(ui::Point point);
    PopoverArrowDirection arrowDirection() const { return arrowDirection_; }
    void setArrowDirection(PopoverArrowDirection direction);

    // The arrow triangle and the panel for a rectangle of the given size.
    QPainterPath arrowPath(ui::Size size) const;
    ui::Rect panelRect(ui::Size size) const;

    void draw(QPainter& painter, const ui::Rect& rect) override;

private:
    ui::Point arrawPoint_;
    PopoverArrowDirection arrowDirection_ = PopoverArrowDirection::Up;
};

}  // namespace velkaro
