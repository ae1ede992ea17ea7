#pragma once

#include "platform/ui/layers/layer.h"

namespace ui {

enum class GradientType { Axial, Radial, Conic };

// Fills its bounds with a gradient; "colors", "locations", "startPoint" and "endPoint" animate.
// Points are in unit coordinates of the bounds.
class GradientLayer : public Layer {
public:

    const std::vector<Color>& colors() const { return colors_; }
    void setColors(std::vector<Color> colors) { setValue(QStringLiteral("colors"), std::move(colors)); }
    // Empty = evenly spread. Locations outside 0...1 are kept: the gradient's ends move out to fit them.
    const std::vector<double>& locations() const { return locations_; }
    void setLocations(std::vector<double> locations) { setValue(QStringLiteral("locations"), std::move(locations)); }
    Point startPoint() const { return startPoint_; }
    void setStartPoint(Point point) { setValue(QStringLiteral("startPoint"), point); }
    Point endPoint() const { return endPoint_; }
    void setEndPoint(Point point) { setValue(QStringLiteral("endPoint"), point); }
    GradientType type() const { return type_; }
    void setType(GradientType type) { assign(u"type", type_, type); }

    void drawInContext(QPainter& painter) const override;
    const LayerPropertyTable* ownProperties() const override;

protected:
    std::shared_ptr<Layer> makeCopy() const override;

private:
    std::vector<Color> colors_;
    std::vector<double> locations_;
    Point startPoint_{0.5, 0};
    Point endPoint_{0.5, 1};
    GradientType type_ = GradientType::Axial;
};

}  // namespace ui
