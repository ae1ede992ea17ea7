/*
 * Draws a ring of fading spokes and turns it with a repeating layer animation. Drawing is static:
 * the layer's rotation does the moving, so a running spinner needs no repaint for each step. The
 * animating flag guards start and stop, and together with the hide option it decides whether the
 * view is visible.
 */
#include "platform/ui/controls/activity_indicator_view.h"

#include "platform/ui/layers/animation.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace ui {

namespace {

constexpr double mediumSide = 20;
constexpr double largeSide = 37;

}  // namespace

// The style is stored before the size is asked for, because the size depends on it. The view
// starts out hidden, as nothing is animating yet.
ActivityIndicatorView::ActivityIndicatorView(Style style) : style_(style) {
    Size size = intrinsicContentSize();
    setBounds(Rect(Point{}, size));
    setHidden(true);
}

void ActivityIndicatorView::setStyle(Style style) {
    setNeedsDisplay();
    style_ = style;
    invalidateIntrinsicContentSize();
}

// While spinning this just stores the choice for the next stop. On a stopped spinner it takes
// effect at once, so passing false reveals it.
void ActivityIndicatorView::setHidesWhenStopped(bool hides) {
    setNeedsDisplay();
    hidesWhenStopped_ = hides;
    if (!animating_) setHidden(hides);
}

Size ActivityIndicatorView::intrinsicContentSize() const {
    double side = style_ == Style::Large ? largeSide : mediumSide;
    return {side, side};
}

void ActivityIndicatorView::startAnimating() {
    if (animating_) return;
    animating_ = true;
    setHidden(false);
    // Discrete steps, one spoke at a time, like the system's indicator.
    auto spin = std::make_shared<KeyframeAnimation>(QStringLiteral("transform.rotation.z"));
    // Nine values for eight spokes: 0, a quarter of pi, and so on up to a full turn, which looks
    // the same as the start.
    for (int step = 0; step <= spokeCount; ++step) spin->values.emplace_back(2 * std::numbers::pi * step / spokeCount);
    spin->calculationMode = CalculationMode::Discrete;
    spin->duration = revolutionDuration;
    spin->repeatCount = Animation::infinity;
    layer()->addAnimation(spin, spinAnimationKey);
}

void ActivityIndicatorView::stopAnimating() {
    if (!animating_) return;
    animating_ = false;
    layer()->removeAnimation(spinAnimationKey);
    if (hidesWhenStopped_) setHidden(true);
}

void ActivityIndicatorView::draw(QPainter& painter, const Rect&) {
    Color base = color_.value_or(Color::dynamic(Color::white(0.24), Color::white(0.92))).resolved(traitCollection());
    Rect box = bounds();
    double side = std::min(box.width(), box.height());
    double outer = side / 2;
    double inner = outer * 0.45;
    // A 20 point side gives a pen of about 1.8, with spokes running from 4.5 to 9 from the centre.
    // Sides under 16.5 keep the 1.5 minimum.
    double width = std::max(1.5, side / 11);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int spoke = 0; spoke < spokeCount; ++spoke) {
        double angle = 2 * std::numbers::pi * spoke / spokeCount;
        // The leading spoke is solid, the ones behind it fade out.
        double alpha = 1.0 - 0.85 * double(spoke) / spokeCount;
        QPen pen(base.withAlpha(base.alpha() * alpha).toQt(), width, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        // Spoke 0 points straight up and the negated angle lays the rest out counterclockwise, so
        // spoke 2 points left. They fade from 1.0 to about 0.26 and trail a clockwise turn.
        double dx = std::sin(-angle), dy = -std::cos(-angle);
        painter.drawLine(QPointF(box.midX() + dx * inner, box.midY() + dy * inner),
                         QPointF(box.midX() + dx * outer * 0.9, box.midY() + dy * outer * 0.9));
    }
}

}  // namespace ui
