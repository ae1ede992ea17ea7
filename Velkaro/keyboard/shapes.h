#pragma once

#include "platform/ui/views/view.h"

#include <QPainter>

#include <memory>
#include <optional>

namespace velkaro {

class Shape;

// The drawing surface of a shape: an eighth larger on every side, so a symbol may overflow.
class OverflowCanvas : public ui::View {
public:
    explicit OverflowCanvas(std::weak_ptr<Shape> shape) : shape_(std::move(shape)) {}
    void draw(QPainter& painter, const ui::Rect& rect) override;

private:
    std::weak_ptr<Shape> shape_;
};

// A key symbol drawn from paths in the key's text colour.
class Shape : public ui::View {
public:
    Shape() = default;
    explicit Shape(const ui::Rect& frame) : ui::View(frame) {}

    const std::optional<ui::Color>& color() const { return color_; }
    // A colour redraws the symbol; none keeps what is drawn.
    void setColor(std::optional<ui::Color> color);
    const std::shared_ptr<OverflowCanvas>& overflowCanvas() const { return overflowCanvas_; }
    void layoutSubviews() override;

    virtual void drawShape(QPainter& painter, const ui::Color& color) const {}

protected:
    void setUp() override;
    // Sets the painter to draw a design of the given size centred in these bounds, scaled to fit but at
    // most half size; answers that scale.
    double centreDesign(QPainter& painter, double designWidth, double designHeight) const;

private:
    std::optional<ui::Color> color_;
    std::shared_ptr<OverflowCanvas> overflowCanvas_;
    std::optional<ui::Rect> oldBounds_;
};

class BackspaceShape : public Shape {
public:
    using Shape::Shape;
    void drawShape(QPainter& painter, const ui::Color& color) const override;
};

class ShiftShape : public Shape {
public:
    using Shape::Shape;
    bool isHighlighted() const { return isHighlighted_; }
    void setHighlighted(bool highlighted);
    bool enableIcon() const { return enableIcon_; }
    void setEnableIcon(bool enable);
    bool withLock() const { return withLock_; }
    void setWithLock(bool lock);
    void drawShape(QPainter& painter, const ui::Color& color) const override;

private:
    bool isHighlighted_ = false;
    bool enableIcon_ = true;
    bool withLock_ = false;
};

class GlobeShape : public Shape {
public:
    using Shape::Shape;
    void drawShape(QPainter& painter, const ui::Color& color) const override;
};

// The designs of the three symbols in their own units, for the drawn glyph images too.
QPainterPath backspaceOutlineDesign();
QPainterPath shiftArrowDesign();

}  // namespace velkaro
