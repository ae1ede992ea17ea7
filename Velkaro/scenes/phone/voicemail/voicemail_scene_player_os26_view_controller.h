#pragma once

#include "Velkaro/cues/voicemail_cue.h"
#include "Velkaro/scenes/kit/header_center26_view.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_look.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_playback.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/slider.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// The os26 and later player: the caller in the navigation bar, the timestamp, the played and
// remaining time around the slider, share, back, play, speaker and delete, for an unknown caller the
// add-contact and "Report Spam" buttons, and the transcript. On a system of 26 or later a call button
// in the bar ends the step. In dark mode it is drawn white on black, like the list it opens from.
class VoicemailScenePlayerOS26ViewController : public ui::ViewController {
public:
    VoicemailScenePlayerOS26ViewController(VoicemailListLook look, std::shared_ptr<VoicemailCue::VoicemailData> message);

    // A record of no caller read as a name (a number, an empty name, letters outside Latin) is unknown.
    static bool isKnownCaller(const VoicemailCue::VoicemailData* message);
    // Without a record the message plays this long, simulated.
    static constexpr std::int64_t durationWithoutRecord = 10;

    const std::shared_ptr<VoicemailCue::VoicemailData> data;
    bool toggleFromEverywhere = false;
    bool isSpeakerOn = false;
    std::function<void()> didEndCallback;

    std::shared_ptr<HeaderCenter26View> titleView;
    std::shared_ptr<ui::Label> timestampLabel, currentTimeLabel, durationLabel, transcriptCaption, transcriptionLabel;
    std::shared_ptr<ui::Slider> slider;
    std::shared_ptr<ui::Button> exportButton, backButton, playButton, volumeButton, trashButton, addContactButton, reportSpamButton;
    const std::shared_ptr<VoicemailPlayback>& playback() const { return playback_; }

    void didPressCall();
    void toggleSpeaker();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;

private:
    void showPlayback();
    void updateSpeakerButton();

    VoicemailListLook look_;
    // What is drawn black in light mode: in dark mode the player's calibrated white on black.
    ui::Color ink() const { return darkInk_.value_or(ui::Color::black()); }
    std::optional<ui::Color> darkInk_;
    std::shared_ptr<VoicemailPlayback> playback_ = VoicemailPlayback::create();
};

}  // namespace velkaro
