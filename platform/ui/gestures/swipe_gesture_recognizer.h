#pragma once

#include "platform/ui/views/gesture_recognizer.h"

#include <QHash>

namespace ui {

// The platform's direction bits; a recognizer may accept several.
enum SwipeDirection : unsigned {
    SwipeDirectionRight = 1u << 0,
    SwipeDirectionLeft = 1u << 1,
    SwipeDirectionUp = 1u << 2,
    SwipeDirectionDown = 1u << 3,
};

// Recognized when the fingers travel far enough, quickly enough and mostly along one accepted direction.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;

    static constexpr double minimumDistance = 50;   // points along the direction
    static constexpr double maximumDuration = 0.5;  // seconds from touch-down to that distance
    static constexpr double maximumSlope = 0.6;     // across-to-along ratio still counted as straight

    unsigned direction() const { return direction_; }
    void setDirection(unsigned direction) { direction_ = direction; }
    int numberOfTouchesRequired() const { return touchesRequired_; }
    void setNumberOfTouchesRequired(int touches) { touchesRequired_ = std::max(1, touches); }
    // The direction of the latest recognized swipe.
    unsigned recognizedDirection() const { return recognizedDirection_; }

    void touchesBegan(const Touches& touches, const Event& event) override;
    void touchesMoved(const Touches& touches, const Event& event) override;
    void touchesEnded(const Touches& touches, const Event& event) override;
    void reset() override;

private:
    unsigned direction_ = SwipeDirectionRight;
    int touchesRequired_ = 1;
    unsigned recognizedDirection_ = 0;
    double startTime_ = 0;
    std::optional<Point> start_;
};

}  // namespace ui
