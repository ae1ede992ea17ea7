#include "platform/ui/rendering/render_paint.h"

#include "platform/ui/layers/layer.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <random>

namespace ui {
namespace {

// The shape filled whole at its place within the pixel, as a cover's levels must read.
QImage wholeFill(const Layer& presentation, const QTransform& device, QPoint* at) {
    const QPoint whole(int(std::floor(device.dx())), int(std::floor(device.dy())));
    const QTransform within(device.m11(), 0, 0, device.m22(), device.dx() - whole.x(), device.dy() - whole.y());
    const QRect area = alignedBounds(within, presentation.bounds().standardized().toQt());
    QImage shape(area.size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(within * QTransform::fromTranslate(-area.x(), -area.y()));
        fillShape(painter, presentation, Qt::black);
    }
    *at = whole + area.topLeft();
    return shape.convertToFormat(QImage::Format_Alpha8);
}

// Covers are filled only near their corners and copied along their sides: across sizes, radii up to a
// capsule's, both curves, every set of rounded corners, flipped and fractional scales and places between
// pixels, each must read as the shape filled whole.
TEST(ShapeCoverTest, ACoverReadsAsTheWholeShapeFilledToTheLevel) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    int compared = 0;
    for (int i = 0; i < 240; ++i) {
        auto layer = make<Layer>();
        const double width = 10 + unit(random) * 300, height = 4 + unit(random) * 500;
        layer->setBounds(Rect(0, 0, width, height));
        layer->setCornerRadius(unit(random) < 0.1 ? 300 : unit(random) * 40);
        layer->setCornerCurve(unit(random) < 0.5 ? CornerCurve::Continuous : CornerCurve::Circular);
        layer->setMaskedCorners(1 + int(unit(random) * 15));
        const double scale = i % 3 == 0 ? 3 : i % 3 == 1 ? 2 : 1 + unit(random) * 2;
        const QTransform device(scale, 0, 0, i % 17 == 0 ? -scale : scale, unit(random) * 2000 - 500, unit(random) * 3000 - 500);
        QPoint at;
        const QImage expected = wholeFill(*layer, device, &at);
        const auto cover = shapeCover(*layer, device);
        ASSERT_TRUE(cover) << "shape " << i << " has no cover";
        ++compared;
        EXPECT_EQ(cover->at, at) << "shape " << i;
        EXPECT_TRUE(*cover->levels == expected) << "shape " << i << ": " << width << " x " << height << " radius "
                                                << layer->cornerRadius() << " scale " << scale;
    }
    EXPECT_EQ(compared, 240);
}

}  // namespace
}  // namespace ui
