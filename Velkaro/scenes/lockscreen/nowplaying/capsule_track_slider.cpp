/*
 * Paints a slider as two flat capsules centred on the view's mid-height, the remaining track over
 * the full width and the elapsed one on top from the left edge. The slider's value, taken as a
 * fraction of its range, sets the elapsed width.
 */
#include "Velkaro/scenes/lockscreen/nowplaying/capsule_track_slider.h"

#include <QPainter>

#include <algorithm>

namespace velkaro {

namespace {

void drawCapsule(QPainter& painter, const QRectF& capsule, const QColor& colour) {
    if (capsule.width() <= 0) return;
    // A capsule narrower than it is high takes half its width as radius: 3 wide and 7 high gives
    // 1.5, not 3.5.
    const double radius = std::min(capsule.height(), capsule.width()) / 2;
    painter.setBrush(colour);
    painter.drawRoundedRect(capsule, radius, radius);
}

}  // namespace

double CapsuleTrackSlider::elapsedWidth(double trackWidth) const {
    const double range = maximumValue() - minimumValue();
    // An empty range counts as nothing elapsed, which avoids a division by zero.
    const double fraction = range > 0 ? (value() - minimumValue()) / range : 0;
    return trackWidth * std::clamp(fraction, 0.0, 1.0);
}

void CapsuleTrackSlider::draw(QPainter& painter, const ui::Rect&) {
    const auto traits = traitCollection();
    const ui::Rect bounds = this->bounds();
    const QRectF track(bounds.minX(), bounds.midY() - capsuleHeight / 2, bounds.width(), capsuleHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    drawCapsule(painter, track, maximumTrackTintColor().value_or(remainingColour).resolved(traits).toQt());
    drawCapsule(painter, QRectF(track.topLeft(), QSizeF(elapsedWidth(track.width()), capsuleHeight)),
                minimumTrackTintColor().value_or(tintColor()).resolved(traits).toQt());
}

}  // namespace velkaro
