#pragma once

#include "Velkaro/keyboard/keyboard_environment.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/views/view.h"

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// The dictation page that replaces the keys while the keyboard imitates voice input: an animated
// voice waveform with a keyboard button below it.
class KeyboardMicrophoneView : public ui::View {
public:
    static constexpr double framesPerSecond = 60;
    using FrameSource = std::function<std::vector<ui::Image>()>;

    // frames: the scene's prepared waveform pictures (none gives no image and a zero duration).
    KeyboardMicrophoneView(const ui::Rect& frame, KeyboardEnvironment environment, FrameSource frames = {});

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::ImageView>& keyboardImageView() const { return keyboardImageView_; }
    std::function<void()> callback;

    virtual void refreshSiriAnimation();
    void tapKeyboardButton();
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void loadWaveform(bool sizeToFit);

    KeyboardEnvironment environment_;
    FrameSource frames_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::ImageView> keyboardImageView_;
};

}  // namespace velkaro
