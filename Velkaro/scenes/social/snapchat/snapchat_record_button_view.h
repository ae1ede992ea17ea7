#pragma once

#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/shape_layer.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// The record button: a white ring at rest; while recording, a red disc grows in it, both rings widen
// and a red arc runs once around from the top, then stays full.
class SnapchatRecordButtonView : public ui::View, public ui::AnimationDelegate {
public:
    static inline const QString centerAnimationKey = QStringLiteral("animateRadius");
    static inline const QString progressAnimationKey = QStringLiteral("animateRadius2");

    ui::Color redColor = ui::Color(1, 59 / 255.0, 48 / 255.0, 1);
    ui::Color whiteColor = ui::Color::whiteColor();
    std::shared_ptr<ui::ShapeLayer> centerRoundLayer;
    std::shared_ptr<ui::ShapeLayer> lineRoundLayer;
    std::shared_ptr<ui::ShapeLayer> colorLineRoundLayer;
    double lineStartRadius;
    double lineEndRadius;
    double lineWidth;
    double centerEndRadius;

    SnapchatRecordButtonView();

    void layoutRings();
    void layoutCenter();
    void startRecordingAnimation();
    void animationDidStop(const ui::Animation&, bool finished) override;

protected:
    void setUp() override;

private:
    // A full circle about the button's middle, clockwise from angle start (radians from the right).
    QPainterPath circle(double radius, double start = 0) const;
    void placeLayer(const std::shared_ptr<ui::ShapeLayer>& shape);
};

}  // namespace velkaro
