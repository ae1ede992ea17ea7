#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/audio_record_style.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace velkaro {

// The voice recorder in place of the input field: a moving waveform, the red running time and a stop
// button; once stopped, the send button, the finished waveform and the time in a pill. The recording is
// imitated: the shared microphone recorder runs meanwhile, and nothing it captures is kept.
class AudioRecordViewController : public ui::ViewController {
public:
    // Without pictures until a step makes one for its look.
    AudioRecordViewController() = default;
    // The style's pictures as the player shows them.
    AudioRecordViewController(AudioRecordStyle style, const ScreenLook& shown);

    std::shared_ptr<ui::Button> playButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    std::shared_ptr<ui::Button> stopButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    std::function<void()> didSendCallback;
    std::shared_ptr<ui::ImageView> waveImageView = ui::make<ui::ImageView>();
    std::shared_ptr<ui::StackView> stackView = ui::make<ui::StackView>();
    std::shared_ptr<ui::Button> closeButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    std::shared_ptr<ui::StackView> innerStackView = ui::make<ui::StackView>();
    std::shared_ptr<ui::StackView> timeStackView = ui::make<ui::StackView>();
    std::shared_ptr<ui::Label> timeLabel = ui::make<ui::Label>();
    std::shared_ptr<ui::ImageView> timePlusImageView = ui::make<ui::ImageView>();
    // Whole seconds recorded; the conversation posts the voice message with this length.
    int timeCount = 0;
    // The recording stops by itself after this many seconds.
    std::optional<int> maximumTime;

    const AudioRecordStyle& style() const { return style_; }
    // Starts afresh from 0:00, replacing a running count.
    void startRecording(std::optional<int> maximum);
    // The stop button's action: the time jumps to the maximum when there is one; the send state follows.
    void didStop();
    // The send button's action: the button stops again, then the callback runs.
    void didSend();
    // Ends a recording without sending: the count and the microphone stop.
    void cancel();
    bool isRecording() const { return bool(timer_); }
    bool isStopped() const { return stopped_; }

    // The frames of "messages_audio_wave_%04d" as the player shows them, one animation; none without frames.
    static ui::Image calibratedWaveImage(const ScreenLook& shown);
    // A capsule behind the recorder's controls: glass on systems from 26 (clear glass before 27),
    // with the picture over it only before 27; plain and empty on older systems.
    static std::shared_ptr<ui::View> makeCapsuleBackground(const std::optional<ui::Image>& image);
    static const ui::SymbolConfiguration& closeSymbolConfiguration();
    static QString timeText(int seconds);

    static constexpr double sideInset = 20;
    static constexpr double innerSpacing = 12;
    static constexpr double pillCornerRadius = 32;
    static constexpr double markerSize = 8;
    static constexpr double timeRowHeight = 24;
    static constexpr double finishDuration = 0.2;

    void viewDidLoad() override;

private:
    void buildCloseButton();
    void buildPill();
    void showWaveAnimation();
    void tick();
    void setStopButtonAction(void (AudioRecordViewController::*action)());
    void applyFinishedLook();
    void fitTimeRow();
    void stopMicrophone();
    ui::Image picture(const QString& name) const;

    AudioRecordStyle style_;
    // The panel's pictures, calibrated once as it is made, so it holds no calibration of its own.
    std::map<QString, ui::Image> pictures_;
    ui::Image waveImage_;
    foundation::TimerPtr timer_;
    ui::LayoutConstraintPtr timeRowWidth_;
    int stopButtonAction_ = 0;
    bool stopped_ = false;
    bool microphoneOn_ = false;
};

}  // namespace velkaro
