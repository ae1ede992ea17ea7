#pragma once

#include "platform/ui/views/gesture_recognizer.h"

namespace ui {

// Two fingers moving apart or together: scale is their distance over the distance at touch-down,
// velocity the scale's change per second. A finger lifting mid-pinch keeps the pinch alive with
// one touch until the last one lifts.
class PinchGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;

    static constexpr double hysteresis = 4;  // points the finger distance changes before the pinch begins

    double scale() const { return scale_; }
    // Later changes count from here (owners reset it to 1 to read relative steps).
    void setScale(double scale);
    double velocity() const { return velocity_.rate(); }

    bool isContinuous() const override { return true; }
    void touchesBegan(const Touches& touches, const Event& event) override;
    void touchesMoved(const Touches& touches, const Event& event) override;
    void touchesEnded(const Touches& touches, const Event& event) override;
    void reset() override;

private:
    std::optional<double> fingerDistance() const;

    double scale_ = 1;
    RateTracker<double> velocity_;
    double baseScale_ = 1;
    double baseDistance_ = 0;
    double startDistance_ = 0;
};

}  // namespace ui
