#pragma once

#include "platform/ui/views/gesture_recognizer.h"

#include <limits>

namespace ui {

// Begins when the fingers have moved past the hysteresis, then reports translation and velocity of
// their centroid. Fingers joining or leaving do not make the translation jump.
class PanGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;

    static constexpr double hysteresis = 10;  // points moved before the pan begins

    int minimumNumberOfTouches() const { return minimumTouches_; }
    void setMinimumNumberOfTouches(int touches) { minimumTouches_ = std::max(1, touches); }
    int maximumNumberOfTouches() const { return maximumTouches_; }
    void setMaximumNumberOfTouches(int touches) { maximumTouches_ = std::max(1, touches); }

    // The distance moved since touch-down (or since the last setTranslation), in view's space.
    Point translation(const View* view) const;
    void setTranslation(Point translation, const View* view);
    // Points per second in view's space, from the latest movement.
    Point velocity(const View* view) const;

    bool isContinuous() const override { return true; }
    void touchesBegan(const Touches& touches, const Event& event) override;
    void touchesMoved(const Touches& touches, const Event& event) override;
    void touchesEnded(const Touches& touches, const Event& event) override;
    void reset() override;

protected:
    // Whether a movement of this translation (root space) may begin the pan; subclasses gate directions.
    virtual bool shouldBeginWithTranslation(Point translation) const;

private:
    Point rootTranslation() const { return offset_ + (lastCentroid_ - baseline_); }
    // Counts on from the fingers now down, keeping the translation so far.
    void rebase();
    std::shared_ptr<View> rootView() const;

    int minimumTouches_ = 1;
    int maximumTouches_ = std::numeric_limits<int>::max();
    Point baseline_;  // centroid the translation counts from, root space
    Point offset_;    // translation carried over a rebase, root space
    RateTracker<Point> velocity_;  // of the translation, root space
    Point lastCentroid_;  // centroid at the latest report, root space
    std::weak_ptr<View> root_;
};

}  // namespace ui
