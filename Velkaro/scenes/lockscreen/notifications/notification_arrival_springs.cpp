/*
 * Builds the animations that reveal an arriving card. The width spring is solved from the list's
 * geometry, while the height spring and the scale and fade pair use fixed numbers. Each call makes
 * new animation objects, which the caller attaches to a layer.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_arrival_springs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkaro {

namespace {

constexpr double peakEdgeGap = 2;
constexpr double overshootFloor = 0.0001;
constexpr double firstPeakSeconds = 0.36;

}  // namespace

std::shared_ptr<ui::SpringAnimation> makeArrivalWidthSpring(double width, double inset) {
    const double card = width - 2 * inset;
    // The card grows about its centre, so the room on both sides counts. For width 390 and inset 8
    // the card is 374 wide and may overshoot by 2 * 6 / 374, about 3.2%. The divisor is held at 1
    // or more for lists narrower than their insets.
    const double overshoot = 2 * std::max(inset - peakEdgeGap, 0.0) / std::max(1.0, card);
    // An inset of 2 or less leaves no overshoot, and the floor keeps the logarithm finite.
    const double lambda = std::log(std::max(overshootFloor, overshoot));
    constexpr double pi = std::numbers::pi;
    // The damping ratio whose step response overshoots by exactly that share.
    const double zeta = -lambda / std::sqrt(lambda * lambda + pi * pi);
    // Solves for the moment the response first crosses its target, so 0.36 s is that crossing; the
    // peak follows at about 0.47 s for inset 8.
    const double omega = (pi - std::acos(zeta)) / (std::sqrt(1 - zeta * zeta) * firstPeakSeconds);
    auto spring = std::make_shared<ui::SpringAnimation>(QStringLiteral("transform.scale.x"));
    spring->fromValue = 0.0;
    spring->toValue = 1.0;
    spring->mass = 1;
    spring->stiffness = omega * omega;
    spring->damping = 2 * zeta * omega;
    spring->initialVelocity = 0;
    // Taken after the constants above are set, so the duration belongs to the finished spring.
    spring->duration = spring->settlingDuration();
    spring->removedOnCompletion = true;
    return spring;
}

std::shared_ptr<ui::SpringAnimation> makeArrivalHeightSpring() {
    auto spring = std::make_shared<ui::SpringAnimation>(QStringLiteral("transform.scale.y"));
    spring->fromValue = 0.0;
    spring->toValue = 1.0;
    spring->mass = 1;
    spring->stiffness = 120;
    // With mass 1 and stiffness 120 this is a damping ratio of about 0.64, so the height also
    // passes its target before it settles.
    spring->damping = 14;
    spring->initialVelocity = 3;
    spring->duration = spring->settlingDuration();
    spring->removedOnCompletion = true;
    return spring;
}

ArrivalScaleAndFade makeArrivalScaleAndFade() {
    const auto make = [](const char* keyPath, double from) {
        auto animation = std::make_shared<ui::BasicAnimation>(QString::fromLatin1(keyPath));
        animation->fromValue = from;
        animation->toValue = 1.0;
        animation->duration = 0.5;
        animation->timingFunction = ui::MediaTimingFunction::easeInEaseOut();
        animation->removedOnCompletion = true;
        return animation;
    };
    return {make("transform.scale", 0.25), make("opacity", 0)};
}

}  // namespace velkaro
