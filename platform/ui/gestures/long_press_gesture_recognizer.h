#pragma once

#include "platform/ui/views/gesture_recognizer.h"

#include <QHash>

namespace ui {

// Begins once the required fingers have stayed down, without wandering, for the minimum duration
// (on the shared clock); then reports every move until they lift.
class LongPressGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;

    double minimumPressDuration() const { return minimumPressDuration_; }
    void setMinimumPressDuration(double seconds);  // negative or NaN = 0
    double allowableMovement() const { return allowableMovement_; }
    void setAllowableMovement(double points) { allowableMovement_ = points; }
    int numberOfTouchesRequired() const { return touchesRequired_; }
    void setNumberOfTouchesRequired(int touches) { touchesRequired_ = std::max(1, touches); }

    bool isContinuous() const override { return true; }
    void touchesBegan(const Touches& touches, const Event& event) override;
    void touchesMoved(const Touches& touches, const Event& event) override;
    void touchesEnded(const Touches& touches, const Event& event) override;
    void reset() override { startLocations_.clear(); }

private:
    void pressHeld();

    double minimumPressDuration_ = 0.5;
    double allowableMovement_ = 10;
    int touchesRequired_ = 1;
    QHash<int, Point> startLocations_;
};

}  // namespace ui
