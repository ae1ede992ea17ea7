#pragma once

#include "Velkaro/scenes/lockscreen/common/keypad_view_controller.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layout/stack_view.h"

#include <QString>

#include <memory>
#include <vector>

namespace velkaro {

// What the os9 to os18 lock screens show of the passcode entry the same way: the dots and their
// spacing, the failed-code shake of the padlock and the dots, the keypad views dropping in and the
// keys growing row by row from the bottom.
class PasscodeKeypadMotion {
public:
    static inline const QString shakeKey = QStringLiteral("shake");
    static inline const QString dropKey = QStringLiteral("test");
    static inline const QString zoomKey = QStringLiteral("zoom");
    static constexpr double resetDelay = 0.5;

    // A keyframe animation over the values; key times that do not match the values one for one are
    // dropped, so the values are paced evenly and every one of them is reached.
    static std::shared_ptr<ui::KeyframeAnimation> keyframes(const QString& keyPath, std::vector<double> values,
                                                            std::vector<double> keyTimes, double duration);
    static std::shared_ptr<ui::KeyframeAnimation> padlockShake();
    static std::shared_ptr<ui::KeyframeAnimation> dotsShake();

    // The keypad's entrance: longer and from further up while the Face ID attempt runs.
    static double entranceDuration(bool faceIDMode) { return faceIDMode ? 0.4 : 0.2; }
    static std::shared_ptr<ui::KeyframeAnimation> dropIn(bool faceIDMode);
    // The digit keys grow from nothing, the bottom row first; keys not there are skipped.
    static void zoomKeys(const KeypadViewController& keypad, double entrance);

    // The spacing that spreads `count` dots of width dotWidth over 60% of the screen's width less 40.
    static double dotSpacing(double screenWidth, double dotWidth, int count);
    // The stack emptied and filled with `count` dots showing the empty dot.
    static void rebuildDots(ui::StackView& dots, int count, double screenWidth, const ui::Image& dot, const ui::Image& empty);
    // The first `filled` dots show the filled picture, the others the empty one.
    static void showFilledDots(const ui::StackView& dots, int filled, const ui::Image& on, const ui::Image& off);
};

}  // namespace velkaro
