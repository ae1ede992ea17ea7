#pragma once

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell.h"
#include "Velkaro/uikit/wave_image_view.h"
#include "platform/ui/controls/button.h"

#include <optional>

namespace velkaro {

// The other side's voice message: a tap plays it over audioDuration seconds (its waveform revealed and
// its time counting up), pauses and resumes it; at the end the raise hint and then the keep note show.
// Idle → playing → paused → playing → finished; a tap when finished starts afresh.
class KvtMessagesCollectionViewRecordCellIncoming : public KvtMessagesCollectionViewRecordCell {
public:
    static inline const QString nibName = QStringLiteral("KvtMessagesCollectionViewRecordCellIncoming");
    static inline const QString reuseIdentifier = QStringLiteral("IncomingAudioCell");
    static inline const QString raiseToTalk = QStringLiteral("Raise to talk");
    static inline const QString raiseToListen = QStringLiteral("Raise to listen");
    static inline const QString hintLead = QStringLiteral("Raise to talk ");
    static inline const QString expiryNote = QStringLiteral(" Expires in 2m");
    static constexpr double defaultAudioDuration = 10;
    // Fade out, new text, fade in.
    static constexpr double hintFadeHalf = 0.2;
    static constexpr double hintFollowUpDelay = 2;
    static constexpr double hintFollowUpFade = 0.2;

    KvtMessagesCollectionViewRecordCellIncoming() : KvtMessagesCollectionViewRecordCell(KvtCellDirection::incoming) {}

    std::shared_ptr<ui::Button> playButton;
    std::shared_ptr<WaveImageView> waveView;
    std::shared_ptr<ui::Label> raiseLabel;
    double audioDuration = defaultAudioDuration;
    // Played on play; without one the waveform and the time still run, silently.
    std::optional<QString> audioFile;

    std::vector<std::shared_ptr<ui::View>> ownRowViews() const override { return {playButton, waveView, timeLabel}; }
    std::shared_ptr<ui::Label> hintLabel() const override { return raiseLabel; }

    void togglePlay();
    // "Raise to talk " in the label's colour and the expiry note in expiryColor; 2 s later the plain hint
    // and the keep note. A follow-up still pending when the cell is reused or gone does nothing.
    void showRaiseToTalkHint(const ui::Color& expiryColor);
    bool isPlaying() const { return playButton->isSelected(); }

    void prepareForReuse() override;

protected:
    void setUp() override;

private:
    void playbackProgressed(double fraction);
    void revealFinished();
    void finishHint();

    // Counts reuses, so a pending follow-up can tell it belongs to an earlier row.
    int hintGeneration_ = 0;
};

}  // namespace velkaro
