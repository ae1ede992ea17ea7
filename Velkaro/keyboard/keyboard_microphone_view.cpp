/*
 * Draws a looping waveform with a tappable keyboard picture below it. setUp builds both image
 * views and gives the waveform the size of its first frame; layoutSubviews later keeps that height
 * and takes the width from the bounds. refreshSiriAnimation fetches the frames again without
 * resizing, and a tap on the keyboard picture ends in the callback set by the page's owner.
 */
#include "Velkaro/keyboard/keyboard_microphone_view.h"

#include "Velkaro/keyboard/keyboard_glyphs.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

#include <limits>

namespace velkaro {

KeyboardMicrophoneView::KeyboardMicrophoneView(const ui::Rect& frame, KeyboardEnvironment environment, FrameSource frames)
    : ui::View(frame), environment_(std::move(environment)), frames_(std::move(frames)) {}

void KeyboardMicrophoneView::setUp() {
    ui::View::setUp();
    imageView_ = ui::make<ui::ImageView>();
    keyboardImageView_ = ui::make<ui::ImageView>();
    setBackgroundColor(environment_.calibratedColor(ui::Color(0.85, 0.85, 0.88, 1)));
    addSubview(imageView_);
    loadWaveform(true);
    keyboardImageView_->setImage(keyboardImage(QStringLiteral("icon_messages_keyboard")));
    addSubview(keyboardImageView_);
    keyboardImageView_->setUserInteractionEnabled(true);
    // The recognizer belongs to a view this page owns, so a strong capture would form a cycle and
    // keep the page alive.
    std::weak_ptr<KeyboardMicrophoneView> weak = std::static_pointer_cast<KeyboardMicrophoneView>(shared_from_this());
    auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
        if (recognizer.state() != ui::GestureRecognizerState::Recognized) return;
        if (const auto page = weak.lock()) page->tapKeyboardButton();
    });
    keyboardImageView_->addGestureRecognizer(tap);
    refreshSiriAnimation();
}

void KeyboardMicrophoneView::loadWaveform(bool sizeToFit) {
    const std::vector<ui::Image> frames = frames_ ? frames_() : std::vector<ui::Image>{};
    imageView_->setImage(frames.empty() ? ui::Image() : frames.front());
    if (sizeToFit) imageView_->sizeToFit();
    imageView_->setAnimationImages(frames);
    imageView_->setAnimationRepeatCount(0);  // endless
    imageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
    // At 60 frames per second, 90 frames give a pass of 1.5 seconds.
    imageView_->setAnimationDuration(static_cast<double>(frames.size()) / framesPerSecond);
}

void KeyboardMicrophoneView::refreshSiriAnimation() { loadWaveform(false); }

void KeyboardMicrophoneView::tapKeyboardButton() {
    if (callback) callback();
}

void KeyboardMicrophoneView::layoutSubviews() {
    ui::View::layoutSubviews();
    // Centred, 8 points in from either side; the keyboard button centred 28 points above the safe bottom.
    const ui::Rect box = bounds();
    // Read back from the frame that loadWaveform(true) sized; the new frame keeps the same height,
    // so repeated layouts do not change it.
    const double height = imageView_->frame().size.height;
    imageView_->setFrame({8, (box.size.height - height) / 2, box.size.width - 16, height});
    keyboardImageView_->sizeToFit();
    const ui::Size button = keyboardImageView_->frame().size;
    const double bottom = box.size.height - safeAreaInsets().bottom - 28;
    keyboardImageView_->setFrame({(box.size.width - button.width) / 2, bottom - button.height, button.width, button.height});
}

}  // namespace velkaro
