#include "platform/ui/rendering/renderer.h"

#include "platform/foundation/clock.h"
#include "platform/ui/values/device.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/replicator_layer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ui {

namespace {

// Transitions start from the layer's picture as this renderer paints it.
[[maybe_unused]] const bool transitionSnapshotsInstalled =
    (Layer::setTransitionSnapshotter([](const Layer& layer) { return Renderer::snapshot(layer); }), true);

constexpr QPainter::RenderHints renderHints = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

QImage transparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPainter::CompositionMode compositionMode(const QString& filter) {
    static const std::pair<const char*, QPainter::CompositionMode> modes[] = {
        {"multiplyBlendMode", QPainter::CompositionMode_Multiply},
        {"screenBlendMode", QPainter::CompositionMode_Screen},
        {"overlayBlendMode", QPainter::CompositionMode_Overlay},
        {"darkenBlendMode", QPainter::CompositionMode_Darken},
        {"lightenBlendMode", QPainter::CompositionMode_Lighten},
        {"colorDodgeBlendMode", QPainter::CompositionMode_ColorDodge},
        {"colorBurnBlendMode", QPainter::CompositionMode_ColorBurn},
        {"softLightBlendMode", QPainter::CompositionMode_SoftLight},
        {"hardLightBlendMode", QPainter::CompositionMode_HardLight},
        {"differenceBlendMode", QPainter::CompositionMode_Difference},
        {"exclusionBlendMode", QPainter::CompositionMode_Exclusion},
    };
    for (const auto& [name, mode] : modes)
        if (filter == QLatin1String(name)) return mode;
    return QPainter::CompositionMode_SourceOver;
}

// Maps the sublayers' space of a layer into its bounds space.
Transform3D sublayerSpace(const Layer& presentation) {
    if (presentation.sublayerTransform().isIdentity()) return {};
    Rect b = presentation.bounds();
    Point a = presentation.anchorPoint();
    double ox = b.x() + a.x * b.width(), oy = b.y() + a.y * b.height();
    return Transform3D::translation(-ox, -oy)
        .concatenating(presentation.sublayerTransform())
        .concatenating(Transform3D::translation(ox, oy));
}

Transform3D aboutAnchor(const Layer& presentation, const Transform3D& t) {
    Rect b = presentation.bounds();
    Point a = presentation.anchorPoint();
    double ox = b.x() + a.x * b.width(), oy = b.y() + a.y * b.height();
    return Transform3D::translation(-ox, -oy).concatenating(t).concatenating(Transform3D::translation(ox, oy));
}

// What a layer and its unclipped sublayers cover, in its bounds space; none when it cannot be told.
std::optional<QRectF> subtreeBounds(const Layer& model, const Layer& presentation, double time) {
    QRectF covered = presentation.bounds().toQt();
    if (presentation.masksToBounds()) return covered;
    if (dynamic_cast<const ReplicatorLayer*>(&presentation)) return std::nullopt;
    Transform3D inner = sublayerSpace(presentation);
    for (const auto& sublayer : model.sublayers()) {
        auto sp = sublayer->presentationLayer(time);
        if (sp->isHidden()) continue;
        auto sb = subtreeBounds(*sublayer, *sp, time);
        if (!sb) return std::nullopt;
        covered |= sp->localTransform().concatenating(inner).toQt().mapRect(*sb);
    }
    return covered;
}

// Square corners: the shape is the bounds, which fill and clip faster as a rect than as a path.
bool isRectangular(const Layer& presentation) {
    return !(presentation.cornerRadius() > 0) || (presentation.maskedCorners() & AllCorners) == 0;
}

// Fills or clips to the layer's shape.
void fillShape(QPainter& painter, const Layer& presentation, const QColor& color) {
    if (isRectangular(presentation)) painter.fillRect(presentation.bounds().standardized().toQt(), color);
    else painter.fillPath(layerShapePath(presentation), color);
}

void clipToShape(QPainter& painter, const Layer& presentation) {
    if (isRectangular(presentation)) painter.setClipRect(presentation.bounds().standardized().toQt(), Qt::IntersectClip);
    else painter.setClipPath(layerShapePath(presentation), Qt::IntersectClip);
}

Rect gravityRect(ContentsGravity gravity, const Rect& b, Size natural) {
    auto placed = [&](double fx, double fy, Size s) {
        return Rect(b.x() + (b.width() - s.width) * fx, b.y() + (b.height() - s.height) * fy, s.width, s.height);
    };
    switch (gravity) {
    case ContentsGravity::Resize: return b;
    case ContentsGravity::ResizeAspect:
    case ContentsGravity::ResizeAspectFill: {
        if (natural.isEmpty()) return b;
        double sx = b.width() / natural.width, sy = b.height() / natural.height;
        double s = gravity == ContentsGravity::ResizeAspect ? std::min(sx, sy) : std::max(sx, sy);
        return placed(0.5, 0.5, natural * s);
    }
    case ContentsGravity::Center: return placed(0.5, 0.5, natural);
    case ContentsGravity::Top: return placed(0.5, 0, natural);
    case ContentsGravity::Bottom: return placed(0.5, 1, natural);
    case ContentsGravity::Left: return placed(0, 0.5, natural);
    case ContentsGravity::Right: return placed(1, 0.5, natural);
    case ContentsGravity::TopLeft: return placed(0, 0, natural);
    case ContentsGravity::TopRight: return placed(1, 0, natural);
    case ContentsGravity::BottomLeft: return placed(0, 1, natural);
    case ContentsGravity::BottomRight: return placed(1, 1, natural);
    }
    return b;
}

// Draws source into target keeping the edges outside the stretchable centre at their own size.
void drawStretched(QPainter& painter, const QImage& image, const QRectF& source, const QRectF& target,
                   const Rect& centre, double contentsScale) {
    double left = centre.x() * source.width(), right = (1 - centre.maxX()) * source.width();
    double top = centre.y() * source.height(), bottom = (1 - centre.maxY()) * source.height();
    double sx = 1 / contentsScale, sy = 1 / contentsScale;
    // Edges that would overlap shrink together.
    if ((left + right) * sx > target.width() && left + right > 0) sx = target.width() / (left + right);
    if ((top + bottom) * sy > target.height() && top + bottom > 0) sy = target.height() / (top + bottom);
    const double srcX[4] = {source.left(), source.left() + left, source.right() - right, source.right()};
    const double srcY[4] = {source.top(), source.top() + top, source.bottom() - bottom, source.bottom()};
    const double dstX[4] = {target.left(), target.left() + left * sx, target.right() - right * sx, target.right()};
    const double dstY[4] = {target.top(), target.top() + top * sy, target.bottom() - bottom * sy, target.bottom()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            QRectF s(QPointF(srcX[col], srcY[row]), QPointF(srcX[col + 1], srcY[row + 1]));
            QRectF d(QPointF(dstX[col], dstY[row]), QPointF(dstX[col + 1], dstY[row + 1]));
            if (s.width() > 0 && s.height() > 0 && d.width() > 0 && d.height() > 0) painter.drawImage(d, image, s);
        }
}

// Device pixels per point of the painter's current space.
double deviceScale(const QPainter& painter) {
    const QTransform& t = painter.transform();
    return std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
}

QRect deviceRectOf(const QPainter& painter, const QRectF& logical) {
    QRect canvas(QPoint(0, 0), painter.device() ? QSize(painter.device()->width(), painter.device()->height()) : QSize());
    QRect r = painter.transform().mapRect(logical).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (painter.hasClipping()) r &= painter.transform().mapRect(painter.clipBoundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
    return r & canvas;
}

}  // namespace

namespace {

// Three box passes of width w have the variance of a Gaussian with sigma^2 = (w^2 - 1) / 4.
void boxBlur(QImage& image, double sigma) {
    int radius = std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    int w = image.width(), h = image.height();
    auto* bits = reinterpret_cast<quint32*>(image.bits());
    qsizetype stride = image.bytesPerLine() / 4;
    std::vector<quint32> line(std::max(w, h));
    long width = 2 * radius + 1;
    // One pass over `count` lines of `length` pixels, `step` apart within a line.
    auto pass = [&](int count, int length, qsizetype lineStep, qsizetype step) {
        for (int i = 0; i < count; ++i) {
            quint32* first = bits + i * lineStep;
            for (int j = 0; j < length; ++j) line[j] = first[j * step];
            long sums[4] = {0, 0, 0, 0};
            for (int j = -radius - 1; j < radius; ++j) {
                quint32 p = line[std::clamp(j, 0, length - 1)];
                for (int c = 0; c < 4; ++c) sums[c] += (p >> (8 * c)) & 0xff;
            }
            for (int j = 0; j < length; ++j) {
                quint32 in = line[std::min(j + radius, length - 1)], out = line[std::max(j - radius - 1, 0)];
                quint32 value = 0;
                for (int c = 0; c < 4; ++c) {
                    sums[c] += long((in >> (8 * c)) & 0xff) - long((out >> (8 * c)) & 0xff);
                    value |= quint32(sums[c] / width) << (8 * c);
                }
                first[j * step] = value;
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(h, w, stride, 1);
        pass(w, h, 1, stride);
    }
}

}  // namespace

void blurImage(QImage& image, double sigma) {
    if (!(sigma > 0.3) || image.isNull()) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Wide blurs lose nothing visible when done on a smaller copy.
    int factor = std::clamp(int(sigma / 4), 1, 16);
    if (factor == 1) {
        boxBlur(image, sigma);
        return;
    }
    QSize size = image.size();
    QImage small = image.scaled((size.width() + factor - 1) / factor, (size.height() + factor - 1) / factor,
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    boxBlur(small, sigma / factor);
    image = small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Renderer::Renderer(double scale, double time) : scale_(std::isfinite(scale) && scale > 0 ? scale : 1), time_(time) {}
Renderer::Renderer(double scale) : Renderer(scale, foundation::Clock::shared().now()) {}

void Renderer::paint(QPainter& painter, const Layer& layer) const {
    painter.save();
    painter.setRenderHints(renderHints);
    const QTransform& t = painter.transform();
    Transform3D space;
    space.m11 = t.m11(), space.m12 = t.m12(), space.m14 = t.m13();
    space.m21 = t.m21(), space.m22 = t.m22(), space.m24 = t.m23();
    space.m41 = t.m31(), space.m42 = t.m32(), space.m44 = t.m33();
    paintLayer(painter, layer, time_, space);
    painter.restore();
}

QImage Renderer::render(const Layer& root, Size size, const Color& background) const {
    QSize pixels(int(std::ceil(std::max(0.0, size.width) * scale_)), int(std::ceil(std::max(0.0, size.height) * scale_)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(background.toQt());
    QPainter painter(&image);
    painter.scale(scale_, scale_);
    paint(painter, root);
    painter.end();
    image.setDevicePixelRatio(scale_);
    return image;
}

QImage Renderer::snapshot(const Layer& layer, double scale) {
    Renderer renderer(scale > 0 ? scale : Device::current().scale());
    auto presentation = layer.presentationLayer(renderer.time_);
    QImage image = renderer.contentImage(layer, *presentation, renderer.time_);
    image.setDevicePixelRatio(renderer.scale_);
    return image;
}

QImage Renderer::contentImage(const Layer& model, const Layer& presentation, double time) const {
    Rect b = presentation.bounds();
    QImage image = transparentImage(QSize(int(std::ceil(std::max(0.0, b.width()) * scale_)),
                                          int(std::ceil(std::max(0.0, b.height()) * scale_))));
    if (image.isNull()) return image;
    QPainter painter(&image);
    painter.setRenderHints(renderHints);
    Transform3D space = Transform3D::translation(-b.x(), -b.y()).concatenating(Transform3D::scale(scale_, scale_));
    painter.setTransform(space.toQt());
    paintContent(painter, model, presentation, time, false, space);
    return image;
}

void Renderer::paintLayer(QPainter& painter, const Layer& model, double time, const Transform3D& parentSpace) const {
    auto presentation = model.presentationLayer(time);
    const Layer& p = *presentation;
    double opacity = std::clamp(p.opacity(), 0.0, 1.0);
    if (p.isHidden() || !(opacity > 0)) return;
    painter.save();
    Transform3D space = p.localTransform().concatenating(parentSpace);
    painter.setTransform(space.toQt());
    bool shadowed = p.shadowOpacity() > 0 && !p.shadowColor().isClear();
    if (shadowed && p.shadowPath()) {
        QRect box = painter.transform().mapRect(p.shadowPath()->boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
        QImage shape = transparentImage(box.size());
        QPainter shapePainter(&shape);
        shapePainter.setRenderHints(renderHints);
        shapePainter.setTransform(painter.transform() * QTransform::fromTranslate(-box.x(), -box.y()));
        shapePainter.fillPath(*p.shadowPath(), Qt::black);
        shapePainter.end();
        paintShadow(painter, p, shape, box.topLeft());
    }
    bool composited = opacity < 1 || p.mask() || !p.compositingFilter().isEmpty() || p.shouldRasterize() ||
                      (shadowed && !p.shadowPath()) || p.gaussianBlurRadius() > 0;
    if (composited) paintComposited(painter, model, p, time, space);
    else paintContent(painter, model, p, time, true, space);
    painter.restore();
}

void Renderer::paintComposited(QPainter& painter, const Layer& model, const Layer& p, double time,
                               const Transform3D& space) const {
    auto covered = subtreeBounds(model, p, time);
    // A blur spreads the content by about three sigmas.
    double blurSigma = std::max(0.0, p.gaussianBlurRadius()) * deviceScale(painter);
    double spread = blurSigma > 0 ? std::ceil(3 * blurSigma) / std::max(deviceScale(painter), 1e-9) : 0;
    QRect region = covered ? deviceRectOf(painter, covered->adjusted(-spread, -spread, spread, spread))
                           : deviceRectOf(painter, painter.transform().inverted().mapRect(QRectF(0, 0, painter.device()->width(), painter.device()->height())));
    if (region.isEmpty()) return;
    Transform3D toBuffer = space.concatenating(Transform3D::translation(-region.x(), -region.y()));
    QImage buffer = transparentImage(region.size());
    QPainter bufferPainter(&buffer);
    bufferPainter.setRenderHints(renderHints);
    bufferPainter.setTransform(toBuffer.toQt());
    paintContent(bufferPainter, model, p, time, true, toBuffer);
    if (p.mask()) {
        QImage mask = transparentImage(region.size());
        QPainter maskPainter(&mask);
        maskPainter.setRenderHints(renderHints);
        paintLayer(maskPainter, *p.mask(), time, toBuffer);
        maskPainter.end();
        bufferPainter.resetTransform();
        bufferPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        bufferPainter.drawImage(0, 0, mask);
    }
    bufferPainter.end();
    blurImage(buffer, blurSigma);
    if (p.shadowOpacity() > 0 && !p.shadowColor().isClear() && !p.shadowPath()) paintShadow(painter, p, buffer, region.topLeft());
    painter.save();
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * std::clamp(p.opacity(), 0.0, 1.0));
    painter.setCompositionMode(compositionMode(p.compositingFilter()));
    painter.drawImage(region.topLeft(), buffer);
    painter.restore();
}

void Renderer::paintShadow(QPainter& painter, const Layer& p, const QImage& shape, QPoint origin) const {
    double sigma = std::max(0.0, p.shadowRadius()) * deviceScale(painter) / 2;
    int pad = int(std::ceil(3 * sigma)) + 1;
    QImage shadow = transparentImage(shape.size() + QSize(2 * pad, 2 * pad));
    QPainter shadowPainter(&shadow);
    shadowPainter.drawImage(pad, pad, shape);
    shadowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QColor color = p.shadowColor().toQt();
    color.setAlphaF(float(color.alphaF() * std::clamp(p.shadowOpacity(), 0.0, 1.0)));
    shadowPainter.fillRect(shadow.rect(), color);
    shadowPainter.end();
    blurImage(shadow, sigma);
    QPointF offset = painter.transform().map(QPointF(p.shadowOffset().width, p.shadowOffset().height)) -
                     painter.transform().map(QPointF(0, 0));
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(origin - QPoint(pad, pad)) + offset, shadow);
    painter.restore();
}

void Renderer::paintContent(QPainter& painter, const Layer& model, const Layer& p, double time, bool withTransition,
                            const Transform3D& space) const {
    if (withTransition && p.transitionFrame()) {
        paintTransition(painter, model, p, time);
        return;
    }
    if (p.backdropEffect()) paintBackdrop(painter, p);
    if (!p.backgroundColor().isClear()) fillShape(painter, p, p.backgroundColor().toQt());
    painter.save();
    if (p.masksToBounds()) clipToShape(painter, p);
    paintContents(painter, p);
    p.drawInContext(painter);
    if (model.delegate()) model.delegate()->drawLayer(p, painter);
    paintSublayers(painter, model, p, time, space);
    painter.restore();
    if (p.borderWidth() > 0 && !p.borderColor().isClear()) {
        double w = p.borderWidth();
        QPainterPath border = roundedRectPath(p.bounds().insetBy(w / 2, w / 2), std::max(0.0, p.cornerRadius() - w / 2),
                                              p.cornerCurve(), p.maskedCorners());
        painter.strokePath(border, QPen(p.borderColor().toQt(), w));
    }
}

void Renderer::paintSublayers(QPainter& painter, const Layer& model, const Layer& p, double time,
                              const Transform3D& space) const {
    if (model.sublayers().empty()) return;
    painter.save();
    Transform3D inner = sublayerSpace(p).concatenating(space);
    auto ordered = model.sublayersInDrawingOrder();
    auto* replicator = dynamic_cast<const ReplicatorLayer*>(&p);
    int instances = replicator ? replicator->instanceCount() : 1;
    Transform3D step = replicator ? replicator->instanceTransform() : Transform3D{}, accumulated;
    for (int i = 0; i < instances; ++i) {
        painter.save();
        Transform3D instanceSpace = replicator ? aboutAnchor(p, accumulated).concatenating(inner) : inner;
        if (replicator) {
            painter.setOpacity(painter.opacity() * std::clamp(1 + i * replicator->instanceAlphaOffset(), 0.0, 1.0));
        }
        double instanceTime = replicator ? time - i * replicator->instanceDelay() : time;
        for (const auto& sublayer : ordered) paintLayer(painter, *sublayer, instanceTime, instanceSpace);
        painter.restore();
        accumulated = accumulated.concatenating(step);
    }
    painter.restore();
}

void Renderer::paintContents(QPainter& painter, const Layer& p) const {
    const QImage& image = p.contents();
    if (image.isNull()) return;
    Rect cr = p.contentsRect();
    QRectF source(cr.x() * image.width(), cr.y() * image.height(), cr.width() * image.width(), cr.height() * image.height());
    Size natural{source.width() / p.contentsScale(), source.height() / p.contentsScale()};
    Rect target = gravityRect(p.contentsGravity(), p.bounds(), natural);
    bool stretchable = p.contentsCenter() != Rect(0, 0, 1, 1);
    if (stretchable) drawStretched(painter, image, source, target.toQt(), p.contentsCenter(), p.contentsScale());
    else painter.drawImage(target.toQt(), image, source);
}

void Renderer::paintBackdrop(QPainter& painter, const Layer& p) const {
    auto* target = dynamic_cast<QImage*>(painter.device());
    if (!target) return;
    QRect area = deviceRectOf(painter, p.bounds().toQt());
    if (area.isEmpty()) return;
    // The filter reads what lies beneath in place; only an answer sharing those pixels is copied
    // before they are painted over.
    const QImage beneath = target->depth() == 32
                               ? QImage(target->constScanLine(area.y()) + std::size_t(area.x()) * 4, area.width(), area.height(),
                                        target->bytesPerLine(), target->format())
                               : target->copy(area);
    QImage filtered = p.backdropEffect()->filter(beneath, scale_);
    if (filtered.isNull()) return;
    if (filtered.constBits() == beneath.constBits()) filtered = beneath.copy();
    painter.save();
    clipToShape(painter, p);
    painter.resetTransform();
    painter.drawImage(QRectF(area), filtered);
    painter.restore();
}

void Renderer::paintTransition(QPainter& painter, const Layer& model, const Layer& p, double time) const {
    const Layer::TransitionFrame& frame = *p.transitionFrame();
    QImage fresh = contentImage(model, p, time);
    QRectF target = p.bounds().toQt();
    double progress = std::clamp(frame.progress, 0.0, 1.0);
    auto draw = [&](const QImage& image, QPointF offset, double opacity) {
        if (image.isNull() || !(opacity > 0)) return;
        painter.save();
        painter.setOpacity(painter.opacity() * opacity);
        painter.drawImage(target.translated(offset), image);
        painter.restore();
    };
    // The direction the incoming content travels from, in bounds units.
    QPointF from;
    switch (frame.subtype) {
    case TransitionSubtype::FromRight: from = {target.width(), 0}; break;
    case TransitionSubtype::FromLeft: from = {-target.width(), 0}; break;
    case TransitionSubtype::FromTop: from = {0, -target.height()}; break;
    case TransitionSubtype::FromBottom: from = {0, target.height()}; break;
    }
    painter.save();
    switch (frame.type) {
    case TransitionType::Fade: {
        // A true cross-fade: the two looks' weights add up to one, so opaque stays opaque.
        // Each look is weighted on its own first: Plus does not take the painter's opacity once.
        auto weighted = [&](const QImage& image, double weight) {
            QImage out = transparentImage(fresh.size());
            QPainter p(&out);
            p.setRenderHints(renderHints);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.setOpacity(weight);
            if (!image.isNull()) p.drawImage(QRectF(out.rect()), image);
            return out;
        };
        QImage mix = weighted(frame.snapshot, 1 - progress);
        QPainter mixer(&mix);
        mixer.setCompositionMode(QPainter::CompositionMode_Plus);
        mixer.drawImage(0, 0, weighted(fresh, progress));
        mixer.end();
        draw(mix, {}, 1);
        break;
    }
    case TransitionType::Push:
        painter.setClipRect(target, Qt::IntersectClip);
        draw(frame.snapshot, -from * progress, 1);
        draw(fresh, from * (1 - progress), 1);
        break;
    case TransitionType::MoveIn:
        painter.setClipRect(target, Qt::IntersectClip);
        draw(frame.snapshot, {}, 1);
        draw(fresh, from * (1 - progress), 1);
        break;
    case TransitionType::Reveal:
        painter.setClipRect(target, Qt::IntersectClip);
        draw(fresh, {}, 1);
        draw(frame.snapshot, -from * progress, 1);
        break;
    case TransitionType::FlipFromLeft:
    case TransitionType::FlipFromRight:
    case TransitionType::FlipFromTop:
    case TransitionType::FlipFromBottom: {
        bool vertical = frame.type == TransitionType::FlipFromTop || frame.type == TransitionType::FlipFromBottom;
        double sign = frame.type == TransitionType::FlipFromLeft || frame.type == TransitionType::FlipFromTop ? 1 : -1;
        bool firstHalf = progress < 0.5;
        double angle = sign * (firstHalf ? progress : progress - 1) * 180;
        QTransform turn;
        turn.translate(target.center().x(), target.center().y());
        turn.rotate(angle, vertical ? Qt::XAxis : Qt::YAxis);
        turn.translate(-target.center().x(), -target.center().y());
        painter.setTransform(turn, true);
        draw(firstHalf ? frame.snapshot : fresh, {}, 1);
        break;
    }
    }
    painter.restore();
}

}  // namespace ui
