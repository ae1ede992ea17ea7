/*
 * Turns a key's distance from the origin into a run time, samples a damped spring into evenly
 * spaced keyframes and plays them on the key's layers. animateKeyPress calls duration,
 * keyframeCount and springValue in that order.
 */
#include "Velkaro/scenes/lockscreen/common/keypad_pop_animator.h"

#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/transaction.h"

#include <cmath>

namespace velkaro {

// Distance over speed, with a floor on each side: 200 points at speed 500 take 0.4 seconds, while
// the origin key, at distance 0, counts as 80, gives 0.16 and is raised to 0.35.
double KeypadPopAnimator::duration(double distance, double speed) {
    double seconds = std::max(distance, minimumDistance);
    if (speed > 1) seconds /= speed;
    return std::max(seconds, minimumDuration);
}

int KeypadPopAnimator::keyframeCount(double duration, double keyframesPerSecond) {
    // Rounded up: 50 per second over 0.35 seconds is 17.5, so 18. The negated test below also
    // sends NaN to 2, which keeps the caller's count - 1 above zero.
    const double count = std::ceil(keyframesPerSecond * duration);
    // A bomb of a rate is bad input, not a reason to build millions of keyframes.
    if (!(count >= 3)) return 2;
    return int(std::min(count, 10000.0));
}

double KeypadPopAnimator::springValue(double t, double damping, double frequency) {
    // Warps time so the spring runs fast early: t = 0.5 already gives p of about 0.84. The next
    // line divides by frequency, so it must not be 0.
    const double p = 1 - std::pow(1 - t, 2.6);
    return 1 - std::exp(-damping * p) * (std::cos(frequency * p) + (damping / frequency) * std::sin(frequency * p));
}

void KeypadPopAnimator::animateKeyPress(const std::vector<std::shared_ptr<CallSceneButton>>& keys,
                                        const std::shared_ptr<ui::View>& origin, double speed, double keyframesPerSecond,
                                        double damping, double frequency) {
    const auto stage = origin ? origin->superview() : nullptr;
    if (!stage || keys.empty()) return;
    stage->layoutIfNeeded();
    const ui::Point from = origin->center();
    for (const auto& key : keys) {
        if (!key) continue;
        const auto parent = key->superview();
        // Keys may sit in different parents, so centres are compared in the stage's coordinates.
        const ui::Point centre = parent ? parent->convertPoint(key->center(), stage.get()) : key->center();
        const double dx = from.x - centre.x, dy = from.y - centre.y;
        const double seconds = duration(std::hypot(dx, dy), speed);
        const int count = keyframeCount(seconds, keyframesPerSecond);
        auto moveX = std::make_shared<ui::KeyframeAnimation>(QStringLiteral("transform.translation.x"));
        auto moveY = std::make_shared<ui::KeyframeAnimation>(QStringLiteral("transform.translation.y"));
        auto grow = std::make_shared<ui::KeyframeAnimation>(QStringLiteral("transform.scale"));
        for (int i = 0; i < count; ++i) {
            const double s = springValue(double(i) / double(count - 1), damping, frequency);
            moveX->values.push_back(dx * (1 - s));
            moveY->values.push_back(dy * (1 - s));
            // 0.92 is 1 - startScale, so s = 1 ends at full size; change the two together. An
            // overshoot of s = 1.1 gives 1.092.
            grow->values.push_back(0.92 * s + startScale);
        }
        auto fade = std::make_shared<ui::BasicAnimation>(QStringLiteral("opacity"));
        fade->fromValue = 0.0;
        fade->toValue = 1.0;
        fade->duration = 0.15 * seconds;
        fade->timingFunction = ui::MediaTimingFunction::easeOut();
        auto group = std::make_shared<ui::AnimationGroup>();
        for (const auto& keyframes : {moveX, moveY, grow}) {
            keyframes->duration = seconds;
            group->animations.push_back(keyframes);
        }
        group->animations.push_back(fade);
        group->duration = seconds;
        group->fillMode = ui::FillMode::Both;
        group->removedOnCompletion = true;

        const ui::AffineTransform start = ui::AffineTransform::translation(dx, dy).scaledBy(startScale, startScale);
        ui::Transaction::begin();
        // Without this the direct changes to transform and opacity could start implicit animations
        // of their own beside the group.
        ui::Transaction::setDisableActions(true);
        for (const auto& [layer, animationKey] : {std::pair{key->layer(), mainKey}, std::pair{key->blurView->layer(), blurKey}}) {
            layer->setAffineTransform(start);
            layer->setOpacity(0);
            layer->addAnimation(group, animationKey);
            layer->setAffineTransform(ui::AffineTransform::identity());
            layer->setOpacity(1);
        }
        ui::Transaction::commit();
    }
}

}  // namespace velkaro
