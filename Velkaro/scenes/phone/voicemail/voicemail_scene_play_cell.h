#pragma once

#include "Velkaro/scenes/phone/voicemail/voicemail_playback.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_cell.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/scrolling/table_view.h"
#include "platform/ui/views/responder_view.h"

#include <vector>

namespace velkaro {

// The opened row's control pictures, calibrated for the look.
struct VoicemailControlPictures {
    ui::Image play, pause, speaker, speakerOff;
    static VoicemailControlPictures of(const ScreenLook& look);
};

// An opened message: the closed row's texts over a play button, the progress slider between the
// played and remaining time, the speaker button and the timestamp; with a transcript, that too,
// between straight double quotes. A touch no control takes starts or pauses the message.
class VoicemailScenePlayCell : public VoicemailSceneCell, public ui::Responder {
public:
    VoicemailScenePlayCell(const QString& reuseIdentifier, bool withTranscript);

    static constexpr double rowHeight = 150;
    static constexpr double transcriptRowHeight = 210;

    std::shared_ptr<VoicemailCue::VoicemailData> data;
    std::shared_ptr<ui::Button> playButton, speakerButton;
    std::shared_ptr<ui::Slider> slider;
    std::shared_ptr<ui::Label> currentTimeLabel, totalTimeLabel, timestampLabel, transcriptionLabel;
    bool isSpeakerOn = true;

    const std::shared_ptr<VoicemailPlayback>& playback() const { return playback_; }
    // Shows the message paused at its start; its sound, or none, loads into the shared player.
    void show(const std::shared_ptr<VoicemailCue::VoicemailData>& message, const ScreenLook& look);
    void toggleSpeaker();
    // The opened row stays white in dark mode too, so its name stays black to be read.
    ui::Color nameColor(const ScreenLook&) const override { return ui::Color::black(); }

    void layoutSubviews() override;
    void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;
    std::shared_ptr<ui::Responder> nextResponder() const override { return ui::responderAfterView(*this); }

protected:
    void setUp() override;
    std::shared_ptr<ui::Responder> sharedResponder() override { return std::dynamic_pointer_cast<ui::Responder>(shared_from_this()); }

private:
    void showPlayback();
    void updateSpeakerButton();

    bool withTranscript_;
    VoicemailControlPictures pictures_;
    std::shared_ptr<VoicemailPlayback> playback_ = VoicemailPlayback::create();
};

// The playback rows a table shows now.
std::vector<std::shared_ptr<VoicemailScenePlayCell>> playCellsOf(const std::shared_ptr<ui::TableView>& table);

}  // namespace velkaro
