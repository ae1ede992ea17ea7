#pragma once

#include "Velkaro/uikit/call_scene_button.h"

#include <memory>
#include <vector>

namespace velkaro {

// The entrance of the newest keypad's keys: every key flies out of one origin key, grows from a dot to
// its full size and fades in, on a damped spring. All keys start together; the keys' model values are
// final at once, the animations only show the way there.
class KeypadPopAnimator {
public:
    static inline const QString mainKey = QStringLiteral("keypad_pop_main");
    static inline const QString blurKey = QStringLiteral("keypad_pop_blur");
    static constexpr double minimumDistance = 80;
    static constexpr double minimumDuration = 0.35;
    static constexpr double startScale = 0.08;

    // Seconds a key `distance` points from the origin takes; a speed of 1 or less divides nothing.
    static double duration(double distance, double speed);
    // How many evenly spaced keyframes a run of that length gets: at least two.
    static int keyframeCount(double duration, double keyframesPerSecond);
    // The spring's progress at a keyframe t in 0 ... 1: 0 at the start, 1 at rest, with an overshoot.
    static double springValue(double t, double damping, double frequency);

    static void animateKeyPress(const std::vector<std::shared_ptr<CallSceneButton>>& keys, const std::shared_ptr<ui::View>& origin,
                                double speed, double keyframesPerSecond, double damping, double frequency);
};

}  // namespace velkaro
