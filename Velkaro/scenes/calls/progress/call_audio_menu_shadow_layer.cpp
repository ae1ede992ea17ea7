#include "Velkaro/scenes/calls/progress/call_audio_menu_shadow_layer.h"

#include "platform/imaging/gaussian_blur.h"
#include "platform/imaging/image_ops.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/geometry.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// Blurs are worked out on a picture reduced by whole blocks to about this sigma, in pixels: the shadow
// is soft enough that the bilinear stretch back shows nothing.
constexpr double workingSigma = 2;

// The shadow of `shape` (in target pixels) laid over target, then taken away beneath the shape.
void paintShadow(QImage& target, QPainter& painter, const QPainterPath& shape, const QColor& colour, double sigma) {
    const int pad = static_cast<int>(std::ceil(3 * sigma)) + 1;
    const QRect box = shape.boundingRect().toAlignedRect().adjusted(-pad, -pad, pad, pad) & target.rect().adjusted(-pad, -pad, pad, pad);
    if (box.isEmpty()) return;
    const int reduction = std::max(1, static_cast<int>(sigma / workingSigma));
    QImage reduced(QSize((box.width() + reduction - 1) / reduction, (box.height() + reduction - 1) / reduction),
                   QImage::Format_ARGB32_Premultiplied);
    if (reduced.isNull()) return;
    reduced.fill(Qt::transparent);
    {
        QPainter small(&reduced);
        small.setRenderHint(QPainter::Antialiasing);
        small.scale(1.0 / reduction, 1.0 / reduction);
        small.translate(-box.x(), -box.y());
        small.fillPath(shape, colour);
    }
    imaging::stretchedOver(target, target.rect(), imaging::gaussianBlur(reduced, sigma / reduction),
                           QRect(box.topLeft(), reduced.size() * reduction));
    painter.save();
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(shape, Qt::black);
    painter.restore();
}

}  // namespace

void CallAudioMenuShadowLayer::drawInContext(QPainter& painter) const {
    if (path().isEmpty() || fillColor().isClear()) return;
    QPainterPath shape = path();
    shape.setFillRule(fillRule() == ui::FillRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    const QColor colour = fillColor().toQt();
    const QTransform toDevice = painter.transform();
    auto* const device = painter.device();
    if (!device || device->devType() != QInternal::Image) {
        // Measured, not painted: where the shadow may reach is all that counts.
        const double reach = spread();
        painter.fillRect(shape.boundingRect().adjusted(-reach, -reach, reach, reach), colour);
        return;
    }
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    const double sigma = std::max(0.0, blurRadius_) * scale / 2;
    auto& target = *static_cast<QImage*>(device);
    const bool upright = ui::isUpright(toDevice);
    if (upright && target.format() == QImage::Format_ARGB32_Premultiplied) {
        paintShadow(target, painter, toDevice.map(shape), colour, sigma);
        return;
    }
    // In another format: drawn on the device's pixels in a picture of its own, then laid on; turned: drawn
    // at the device's scale, then mapped.
    const double reach = spread();
    const QRectF area = shape.boundingRect().adjusted(-reach, -reach, reach, reach);
    const QRect pixels = toDevice.mapRect(area).toAlignedRect();
    const QTransform toOwn = upright ? toDevice * QTransform::fromTranslate(-pixels.x(), -pixels.y())
                                     : QTransform::fromTranslate(-area.x(), -area.y()) * QTransform::fromScale(scale, scale);
    QImage own(upright ? pixels.size() : (area.size() * scale).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    if (own.isNull()) return;
    own.fill(Qt::transparent);
    {
        QPainter ownPainter(&own);
        ownPainter.setRenderHint(QPainter::Antialiasing);
        paintShadow(own, ownPainter, toOwn.map(shape), colour, sigma);
    }
    painter.save();
    painter.setTransform(toOwn.inverted() * toDevice);
    painter.drawImage(0, 0, own);
    painter.restore();
}

std::shared_ptr<ui::Layer> CallAudioMenuShadowLayer::makeCopy() const {
    auto copy = ui::make<CallAudioMenuShadowLayer>();
    copyValuesTo(*copy);
    copy->writeValue(QStringLiteral("path"), path());
    copy->writeValue(QStringLiteral("fillColor"), fillColor());
    copy->setFillRule(fillRule());
    copy->blurRadius_ = blurRadius_;
    return copy;
}

}  // namespace velkaro
