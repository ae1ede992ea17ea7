#pragma once

#include "platform/foundation/clock.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/images/symbol.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// The voice-message recorder bar shown in place of the input field: a red dot, the elapsed time
// counting on the player's clock (up to the scripted length when there is one) and a send button.
class AudioRecordViewController : public ui::ViewController {
public:
    // Elapsed whole seconds of the recording.
    int timeCount = 0;
    // Run once when the recording is sent.
    std::function<void()> didSendCallback;

    // Starts counting from zero; with a length the count stops there.
    void start(std::optional<int> duration);
    // Sends the recording: stops the count and runs the callback once.
    void send();
    void stop();
    bool isRecording() const { return bool(timer_); }

    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::Button>& sendButton() const { return sendButton_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

    // A capsule behind the recorder's controls: glass on systems from 26 (clear glass before 27),
    // with the picture over it only before 27; plain and empty on older systems.
    static std::shared_ptr<ui::View> makeCapsuleBackground(const std::optional<ui::Image>& image);
    // The close symbol's size and weight, made once.
    static const ui::SymbolConfiguration& closeSymbolConfiguration();
    static QString timeText(int seconds);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void tick();

    std::shared_ptr<ui::View> dotView_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::Button> sendButton_;
    std::shared_ptr<ui::Button> closeButton_;
    foundation::TimerPtr timer_;
    std::optional<int> duration_;
};

}  // namespace velkaro
