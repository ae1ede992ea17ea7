/*
 * Builds the keypad's animations and keeps its row of dots. The shakes, the drop and the zoom all
 * start from keyframes and then add their own timing or additive flag; the caller attaches the
 * first two, while zoomKeys attaches its own. rebuildDots replaces the row and hands over to
 * showFilledDots, which can then be called alone as digits come in.
 */
#include "Velkaro/scenes/lockscreen/common/passcode_keypad_motion.h"

#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

std::shared_ptr<ui::KeyframeAnimation> PasscodeKeypadMotion::keyframes(const QString& keyPath, std::vector<double> values,
                                                                       std::vector<double> keyTimes, double duration) {
    auto animation = std::make_shared<ui::KeyframeAnimation>(keyPath);
    for (const double value : values) animation->values.push_back(value);
    // Compares with values after the loop, so values must not be moved from above.
    if (keyTimes.size() == values.size()) animation->keyTimes = std::move(keyTimes);
    animation->duration = duration;
    return animation;
}

std::shared_ptr<ui::KeyframeAnimation> PasscodeKeypadMotion::padlockShake() {
    auto shake = keyframes(QStringLiteral("position.x"), {0, -10, 10, 0}, {0, 0.25, 0.6, 1}, 0.2);
    // Additive values are offsets from the layer's own x, so the shake needs no position and ends
    // at rest on 0.
    shake->additive = true;
    return shake;
}

// The count mismatch makes keyframes drop the times, which leaves the values 0.3 / 5 = 0.06 s
// apart.
std::shared_ptr<ui::KeyframeAnimation> PasscodeKeypadMotion::dotsShake() {
    // Six values against five key times.
    auto shake = keyframes(QStringLiteral("position.x"), {0, -40, 30, -20, 10, 0}, {0, 0.15, 0.4, 0.7, 1}, 0.3);
    shake->additive = true;
    return shake;
}

std::shared_ptr<ui::KeyframeAnimation> PasscodeKeypadMotion::dropIn(bool faceIDMode) {
    auto drop = keyframes(QStringLiteral("position.y"), {faceIDMode ? -500.0 : -100.0, 0}, {0, 1}, entranceDuration(faceIDMode));
    drop->additive = true;
    drop->timingFunction = ui::MediaTimingFunction::easeInEaseOut();
    return drop;
}

void PasscodeKeypadMotion::zoomKeys(const KeypadViewController& keypad, double entrance) {
    struct Row {
        std::vector<std::shared_ptr<CallSceneButton>> keys;
        double middleKeyTime;
        double extra;
    };
    // With an entrance of 0.2 s, key 0 stays tiny for 0.2 * 0.2 = 0.04 s and is full at 0.2 s; the
    // top row waits 0.4 * 0.35 = 0.14 s and is full at 0.35 s.
    const Row rows[] = {{{keypad.key0Button}, 0.2, 0},
                        {{keypad.key7Button, keypad.key8Button, keypad.key9Button}, 0.3, 0.05},
                        {{keypad.key4Button, keypad.key5Button, keypad.key6Button}, 0.35, 0.1},
                        {{keypad.key1Button, keypad.key2Button, keypad.key3Button}, 0.4, 0.15}};
    for (const Row& row : rows) {
        auto zoom = keyframes(QStringLiteral("transform.scale"), {0.001, 0.001, 1.0}, {0, row.middleKeyTime, 1}, entrance + row.extra);
        // One function for each of the two stretches between the three values: the wait, then the
        // growth.
        zoom->timingFunctions = {ui::MediaTimingFunction::linear(), ui::MediaTimingFunction::easeOut()};
        for (const auto& key : row.keys) {
            if (key) key->layer()->addAnimation(zoom, zoomKey);
        }
    }
}

double PasscodeKeypadMotion::dotSpacing(double screenWidth, double dotWidth, int count) {
    // One dot has no gap, and the division below would be by zero.
    if (count < 2) return 0;
    return ((screenWidth - 40) * 0.6 - dotWidth * count) / (count - 1);
}

void PasscodeKeypadMotion::rebuildDots(ui::StackView& dots, int count, double screenWidth, const ui::Image& dot,
                                       const ui::Image& empty) {
    dots.setDistribution(ui::StackViewDistribution::EqualSpacing);
    // A copy, so removing views does not disturb the loop.
    const auto old = dots.subviews();
    for (const auto& view : old) view->removeFromSuperview();
    for (int i = 0; i < count; ++i) {
        const auto view = ui::make<ui::ImageView>(dot);
        view->setContentMode(ui::ContentMode::ScaleAspectFit);
        dots.addArrangedSubview(view);
    }
    dots.setSpacing(dotSpacing(screenWidth, dot.isNull() ? 0 : dot.size().width, count));
    showFilledDots(dots, 0, empty, empty);
}

void PasscodeKeypadMotion::showFilledDots(const ui::StackView& dots, int filled, const ui::Image& on, const ui::Image& off) {
    int index = 0;
    for (const auto& view : dots.arrangedSubviews()) {
        if (const auto image = std::dynamic_pointer_cast<ui::ImageView>(view)) {
            image->setImage(index < filled ? on : off);
            // The two pictures may differ in size, so the view is fitted again after each change.
            image->sizeToFit();
        }
        ++index;
    }
}

}  // namespace velkaro
