/*
 * Helpers that tie a subview's edges to its receiver with layout constraints, and shortcuts that
 * read or write one part of a view's geometry. The frame setters go through changeFrame, while the
 * centre ones use the view's center and setCenter. Nothing is stored here: each call reads the
 * view's present state.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_categories.h"

namespace velkaro {

ui::LayoutConstraintPtr kvt_pinSubview(const std::shared_ptr<ui::View>& receiver, const std::shared_ptr<ui::View>& subview,
                                       ui::LayoutAttribute edge) {
    auto constraint = ui::LayoutConstraint::make(receiver, edge, ui::LayoutRelation::Equal, subview, edge, 1, 0);
    constraint->setActive(true);
    return constraint;
}

// The constraints are active when this returns, but they are not handed back; a caller that must
// change one later should use kvt_pinSubview for that edge.
void kvt_pinAllEdgesOfSubview(const std::shared_ptr<ui::View>& receiver, const std::shared_ptr<ui::View>& subview) {
    for (const auto edge : {ui::LayoutAttribute::Bottom, ui::LayoutAttribute::Top, ui::LayoutAttribute::Leading, ui::LayoutAttribute::Trailing})
        kvt_pinSubview(receiver, subview, edge);
}

namespace kvt_frame {

namespace {
// Works on a copy of the frame and writes it back with a single setFrame, so the parts that change
// leaves alone return with the values they had.
void changeFrame(ui::View& view, const auto& change) {
    ui::Rect frame = view.frame();
    change(frame);
    view.setFrame(frame);
}
}  // namespace

ui::Point origin(const ui::View& view) { return view.frame().origin; }
void setOrigin(ui::View& view, ui::Point origin) { changeFrame(view, [&](ui::Rect& f) { f.origin = origin; }); }
double left(const ui::View& view) { return view.frame().origin.x; }
void setLeft(ui::View& view, double left) { changeFrame(view, [&](ui::Rect& f) { f.origin.x = left; }); }
double top(const ui::View& view) { return view.frame().origin.y; }
void setTop(ui::View& view, double top) { changeFrame(view, [&](ui::Rect& f) { f.origin.y = top; }); }
double right(const ui::View& view) { return view.frame().origin.x + view.frame().size.width; }
// Solves for the origin from the present width: a view 30 wide with its right edge set to 100
// lands at x = 70. When both change, set the width first, as setWidth keeps the left edge and so
// moves the right one.
void setRight(ui::View& view, double right) { changeFrame(view, [&](ui::Rect& f) { f.origin.x = right - f.size.width; }); }
double bottom(const ui::View& view) { return view.frame().origin.y + view.frame().size.height; }
void setBottom(ui::View& view, double bottom) { changeFrame(view, [&](ui::Rect& f) { f.origin.y = bottom - f.size.height; }); }
double centerX(const ui::View& view) { return view.center().x; }
// The other coordinate is read back from the view, so only one axis moves.
void setCenterX(ui::View& view, double centerX) { view.setCenter({centerX, view.center().y}); }
double centerY(const ui::View& view) { return view.center().y; }
void setCenterY(ui::View& view, double centerY) { view.setCenter({view.center().x, centerY}); }
ui::Size size(const ui::View& view) { return view.frame().size; }
void setSize(ui::View& view, ui::Size size) { changeFrame(view, [&](ui::Rect& f) { f.size = size; }); }
double width(const ui::View& view) { return view.frame().size.width; }
void setWidth(ui::View& view, double width) { changeFrame(view, [&](ui::Rect& f) { f.size.width = width; }); }
double height(const ui::View& view) { return view.frame().size.height; }
void setHeight(ui::View& view, double height) { changeFrame(view, [&](ui::Rect& f) { f.size.height = height; }); }

}  // namespace kvt_frame

}  // namespace velkaro
