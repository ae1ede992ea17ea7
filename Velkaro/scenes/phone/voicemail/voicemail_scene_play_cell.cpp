/*
 * Extends the closed voicemail row into an opened one with a play button, progress slider, speaker
 * button and optional transcript. setUp wires the controls to the cell's playback object, whose
 * change callback runs showPlayback to bring times, slider and button picture up to date. show
 * loads a message into that playback and the labels, and may be called again when the cell is
 * reused. The speaker state lives in the cell and is written through to the message it shows.
 * playCellsOf lets the owner of a table reach its visible rows of this kind.
 */
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_play_cell.h"

#include "Velkaro/scenes/phone/voicemail/voicemail_duration.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_label.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

constexpr double sideMargin = 16;
constexpr double controlSide = 36;

std::shared_ptr<ui::Label> timeLabel(ui::TextAlignment alignment) {
    // Digits of equal width keep the time text from shifting as it counts.
    return makeVoicemailLabel(ui::Font::monospacedDigitSystemFont(13), ui::Color::white(0.55), alignment);
}

}  // namespace

VoicemailControlPictures VoicemailControlPictures::of(const ScreenLook& look) {
    return {look.picture(QStringLiteral("icon_voicemail_play")), look.picture(QStringLiteral("icon_voicemail_pause")),
            look.picture(QStringLiteral("icon_voicemail_speaker")), look.picture(QStringLiteral("icon_voicemail_speaker_off"))};
}

VoicemailScenePlayCell::VoicemailScenePlayCell(const QString& reuseIdentifier, bool withTranscript)
    : VoicemailSceneCell(reuseIdentifier, false), withTranscript_(withTranscript) {}

void VoicemailScenePlayCell::setUp() {
    // The base step creates the labels and the separator that layoutSubviews later moves, so it
    // runs first.
    VoicemailSceneCell::setUp();
    setBackgroundColor(ui::Color::whiteColor());
    contentView()->setBackgroundColor(ui::Color::whiteColor());
    playButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    speakerButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    slider = ui::make<ui::Slider>();
    slider->setMinimumTrackTintColor(ui::Color::white(0.6));
    slider->setMaximumTrackTintColor(ui::Color::white(0.9));
    slider->setThumbImage(ui::Symbol::image(QStringLiteral("circle.fill"), ui::SymbolConfiguration{.pointSize = 8}), ui::ControlStateNormal);
    currentTimeLabel = timeLabel(ui::TextAlignment::Left);
    totalTimeLabel = timeLabel(ui::TextAlignment::Right);
    timestampLabel = timeLabel(ui::TextAlignment::Left);
    transcriptionLabel = makeVoicemailLabel(ui::Font::systemFont(15), ui::Color::black());
    // Zero means no limit on the number of lines.
    transcriptionLabel->setNumberOfLines(0);
    transcriptionLabel->setHidden(!withTranscript_);
    for (const std::shared_ptr<ui::View>& piece :
         {std::static_pointer_cast<ui::View>(playButton), std::static_pointer_cast<ui::View>(speakerButton),
          std::static_pointer_cast<ui::View>(slider), std::static_pointer_cast<ui::View>(currentTimeLabel),
          std::static_pointer_cast<ui::View>(totalTimeLabel), std::static_pointer_cast<ui::View>(timestampLabel),
          std::static_pointer_cast<ui::View>(transcriptionLabel)})
        contentView()->addSubview(piece);

    const auto self = std::static_pointer_cast<VoicemailScenePlayCell>(shared_from_this());
    // The cell owns the controls and the playback object that keep these callbacks, so they get a
    // weak pointer; a shared one would form a cycle and the cell would never be freed.
    const std::weak_ptr<VoicemailScenePlayCell> weak = self;
    using Cell = VoicemailScenePlayCell;
    playButton->addAction(foundation::guard(weak, [](Cell& cell, ui::Control&) { cell.playback_->togglePlaying(); }),
                          ui::ControlEventTouchUpInside);
    speakerButton->addAction(foundation::guard(weak, [](Cell& cell, ui::Control&) { cell.toggleSpeaker(); }), ui::ControlEventTouchUpInside);
    // isSeeking is true from touch down until the finger lifts, inside the slider or outside it;
    // value changes in between go to seekTo together with the slider's maximum.
    slider->addAction(foundation::guard(weak, [](Cell& cell, ui::Control&) { cell.playback_->isSeeking = true; }), ui::ControlEventTouchDown);
    slider->addAction(foundation::guard(weak, [](Cell& cell, ui::Control&) { cell.playback_->isSeeking = false; }),
                      ui::ControlEventTouchUpInside | ui::ControlEventTouchUpOutside);
    slider->addAction(foundation::guard(weak, [](Cell& cell, ui::Control&) {
                          cell.playback_->seekTo(static_cast<float>(cell.slider->value()), static_cast<float>(cell.slider->maximumValue()));
                      }),
                      ui::ControlEventValueChanged);
    playback_->changed = foundation::guard(weak, [](VoicemailScenePlayCell& cell) { cell.showPlayback(); });
    // This length stands until show sets the message's own.
    playback_->setDuration(10);
    updateSpeakerButton();
}

void VoicemailScenePlayCell::show(const std::shared_ptr<VoicemailCue::VoicemailData>& message, const ScreenLook& look) {
    // The pictures are replaced before showPlayback, which takes the play or pause image from
    // them.
    pictures_ = VoicemailControlPictures::of(look);
    showPlayback();
    // updateSpeakerButton writes through data, so the previous message is let go before the new
    // one's state is taken over. With a null message data stays null, and later speaker toggles
    // change just the button.
    data = nullptr;
    playback_->load(message ? message->file : std::nullopt);
    if (!message) return;
    configure(*message, look);
    isSpeakerOn = message->enableSpeaker;
    playback_->setDuration(parseVoicemailDuration(message->duration));
    timestampLabel->setText(message->timestamp);
    transcriptionLabel->setText(u'"' + message->transcription + u'"');
    // Set after isSpeakerOn has been copied from the message, so the write in updateSpeakerButton
    // stores back the same value.
    data = message;
    updateSpeakerButton();
}

void VoicemailScenePlayCell::showPlayback() {
    // Both labels use whole seconds so that they add up: at 3.7 of 10 seconds they are given 3 and
    // 7. The slider keeps the fraction.
    const auto played = static_cast<std::int64_t>(playback_->currentTime());
    currentTimeLabel->setText(voicemailTimeText(played, false));
    totalTimeLabel->setText(voicemailRemainingText(playback_->duration() - played, false));
    slider->setMaximumValue(playback_->sliderMaximum());
    slider->setValue(static_cast<float>(playback_->currentTime()), true);
    playButton->setImage(playback_->isPlaying() ? pictures_.pause : pictures_.play, ui::ControlStateNormal);
}

void VoicemailScenePlayCell::toggleSpeaker() {
    isSpeakerOn = !isSpeakerOn;
    updateSpeakerButton();
}

void VoicemailScenePlayCell::updateSpeakerButton() {
    speakerButton->setImage(isSpeakerOn ? pictures_.speaker : pictures_.speakerOff, ui::ControlStateNormal);
    // Each toggle is stored in the message at once, so showing it again restores the choice.
    if (data) data->enableSpeaker = isSpeakerOn;
}

// The row toggles itself here, which is why the screen's tap handler skips the row under the
// finger.
void VoicemailScenePlayCell::touchesBegan(const ui::Touches&, const ui::Event&) { playback_->togglePlaying(); }

void VoicemailScenePlayCell::layoutSubviews() {
    VoicemailSceneCell::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    // This comes to 34, the same left edge the closed row uses without a picture, so the controls
    // line up under the name.
    const double left = sideMargin + 18;
    timestampLabel->setFrame({left, 58, width - left - sideMargin, 18});
    currentTimeLabel->setFrame({left, 80, 48, 18});
    totalTimeLabel->setFrame({width - sideMargin - 52, 80, 52, 18});
    // At a width of 390 the slider runs from 86 to 318, leaving 4 points to the played time ending
    // at 82 and to the remaining time starting at 322.
    slider->setFrame({left + 52, 78, std::max(0.0, width - left - sideMargin - 108), 22});
    playButton->setFrame({left, 104, controlSide, controlSide});
    speakerButton->setFrame({width - sideMargin - controlSide, 104, controlSide, controlSide});
    transcriptionLabel->setFrame({left, 146, width - left - sideMargin, transcriptRowHeight - 152});
    // The base layout has just put the separator at the closed row's height, so it is moved to the
    // bottom of this taller row.
    separator->setFrame({left, bounds().size.height - 0.5, width - left, 0.5});
}

std::vector<std::shared_ptr<VoicemailScenePlayCell>> playCellsOf(const std::shared_ptr<ui::TableView>& table) {
    std::vector<std::shared_ptr<VoicemailScenePlayCell>> cells;
    // A null table gives an empty list, so callers can loop without a check.
    if (!table) return cells;
    for (const auto& cell : table->visibleCells())
        if (auto playing = std::dynamic_pointer_cast<VoicemailScenePlayCell>(cell)) cells.push_back(std::move(playing));
    return cells;
}

}  // namespace velkaro
