#pragma once

#include "platform/ui/layers/animatable_value.h"
#include "platform/ui/values/media_timing_function.h"

#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class Animation;
class Layer;

enum class FillMode { Removed, Forwards, Backwards, Both };

class AnimationDelegate {
public:
    virtual ~AnimationDelegate() = default;
    virtual void animationDidStart(const Animation&) {}
    virtual void animationDidStop(const Animation&, bool finished) {}
};

// Timing shared by all animations. Times are seconds: beginTime of an animation added to a layer is a
// clock time (0 = when added); beginTime of a group member is relative to the group.
class Animation {
public:
    virtual ~Animation() = default;
    // Layers keep their own copy, so changing an animation after adding it changes nothing.
    virtual std::shared_ptr<Animation> copy() const = 0;

    double beginTime = 0;
    double duration = 0;  // 0 (or invalid) = defaultDuration()
    double speed = 1;
    double timeOffset = 0;
    double repeatCount = 0;  // infinity repeats for ever
    double repeatDuration = 0;
    bool autoreverses = false;
    FillMode fillMode = FillMode::Removed;
    bool removedOnCompletion = true;
    MediaTimingFunction timingFunction;
    std::weak_ptr<AnimationDelegate> delegate;
    // Runs once when the animation stops: finished is false when it was removed or replaced first.
    std::function<void(bool finished)> completion;

    static constexpr double infinity = std::numeric_limits<double>::infinity();

    virtual double defaultDuration() const { return 0.25; }
    double effectiveDuration() const;
    double rate() const;  // speed, with an invalid one read as 1
    // Length of the whole run in the animation's own time (all repeats), infinity when endless.
    double activeDuration() const;
    // The parent time the run ends at, infinity when it never does.
    double endTime() const;
    // Time within one cycle (0 ... duration) at a parent time, none when the animation has no effect then.
    std::optional<double> simpleTime(double parentTime) const;

    // Writes the animated values at a parent time into a presentation layer.
    virtual void apply(Layer& presentation, double parentTime) const = 0;
};

// Animates one key path, e.g. "opacity", "position.x", "transform.scale".
class PropertyAnimation : public Animation {
public:
    QString keyPath;
    bool additive = false;

protected:
    void apply(Layer& presentation, double parentTime) const override;
    // The animated value at a time within one cycle, given the value beneath it.
    virtual AnimatableValue valueAt(double simpleTime, const AnimatableValue& underlying) const = 0;
};

// From/to/by: the missing ends come from the underlying value.
class BasicAnimation : public PropertyAnimation {
public:
    BasicAnimation() = default;
    explicit BasicAnimation(QString keyPath) { this->keyPath = std::move(keyPath); }
    std::shared_ptr<Animation> copy() const override { return std::make_shared<BasicAnimation>(*this); }

    AnimatableValue fromValue;
    AnimatableValue toValue;
    AnimatableValue byValue;

protected:
    AnimatableValue valueAt(double simpleTime, const AnimatableValue& underlying) const override;
    // The value at a fraction 0 ... 1 (and beyond for overshooting curves) of the way.
    AnimatableValue valueAtFraction(double fraction, const AnimatableValue& underlying) const;
};

enum class CalculationMode { Linear, Discrete, Paced, Cubic, CubicPaced };

// Values at key times; with values and key times of different lengths the shorter list counts.
class KeyframeAnimation : public PropertyAnimation {
public:
    KeyframeAnimation() = default;
    explicit KeyframeAnimation(QString keyPath) { this->keyPath = std::move(keyPath); }
    std::shared_ptr<Animation> copy() const override { return std::make_shared<KeyframeAnimation>(*this); }

    std::vector<AnimatableValue> values;
    std::vector<double> keyTimes;  // empty = evenly spaced
    std::vector<MediaTimingFunction> timingFunctions;  // one per segment; missing ones are linear
    CalculationMode calculationMode = CalculationMode::Linear;

protected:
    AnimatableValue valueAt(double simpleTime, const AnimatableValue& underlying) const override;
};

// A damped spring from fromValue to toValue, evaluated in real seconds (the timing function is not used).
class SpringAnimation : public BasicAnimation {
public:
    SpringAnimation() = default;
    explicit SpringAnimation(QString keyPath) : BasicAnimation(std::move(keyPath)) {}
    std::shared_ptr<Animation> copy() const override { return std::make_shared<SpringAnimation>(*this); }

    double mass = 1;
    double stiffness = 100;
    double damping = 10;
    double initialVelocity = 0;  // in whole distances per second

    // A spring of mass 1 with the damping ratio whose motion settles after exactly `duration` seconds.
    static SpringAnimation withDampingRatio(QString keyPath, double dampingRatio, double duration, double initialVelocity = 0);

    // Seconds until the motion stays within 0.1% of the distance; a closed form of the decay rate.
    double settlingDuration() const;
    double defaultDuration() const override { return settlingDuration(); }
    // Fraction of the way at t seconds: 0 at 0, tends to 1.
    double fractionAt(double seconds) const;

protected:
    AnimatableValue valueAt(double simpleTime, const AnimatableValue& underlying) const override;
};

// Runs its animations on its own timeline; their begin times are relative to the group.
class AnimationGroup : public Animation {
public:
    std::shared_ptr<Animation> copy() const override;

    std::vector<std::shared_ptr<Animation>> animations;

    void apply(Layer& presentation, double parentTime) const override;
};

enum class TransitionType { Fade, Push, MoveIn, Reveal, FlipFromLeft, FlipFromRight, FlipFromTop, FlipFromBottom };
enum class TransitionSubtype { FromRight, FromLeft, FromTop, FromBottom };

// Shows the layer's earlier look giving way to its current one. The earlier look is the snapshot; when
// none is given, the layer is captured at the moment the transition is added, so add it before changing.
class Transition : public Animation {
public:
    std::shared_ptr<Animation> copy() const override { return std::make_shared<Transition>(*this); }

    TransitionType type = TransitionType::Fade;
    TransitionSubtype subtype = TransitionSubtype::FromRight;
    double startProgress = 0;
    double endProgress = 1;
    QImage snapshot;  // the earlier look in the layer's bounds, at any pixel scale

    void apply(Layer& presentation, double parentTime) const override;
};

// The key a transition is stored under when added with an empty key.
inline const QString transitionAnimationKey = QStringLiteral("transition");

}  // namespace ui
