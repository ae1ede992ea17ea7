#pragma once

#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// Activates receiver.edge = subview.edge (multiplier 1, constant 0) and hands it back.
ui::LayoutConstraintPtr kvt_pinSubview(const std::shared_ptr<ui::View>& receiver, const std::shared_ptr<ui::View>& subview,
                                       ui::LayoutAttribute edge);
// Bottom, top, leading and trailing, in that order.
void kvt_pinAllEdgesOfSubview(const std::shared_ptr<ui::View>& receiver, const std::shared_ptr<ui::View>& subview);

// Shortcuts on a view's frame (the centre ones on its centre); a setter changes only its component.
namespace kvt_frame {
ui::Point origin(const ui::View& view);
void setOrigin(ui::View& view, ui::Point origin);
double left(const ui::View& view);
void setLeft(ui::View& view, double left);
double top(const ui::View& view);
void setTop(ui::View& view, double top);
// Setting the right or bottom edge moves the view, keeping its size.
double right(const ui::View& view);
void setRight(ui::View& view, double right);
double bottom(const ui::View& view);
void setBottom(ui::View& view, double bottom);
double centerX(const ui::View& view);
void setCenterX(ui::View& view, double centerX);
double centerY(const ui::View& view);
void setCenterY(ui::View& view, double centerY);
ui::Size size(const ui::View& view);
void setSize(ui::View& view, ui::Size size);
double width(const ui::View& view);
void setWidth(ui::View& view, double width);
double height(const ui::View& view);
void setHeight(ui::View& view, double height);
}  // namespace kvt_frame

}  // namespace velkaro
