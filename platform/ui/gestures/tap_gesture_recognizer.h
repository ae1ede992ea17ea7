#pragma once

#include "platform/ui/views/gesture_recognizer.h"

#include <QHash>

namespace ui {

// Recognized once the required number of taps, each with the required number of fingers, lands
// within the multi-tap interval and without the fingers wandering.
class TapGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;

    static constexpr double maximumTapInterval = 0.35;  // seconds from one lift-off to the next touch-down
    static constexpr double allowableMovement = 10;     // points a finger may drift during a tap
    static constexpr double multiTapDistance = 45;      // points between the first and a later tap

    int numberOfTapsRequired() const { return tapsRequired_; }
    void setNumberOfTapsRequired(int taps);  // 1 ... 5
    int numberOfTouchesRequired() const { return touchesRequired_; }
    void setNumberOfTouchesRequired(int touches);  // 1 ... 5

    void touchesBegan(const Touches& touches, const Event& event) override;
    void touchesMoved(const Touches& touches, const Event& event) override;
    void touchesEnded(const Touches& touches, const Event& event) override;
    void reset() override;
    // The fingers of the latest tap.
    Touches reportedTouches() const override;
    bool isSingleTap() const override { return tapsRequired_ == 1 && touchesRequired_ == 1; }

private:
    int tapsRequired_ = 1;
    int touchesRequired_ = 1;
    int tapsDone_ = 0;
    Touches currentTap_;
    Touches lastTap_;
    std::optional<Point> firstTapLocation_;
    QHash<int, Point> startLocations_;
};

}  // namespace ui
