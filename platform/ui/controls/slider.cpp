#include "platform/ui/controls/slider.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

const Color maximumTrack = Color::dynamic(Color::white(0.47, 0.2), Color::white(0.47, 0.36));
// A touch this close to the thumb grabs it.
constexpr double grabMargin = 10;

}  // namespace

Slider::Slider() = default;
Slider::Slider(const Rect& frame) : Control(frame) {}

void Slider::setValue(double value, bool) {
    setNeedsDisplay();
    if (std::isnan(value)) return;
    value_ = std::clamp(value, minimum_, maximum_);
}

void Slider::setMinimumValue(double minimum) {
    setNeedsDisplay();
    if (std::isnan(minimum)) return;
    minimum_ = minimum;
    maximum_ = std::max(maximum_, minimum_);
    setValue(value_);
}

void Slider::setMaximumValue(double maximum) {
    setNeedsDisplay();
    if (std::isnan(maximum)) return;
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum_);
    setValue(value_);
}

Image Slider::thumbImage(unsigned state) const {
    if (auto it = thumbImages_.find(state); it != thumbImages_.end()) return *it;
    return thumbImages_.value(ControlStateNormal);
}

Rect Slider::trackRect(const Rect& bounds) const {
    return {bounds.minX(), bounds.midY() - trackHeight / 2, bounds.width(), trackHeight};
}

Rect Slider::thumbRect(const Rect&, const Rect& track, double value) const {
    double range = maximum_ - minimum_;
    double fraction = range > 0 ? (value - minimum_) / range : 0;
    double travel = std::max(0.0, track.width() - thumbDiameter);
    double x = track.minX() + travel * fraction;
    return {x, track.midY() - thumbDiameter / 2, thumbDiameter, thumbDiameter};
}

double Slider::valueAt(Point point) const {
    Rect track = trackRect(bounds());
    double travel = track.width() - thumbDiameter;
    if (travel <= 0) return minimum_;
    double fraction = (point.x - grabOffset_ - track.minX() - thumbDiameter / 2) / travel;
    return minimum_ + std::clamp(fraction, 0.0, 1.0) * (maximum_ - minimum_);
}

bool Slider::beginTracking(const Touch& touch, const Event&) {
    Rect thumb = thumbRect(bounds(), trackRect(bounds()), value_);
    Point point = touch.location(this);
    if (!thumb.insetBy(-grabMargin, -grabMargin).contains(point)) return false;
    grabOffset_ = point.x - thumb.midX();
    changedDuringDrag_ = false;
    return true;
}

bool Slider::continueTracking(const Touch& touch, const Event&) {
    double next = valueAt(touch.location(this));
    if (next != value_) {
        value_ = next;
        setNeedsDisplay();
        changedDuringDrag_ = true;
        if (continuous_) sendActions(ControlEventValueChanged);
    }
    return true;
}

void Slider::endTracking(const Touch*, const Event*) {
    if (!continuous_ && changedDuringDrag_) sendActions(ControlEventValueChanged);
    changedDuringDrag_ = false;
}

void Slider::draw(QPainter& painter, const Rect&) {
    auto traits = traitCollection();
    Rect track = trackRect(bounds());
    Rect thumb = thumbRect(bounds(), track, value_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    double radius = trackHeight / 2;
    painter.setBrush(maximumTint_.value_or(maximumTrack).resolved(traits).toQt());
    painter.drawRoundedRect(QRectF(track.x(), track.y(), track.width(), track.height()), radius, radius);
    painter.setBrush(minimumTint_.value_or(tintColor()).resolved(traits).toQt());
    painter.drawRoundedRect(QRectF(track.x(), track.y(), thumb.midX() - track.x(), track.height()), radius, radius);
    Image image = currentThumbImage();
    if (!image.isNull()) {
        Size size = image.size();
        image.draw(painter, Rect(thumb.midX() - size.width / 2, thumb.midY() - size.height / 2, size.width, size.height));
        return;
    }
    // A white disc on a soft shadow falling a point down, so the thumb shows on a white row as well.
    const QRectF disc(thumb.x(), thumb.y(), thumb.width(), thumb.height());
    painter.setBrush(QColor(0, 0, 0, 18));
    painter.drawEllipse(disc.adjusted(-1, -0.5, 1, 1.5));
    painter.setBrush(QColor(0, 0, 0, 36));
    painter.drawEllipse(disc.adjusted(-0.5, 0.5, 0.5, 1));
    painter.setBrush(thumbTint_.value_or(Color::whiteColor()).resolved(traits).toQt());
    painter.drawEllipse(disc);
}

}  // namespace ui
