/*
 * Plays an incoming voice message and walks its hint labels through their sequence afterwards. The
 * state has no variable of its own: a selected play button means playing, a paused waveform means
 * paused, and neither means a tap starts afresh. The waveform's animation drives the time label
 * and the finish, while the sound comes from an audio player shared with the rest of the program.
 * Callbacks hold the cell or label weakly, and a generation number that grows on reuse cancels a
 * late hint.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell_incoming.h"

#include "Velkaro/uikit/audio_player.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

#include <QUrl>

#include <cmath>

namespace velkaro {

namespace {
const ui::Color systemLightGray = ui::Color::white(2.0 / 3.0);
constexpr double playingBaseAlpha = 0.2;

// Minutes and seconds padded to two digits: 75 gives 01:15.
QString timeText(int seconds) { return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60); }
}  // namespace

void KvtMessagesCollectionViewRecordCellIncoming::setUp() {
    // Must come first: the raise label below copies its font and colour from the keep label made
    // there.
    KvtMessagesCollectionViewRecordCell::setUp();
    playButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    waveView = ui::make<WaveImageView>();
    waveView->setContentMode(ui::ContentMode::ScaleAspectFit);
    messageBubbleContainerView->addSubview(playButton);
    messageBubbleContainerView->addSubview(waveView);
    raiseLabel = ui::make<ui::Label>();
    raiseLabel->setFont(keepLabel->font());
    raiseLabel->setTextColor(keepLabel->textColor());
    raiseLabel->setText(raiseToListen);
    contentView()->addSubview(raiseLabel);
    keepLabel->setHidden(true);
    // Transparent as well as hidden, so that finishHint can unhide it and then fade it in from 0.
    keepLabel->setAlpha(0);
    // A strong pointer in the button's action would form a cycle, since the cell owns the button.
    // shared_from_this also means the cell must already be held by a shared_ptr when setUp runs,
    // so this can't move into a constructor.
    const std::weak_ptr<KvtMessagesCollectionViewRecordCellIncoming> weak =
        std::static_pointer_cast<KvtMessagesCollectionViewRecordCellIncoming>(shared_from_this());
    playButton->addAction(foundation::guard(weak, [](KvtMessagesCollectionViewRecordCellIncoming& cell, ui::Control&) { cell.togglePlay(); }),
                          ui::ControlEventTouchUpInside);
}

void KvtMessagesCollectionViewRecordCellIncoming::togglePlay() {
    const auto& player = AudioPlayer::shared();
    if (isPlaying()) {
        playButton->setSelected(false);
        waveView->pause();
        player->pause();
        return;
    }
    playButton->setSelected(true);
    // Resuming keeps the callbacks and progress of the run already begun; the code further down
    // would start it over.
    if (waveView->isPaused()) {
        waveView->resume();
        player->play();
        return;
    }
    waveView->setBaseColor(ui::Color::systemBlue().withAlpha(playingBaseAlpha));
    const std::weak_ptr<KvtMessagesCollectionViewRecordCellIncoming> weak =
        std::static_pointer_cast<KvtMessagesCollectionViewRecordCellIncoming>(shared_from_this());
    // Both callbacks are in place before the animation starts, so no progress or finish can be
    // missed.
    waveView->progressCallback =
        foundation::guard(weak, [](KvtMessagesCollectionViewRecordCellIncoming& cell, double fraction) { cell.playbackProgressed(fraction); });
    waveView->didFinishCallback = foundation::guard(weak, [](KvtMessagesCollectionViewRecordCellIncoming& cell) { cell.revealFinished(); });
    waveView->animateWithDuration(audioDuration);
    if (audioFile) player->playURL(QUrl::fromLocalFile(*audioFile));
}

void KvtMessagesCollectionViewRecordCellIncoming::playbackProgressed(double fraction) {
    // Whole seconds, rounded down: 0.75 of a 10 second message shows 00:07. The clamp keeps a
    // fraction outside 0 to 1 from showing a time beyond the message's length.
    const int seconds = std::max(0, int(std::trunc(std::clamp(fraction, 0.0, 1.0) * audioDuration)));
    const std::weak_ptr<KvtMessagesCollectionViewRecordCellIncoming> weak =
        std::static_pointer_cast<KvtMessagesCollectionViewRecordCellIncoming>(shared_from_this());
    // The label changes on the next turn of the main loop, never inside the waveform's frame.
    foundation::DispatchQueue::main().asyncAfter(
        0, foundation::guard(weak, [seconds](KvtMessagesCollectionViewRecordCellIncoming& cell) { cell.timeLabel->setText(timeText(seconds)); }));
}

// Brings button, waveform and player back to rest before the hint starts, so a tap while the hint
// is fading begins a new run.
void KvtMessagesCollectionViewRecordCellIncoming::revealFinished() {
    playButton->setSelected(false);
    waveView->stopAnimation();
    waveView->setProgress(0);
    waveView->setBaseColor(systemLightGray);
    AudioPlayer::shared()->stop();
    showRaiseToTalkHint(ui::Color::systemBlue());
}

void KvtMessagesCollectionViewRecordCellIncoming::showRaiseToTalkHint(const ui::Color& expiryColor) {
    ui::TextAttributes lead;
    lead.font = raiseLabel->font();
    lead.foregroundColor = raiseLabel->textColor();
    ui::AttributedString hint(hintLead, lead);
    // A copy of the lead's attributes, so the two parts of the hint differ in colour alone.
    ui::TextAttributes expiry = lead;
    expiry.foregroundColor = expiryColor;
    hint.append(expiryNote, expiry);
    const std::weak_ptr<ui::Label> label = raiseLabel;
    ui::View::animate(hintFadeHalf, foundation::guard(label, [](ui::Label& shown) { shown.setAlpha(0); }),
                      foundation::guard(label, [label, hint](ui::Label& shown, bool) {
                          // The text is swapped while the label is at alpha 0, so the change
                          // itself isn't seen. The flag saying whether the fade completed is
                          // ignored, so the label comes back either way.
                          shown.setAttributedText(hint);
                          ui::View::animate(hintFadeHalf, foundation::guard(label, [](ui::Label& again) { again.setAlpha(1); }));
                      }));
    const std::weak_ptr<KvtMessagesCollectionViewRecordCellIncoming> weak =
        std::static_pointer_cast<KvtMessagesCollectionViewRecordCellIncoming>(shared_from_this());
    // The generation is copied now and compared when the 2 seconds are up. If it was 3 and the
    // cell has been reused since, the cell holds 4 and the follow-up does nothing.
    foundation::DispatchQueue::main().asyncAfter(
        hintFollowUpDelay, foundation::guard(weak, [generation = hintGeneration_](KvtMessagesCollectionViewRecordCellIncoming& cell) {
            if (cell.hintGeneration_ == generation) cell.finishHint();
        }));
}

void KvtMessagesCollectionViewRecordCellIncoming::finishHint() {
    const std::weak_ptr<ui::Label> label = raiseLabel;
    ui::View::transition(raiseLabel, hintFollowUpFade, ui::AnimationOptionTransitionCrossDissolve | ui::AnimationOptionAllowUserInteraction,
                         foundation::guard(label, [](ui::Label& shown) { shown.setText(raiseToTalk); }));
    // Unhidden before the fade, because a hidden view shows nothing whatever its alpha.
    keepLabel->setHidden(false);
    const std::weak_ptr<ui::Label> keep = keepLabel;
    ui::View::animate(hintFollowUpFade, foundation::guard(keep, [](ui::Label& shown) { shown.setAlpha(1); }));
}

void KvtMessagesCollectionViewRecordCellIncoming::prepareForReuse() {
    KvtMessagesCollectionViewRecordCell::prepareForReuse();
    ++hintGeneration_;
    // A row still playing stops with its cell: the next row starts at rest.
    if (isPlaying() || waveView->isPaused()) AudioPlayer::shared()->stop();
    playButton->setSelected(false);
    // Cleared before the animation is stopped, so stopping can't report progress or a finish for
    // the old row.
    waveView->progressCallback = nullptr;
    waveView->didFinishCallback = nullptr;
    waveView->stopAnimation();
    waveView->setProgress(0);
    // Reuse can fall in the middle of the hint's fade, which would leave the next row's label
    // transparent.
    raiseLabel->setAlpha(1);
}

}  // namespace velkaro
