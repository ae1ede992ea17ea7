#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"

#include <QImage>

class QPainter;

namespace ui {

class Layer;

// Paints the presentation of a layer tree with QPainter at a pixel scale. Nothing here needs a window.
class Renderer {
public:
    // scale: pixels per point; time: the clock time whose presentation values are painted.
    Renderer(double scale, double time);
    // With the shared clock's present time.
    explicit Renderer(double scale);

    // Paints the tree rooted at layer onto a painter whose transform maps the root's superlayer
    // space (points) to the device; the device must be a QImage.
    void paint(QPainter& painter, const Layer& layer) const;

    // An image of size × scale pixels (device pixel ratio = scale) of the root's superlayer space.
    QImage render(const Layer& root, Size size, const Color& background = Color::clear()) const;

    // The layer's look in its own bounds (its position, transform and opacity left out);
    // scale 0 = the current device's scale.
    static QImage snapshot(const Layer& layer, double scale = 0);

private:
    // `space` maps the coordinates being painted in (a superlayer's or the layer's bounds) to the
    // painter's device. Kept as a full 4x4 matrix so that depth survives until the final projection.
    void paintLayer(QPainter& painter, const Layer& model, double time, const Transform3D& space) const;
    void paintComposited(QPainter& painter, const Layer& model, const Layer& presentation, double time,
                         const Transform3D& space) const;
    void paintContent(QPainter& painter, const Layer& model, const Layer& presentation, double time,
                      bool withTransition, const Transform3D& space) const;
    void paintSublayers(QPainter& painter, const Layer& model, const Layer& presentation, double time,
                        const Transform3D& space) const;
    void paintContents(QPainter& painter, const Layer& presentation) const;
    void paintBackdrop(QPainter& painter, const Layer& presentation) const;
    void paintTransition(QPainter& painter, const Layer& model, const Layer& presentation, double time) const;
    void paintShadow(QPainter& painter, const Layer& presentation, const QImage& content, QPoint contentOrigin) const;
    QImage contentImage(const Layer& model, const Layer& presentation, double time) const;

    double scale_;
    double time_;
};

// Blurs an image in place with three box passes approximating a Gaussian of the given sigma (pixels).
void blurImage(QImage& image, double sigma);

}  // namespace ui
