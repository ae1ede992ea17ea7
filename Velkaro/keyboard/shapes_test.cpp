/*
 * Checks that the key shapes paint centred in their bounds and at the expected size. Each case
 * makes its shape through a factory, paints it into a transparent image as large as the bounds,
 * and measures the box around the pixels that are not fully transparent. Centre and size are
 * compared with tolerances, because the box is counted in whole pixels.
 */
#include "Velkaro/keyboard/shapes.h"

#include "platform/ui/layers/make.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace velkaro {
namespace {

// The box of the pixels a shape paints when drawn straight into an image of its bounds' size.
QRectF paintedBox(const Shape& shape) {
    const ui::Size size = shape.bounds().size;
    QImage image(int(size.width), int(size.height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read below.
        QPainter painter(&image);
        shape.drawShape(painter, ui::Color::black());
    }
    // An inside-out box: the first painted pixel sets all four sides, and right stays -1 if
    // nothing was painted.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    // The far sides lie one past the last pixel, so a single pixel at (3, 5) gives a box of 1 by
    // 1.
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

// Each design is drawn centred in the bounds at half size, or smaller where the bounds are too small.
TEST(Shapes, DesignsSitCentredAtHalfSizeOrLess) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Shape>(const ui::Rect&)> make;
        ui::Size bounds;
        QSizeF drawn;
    };
    const auto shift = [](bool withLock) {
        return [withLock](const ui::Rect& frame) -> std::shared_ptr<Shape> {
            auto shape = ui::make<ShiftShape>(frame);
            shape->setHighlighted(true);
            shape->setWithLock(withLock);
            return shape;
        };
    };
    const auto backspace = [](const ui::Rect& frame) -> std::shared_ptr<Shape> { return ui::make<BackspaceShape>(frame); };
    const auto globe = [](const ui::Rect& frame) -> std::shared_ptr<Shape> { return ui::make<GlobeShape>(frame); };
    // The small key shows the shrinking: 22 by 16 at half size means a design of 44 by 32, and 11
    // / 44 = 0.25 leaves 11 by 8.
    const Case cases[] = {
        {"backspace", backspace, {200, 200}, {22, 16}},
        {"backspace in a small key", backspace, {11, 40}, {11, 8}},        // scale 0.25
        {"shift", shift(false), {200, 100}, {19, 16}},
        {"shift with lock", shift(true), {100, 200}, {19, 19}},
        {"globe", globe, {120, 120}, {20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shape = c.make(ui::Rect{0, 0, c.bounds.width, c.bounds.height});
        const QRectF box = paintedBox(*shape);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_NEAR(box.center().x(), c.bounds.width / 2, 1.5);
        EXPECT_NEAR(box.center().y(), c.bounds.height / 2, 1.5);
        EXPECT_NEAR(box.width(), c.drawn.width(), 2);
        EXPECT_NEAR(box.height(), c.drawn.height(), 2);
    }
}

}  // namespace
}  // namespace velkaro
