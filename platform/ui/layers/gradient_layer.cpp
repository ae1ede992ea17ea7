#include "platform/ui/layers/gradient_layer.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

std::shared_ptr<Layer> GradientLayer::makeCopy() const {
    auto copy = ui::make<GradientLayer>();
    copyValuesTo(*copy);
    copy->colors_ = colors_, copy->locations_ = locations_;
    copy->startPoint_ = startPoint_, copy->endPoint_ = endPoint_, copy->type_ = type_;
    return copy;
}

const LayerPropertyTable* GradientLayer::ownProperties() const {
    using L = GradientLayer;
    static const LayerPropertyTable table({
        memberProperty<L, std::vector<Color>, &L::colors_>("colors", InvalidatesContents),
        memberProperty<L, std::vector<double>, &L::locations_>("locations", InvalidatesContents),
        memberProperty<L, Point, &L::startPoint_>("startPoint", InvalidatesContents),
        memberProperty<L, Point, &L::endPoint_>("endPoint", InvalidatesContents),
        fixedProperty("type", InvalidatesContents),
    });
    return &table;
}

void GradientLayer::drawInContext(QPainter& painter) const {
    if (colors_.empty()) return;
    Rect b = bounds();
    std::size_t count = colors_.size();
    std::vector<double> stops(count);
    for (std::size_t i = 0; i < count; ++i) {
        bool given = locations_.size() == count;
        stops[i] = given ? locations_[i] : count == 1 ? 0 : double(i) / double(count - 1);
    }
    // QGradient takes stops in 0...1 only: widen the axis so that every location lands inside it.
    double low = std::min(0.0, *std::min_element(stops.begin(), stops.end()));
    double high = std::max(1.0, *std::max_element(stops.begin(), stops.end()));
    Point axis = endPoint_ - startPoint_;
    Point start = startPoint_ + axis * low, end = startPoint_ + axis * high;
    QGradientStops gradientStops;
    for (std::size_t i = 0; i < count; ++i)
        gradientStops.append({(stops[i] - low) / (high - low), colors_[i].toQt()});
    std::stable_sort(gradientStops.begin(), gradientStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto inBounds = [&](Point p) { return QPointF(b.x() + p.x * b.width(), b.y() + p.y * b.height()); };
    painter.save();
    if (type_ == GradientType::Radial) {
        // The end point gives the radii of an ellipse around the start point.
        QPointF centre = inBounds(startPoint_);
        double rx = std::abs(axis.x * high) * b.width(), ry = std::abs(axis.y * high) * b.height();
        double radius = std::max(rx, ry);
        if (radius > 0) {
            double sx = std::max(rx / radius, 1e-6), sy = std::max(ry / radius, 1e-6);
            QRadialGradient gradient(QPointF(0, 0), radius);
            QGradientStops radialStops;
            for (std::size_t i = 0; i < count; ++i)
                radialStops.append({std::clamp(stops[i] / high, 0.0, 1.0), colors_[i].toQt()});
            gradient.setStops(radialStops);
            painter.translate(centre);
            painter.scale(sx, sy);
            painter.fillRect(QRectF((b.x() - centre.x()) / sx, (b.y() - centre.y()) / sy, b.width() / sx, b.height() / sy),
                             gradient);
        }
    } else if (type_ == GradientType::Conic) {
        QPointF centre = inBounds(startPoint_), toward = inBounds(endPoint_);
        double angle = std::atan2(-(toward.y() - centre.y()), toward.x() - centre.x()) * 180 / std::numbers::pi;
        QConicalGradient gradient(centre, angle);
        gradient.setStops(gradientStops);
        painter.fillRect(b.toQt(), gradient);
    } else {
        QLinearGradient gradient(inBounds(start), inBounds(end));
        gradient.setStops(gradientStops);
        painter.fillRect(b.toQt(), gradient);
    }
    painter.restore();
}

}  // namespace ui
