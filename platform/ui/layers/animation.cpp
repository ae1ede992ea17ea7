/*
 * Maps a parent time to a value and writes it into a presentation layer. Each apply first asks
 * simpleTime for the position within one cycle and does nothing when there is none. Property
 * animations turn that position into a fraction and blend two values, groups hand it to their
 * members as parent time, and transitions turn it into a progress. Property animations read the
 * value beneath them from the same layer they write to, so the order in which animations are
 * applied matters.
 */
#include "platform/ui/layers/animation.h"

#include "platform/ui/layers/layer.h"

#include <algorithm>
#include <cmath>

namespace ui {

double Animation::effectiveDuration() const {
    return std::isfinite(duration) && duration > 0 ? duration : defaultDuration();
}

// repeatDuration wins over repeatCount and is used as it stands. A count is in whole periods, so
// 1.5 repeats of an autoreversing 1 s animation last 3 s.
double Animation::activeDuration() const {
    double period = effectiveDuration() * (autoreverses ? 2 : 1);
    if (std::isfinite(repeatDuration) && repeatDuration > 0) return repeatDuration;
    // Infinity needs its own test, because the isfinite check below would let it fall through to a
    // single period.
    if (repeatCount == infinity) return infinity;
    if (std::isfinite(repeatCount) && repeatCount > 0) return repeatCount * period;
    return period;
}

double Animation::rate() const { return std::isfinite(speed) ? speed : 1; }

double Animation::endTime() const {
    double active = activeDuration();
    // Paused (speed 0) and reversed runs never reach their end on their own.
    if (!std::isfinite(active) || !(rate() > 0)) return infinity;
    // Inverts the mapping in simpleTime for t = active. With beginTime 10, active 4, timeOffset 1
    // and speed 2 the end is 10 + 3 / 2 = 11.5.
    return beginTime + (active - (std::isfinite(timeOffset) ? timeOffset : 0)) / rate();
}

std::optional<double> Animation::simpleTime(double parentTime) const {
    double t = (parentTime - beginTime) * rate() + (std::isfinite(timeOffset) ? timeOffset : 0);
    double d = effectiveDuration();
    double period = d * (autoreverses ? 2 : 1);
    double active = activeDuration();
    bool fillsBackwards = fillMode == FillMode::Backwards || fillMode == FillMode::Both;
    bool fillsForwards = fillMode == FillMode::Forwards || fillMode == FillMode::Both;
    if (t < 0) {
        if (!fillsBackwards) return std::nullopt;
        return 0.0;
    }
    double local;
    // The end is exclusive: at exactly t = active an animation without forward fill no longer has
    // an effect.
    if (t >= active) {
        if (!fillsForwards) return std::nullopt;
        // Where the last cycle stopped: its end, or part way when the run ends mid-cycle.
        double cycles = active / period;
        double fraction = cycles - std::floor(cycles);
        // A whole number of cycles leaves fraction 0, which would jump back to the start, so the
        // full period is used instead.
        local = fraction == 0 ? period : fraction * period;
    } else {
        local = std::fmod(t, period);
    }
    // The second half of an autoreversing period runs backwards: with d = 1, local 1.25 becomes
    // 0.75 and the final 2 becomes 0.
    if (autoreverses && local > d) local = period - local;
    return std::clamp(local, 0.0, d);
}

void PropertyAnimation::apply(Layer& presentation, double parentTime) const {
    auto time = simpleTime(parentTime);
    if (!time) return;
    auto underlying = presentation.value(keyPath);
    if (!underlying) return;
    AnimatableValue animated = valueAt(*time, *underlying);
    if (std::holds_alternative<std::monostate>(animated)) return;
    // An additive result goes on top of what earlier animations left in the presentation layer,
    // and any other result replaces it.
    presentation.writeValue(keyPath, additive ? add(*underlying, animated) : animated);
}

AnimatableValue BasicAnimation::valueAt(double simpleTime, const AnimatableValue& underlying) const {
    return valueAtFraction(timingFunction.evaluate(simpleTime / effectiveDuration()), underlying);
}

// The first matching pair decides the ends, so byValue is ignored when from and to are both set.
// With 10 beneath and only byValue 100, the run goes from 10 to 110.
AnimatableValue BasicAnimation::valueAtFraction(double fraction, const AnimatableValue& underlying) const {
    auto given = [](const AnimatableValue& v) { return !std::holds_alternative<std::monostate>(v); };
    // An additive animation's missing ends are relative to the underlying value, that is zero.
    AnimatableValue base = additive ? subtract(underlying, underlying) : underlying;
    AnimatableValue from, to;
    if (given(fromValue) && given(toValue)) from = fromValue, to = toValue;
    else if (given(fromValue) && given(byValue)) from = fromValue, to = add(fromValue, byValue);
    else if (given(byValue) && given(toValue)) from = subtract(toValue, byValue), to = toValue;
    else if (given(fromValue)) from = fromValue, to = base;
    else if (given(toValue)) from = base, to = toValue;
    else if (given(byValue)) from = base, to = add(base, byValue);
    else return {};
    return interpolate(from, to, fraction);
}

namespace {

// Catmull-Rom through four values with uniform spacing, built from linear blends only, so it works for
// every kind that interpolates.
AnimatableValue catmullRom(const AnimatableValue& p0, const AnimatableValue& p1, const AnimatableValue& p2,
                           const AnimatableValue& p3, double t) {
    // The knots sit at -1, 0, 1 and 2, and t from 0 to 1 covers p1 to p2. The outer blends
    // extrapolate with t + 1 and t - 1, yet the curve still meets p1 at t = 0 and p2 at t = 1.
    AnimatableValue a1 = interpolate(p0, p1, t + 1);
    AnimatableValue a2 = interpolate(p1, p2, t);
    AnimatableValue a3 = interpolate(p2, p3, t - 1);
    AnimatableValue b1 = interpolate(a1, a2, (t + 1) / 2);
    AnimatableValue b2 = interpolate(a2, a3, t / 2);
    return interpolate(b1, b2, t);
}

}  // namespace

AnimatableValue KeyframeAnimation::valueAt(double simpleTime, const AnimatableValue&) const {
    bool discrete = calculationMode == CalculationMode::Discrete;
    std::size_t count = keyTimes.empty() ? values.size() : std::min(values.size(), keyTimes.size());
    if (count == 0) return {};
    // Three evenly spaced values start at 0, 1/3 and 2/3 when discrete, so the last is held as
    // long as the others. Otherwise they sit at 0, 0.5 and 1.
    auto timeOf = [&](std::size_t i) {
        if (!keyTimes.empty()) return keyTimes[i];
        if (discrete) return double(i) / double(count);
        return count == 1 ? 0.0 : double(i) / double(count - 1);
    };
    double p = timingFunction.evaluate(simpleTime / effectiveDuration());
    if (discrete) {
        std::size_t index = 0;
        // The last key time not after p wins, and index 0 stands in before the first one.
        for (std::size_t i = 0; i < count; ++i)
            if (timeOf(i) <= p) index = i;
        return values[index];
    }
    // Past these two returns there are at least two values, which the segment search relies on.
    if (count == 1 || p <= timeOf(0)) return values[0];
    if (p >= timeOf(count - 1)) return values[count - 1];
    std::size_t segment = 0;
    while (segment + 2 < count && p >= timeOf(segment + 1)) ++segment;
    double start = timeOf(segment), end = timeOf(segment + 1);
    // Two equal key times have no length to divide by, so the segment counts as finished.
    double local = end > start ? (p - start) / (end - start) : 1;
    if (segment < timingFunctions.size()) local = timingFunctions[segment].evaluate(local);
    if (calculationMode == CalculationMode::Cubic || calculationMode == CalculationMode::CubicPaced) {
        // The first and last values serve as their own missing neighbours.
        const AnimatableValue& before = values[segment == 0 ? 0 : segment - 1];
        const AnimatableValue& after = values[std::min(segment + 2, count - 1)];
        return catmullRom(before, values[segment], values[segment + 1], after, local);
    }
    return interpolate(values[segment], values[segment + 1], local);
}

namespace {

constexpr double settlingTolerance = 0.001;

// The slowest exponential decay rate of a spring's displacement.
double decayRate(double omega, double zeta) {
    // Below critical damping the envelope decays at zeta * omega. Above it two exponentials remain
    // and the slower one governs: zeta 1.25 gives 0.5 * omega.
    if (zeta < 1) return zeta * omega;
    return omega * (zeta - std::sqrt(zeta * zeta - 1));
}

}  // namespace

SpringAnimation SpringAnimation::withDampingRatio(QString keyPath, double dampingRatio, double duration,
                                                  double initialVelocity) {
    SpringAnimation spring(std::move(keyPath));
    // The lower bound keeps the decay rate above zero, since omega is found by dividing by it.
    double zeta = std::isfinite(dampingRatio) ? std::clamp(dampingRatio, 0.01, 10.0) : 1;
    double seconds = std::isfinite(duration) && duration > 0 ? duration : 0.25;
    // Solve the settling time's closed form for the natural frequency; decayRate is linear in omega.
    double omega = -std::log(settlingTolerance) / (seconds * decayRate(1, zeta));
    spring.mass = 1;
    spring.stiffness = omega * omega;
    spring.damping = 2 * zeta * omega;
    spring.initialVelocity = std::isfinite(initialVelocity) ? initialVelocity : 0;
    spring.duration = seconds;
    return spring;
}

double SpringAnimation::settlingDuration() const {
    double m = mass > 0 ? mass : 1, k = stiffness > 0 ? stiffness : 100, c = damping >= 0 ? damping : 10;
    double omega = std::sqrt(k / m), zeta = c / (2 * std::sqrt(k * m));
    double rate = decayRate(omega, zeta);
    // A spring without damping never settles.
    if (!(rate > 0)) return infinity;
    return -std::log(settlingTolerance) / rate;
}

double SpringAnimation::fractionAt(double t) const {
    double m = mass > 0 ? mass : 1, k = stiffness > 0 ? stiffness : 100, c = damping >= 0 ? damping : 10;
    double omega = std::sqrt(k / m), zeta = c / (2 * std::sqrt(k * m)), v0 = initialVelocity;
    // Displacement u from the target: u(0) = -1, u'(0) = v0.
    double u;
    if (zeta < 1) {
        double wd = omega * std::sqrt(1 - zeta * zeta);
        // This factor makes u'(0) equal v0, as do the matching terms in the other two cases.
        double b = (v0 - zeta * omega) / wd;
        u = std::exp(-zeta * omega * t) * (-std::cos(wd * t) + b * std::sin(wd * t));
    } else if (zeta == 1) {
        u = std::exp(-omega * t) * (-1 + (v0 - omega) * t);
    } else {
        double root = std::sqrt(zeta * zeta - 1);
        double r1 = -omega * (zeta - root), r2 = -omega * (zeta + root);
        double c2 = (v0 + r1) / (r2 - r1), c1 = -1 - c2;
        u = c1 * std::exp(r1 * t) + c2 * std::exp(r2 * t);
    }
    return 1 + u;
}

AnimatableValue SpringAnimation::valueAt(double simpleTime, const AnimatableValue& underlying) const {
    return valueAtFraction(fractionAt(simpleTime), underlying);
}

std::shared_ptr<Animation> AnimationGroup::copy() const {
    auto group = std::make_shared<AnimationGroup>(*this);
    // Copying the group copies only the pointers, so members are cloned too; otherwise later
    // changes to them would reach the copy. Members must not be null.
    for (auto& animation : group->animations) animation = animation->copy();
    return group;
}

// A repeating group replays its members, because its time starts again with each cycle. Without a
// duration it lasts the default 0.25 s, however long its members are.
void AnimationGroup::apply(Layer& presentation, double parentTime) const {
    auto time = simpleTime(parentTime);
    if (!time) return;
    for (const auto& animation : animations) animation->apply(presentation, *time);
}

void Transition::apply(Layer& presentation, double parentTime) const {
    auto time = simpleTime(parentTime);
    if (!time) return;
    double fraction = timingFunction.evaluate(*time / effectiveDuration());
    // Progress from 0.2 to 0.8 stands at 0.5 when the fraction is 0.5.
    double progress = startProgress + (endProgress - startProgress) * fraction;
    presentation.setTransitionFrame({snapshot, progress, type, subtype});
}

}  // namespace ui
