#include "platform/ui/controls/switch_control.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

const Color offTrack = Color::dynamic(Color::white(0.47, 0.16), Color::white(0.47, 0.32));
const Color systemGreen(52 / 255.0, 199 / 255.0, 89 / 255.0);
constexpr double thumbInset = 2;
constexpr double disabledOpacity = 0.5;

}  // namespace

SwitchControl::SwitchControl() : SwitchControl(Rect(Point{}, defaultSize)) {}

SwitchControl::SwitchControl(const Rect& frame) : Control(Rect(frame.origin, defaultSize)) {}

void SwitchControl::setOn(bool on, bool animated) {
    setNeedsDisplay();
    if (on_ == on) return;
    if (animated) {
        // The thumb slides: a cross-fade of the whole look is enough at this size.
        View::transition(std::static_pointer_cast<View>(shared_from_this()), 0.25,
                         AnimationOptionTransitionCrossDissolve, [this, on] {
                             on_ = on;
                             setNeedsDisplay();
                         });
        return;
    }
    on_ = on;
}

void SwitchControl::endTracking(const Touch* touch, const Event*) {
    if (!touch || !isTouchInside()) return;
    setOn(!on_, true);
    sendActions(ControlEventValueChanged);
}

void SwitchControl::draw(QPainter& painter, const Rect&) {
    auto traits = traitCollection();
    Rect track = bounds();
    Color trackColor = on_ ? onTint_.value_or(systemGreen) : offTrack;
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(disabledOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor.resolved(traits).toQt());
    double radius = track.height() / 2;
    painter.drawRoundedRect(QRectF(track.x(), track.y(), track.width(), track.height()), radius, radius);
    double diameter = track.height() - 2 * thumbInset;
    double x = on_ ? track.maxX() - thumbInset - diameter : track.minX() + thumbInset;
    painter.setBrush(thumbTint_.value_or(Color::whiteColor()).resolved(traits).toQt());
    painter.drawEllipse(QRectF(x, track.y() + thumbInset, diameter, diameter));
}

}  // namespace ui
