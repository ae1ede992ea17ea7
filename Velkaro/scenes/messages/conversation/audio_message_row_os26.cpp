/*
 * Builds one voice message row and runs its playback, with the waveform's animation as the clock.
 * configure gives an idle row its message, togglePlay starts the animation and the shared player,
 * and the waveform's callbacks then move the time label and bring the row back to rest. No state
 * variable exists: playing is the button's selected flag and paused is the waveform's own flag, so
 * the order in which these are read and changed matters. The badge and the time share
 * speedFraction_, from which layoutSubviews works out both positions.
 */
#include "Velkaro/scenes/messages/conversation/audio_message_row_os26.h"

#include "Velkaro/scenes/messages/conversation/audio_message_look.h"
#include "Velkaro/scenes/messages/conversation/audio_message_os26.h"
#include "Velkaro/uikit/audio_player.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <QUrl>

#include <cmath>

namespace velkaro {

namespace {

}  // namespace

void AudioMessageRowOS26::setUp() {
    ui::View::setUp();
    setBackgroundColor(ui::Color::clear());
    playButton_ = ui::make<ui::Button>(ui::ButtonType::Custom);
    waveView_ = ui::make<WaveImageView>();
    timeLabel_ = ui::make<ui::Label>();
    speedBadge_ = ui::make<ui::View>();
    speedGlyphs_ = ui::make<ui::ImageView>();
    addSubview(playButton_);
    addSubview(waveView_);
    addSubview(timeLabel_);
    // shared_from_this needs a shared_ptr that already owns the row, so this setup cannot run from
    // a constructor. The action is stored in a button the row owns; a strong pointer in it would
    // keep the row alive through its own child.
    const std::weak_ptr<AudioMessageRowOS26> weak = std::static_pointer_cast<AudioMessageRowOS26>(shared_from_this());
    playButton_->addAction(foundation::guard(weak, [](AudioMessageRowOS26& row, ui::Control&) { row.togglePlay(); }),
                           ui::ControlEventTouchUpInside);
    waveView_->setTintColor(ui::Color::clear());
    // The reveal moves in whole bars.
    waveView_->snapStep = 4;
    waveView_->setContentMode(ui::ContentMode::Center);
    timeLabel_->setFont(AudioMessageOS26::timeFont());
    timeLabel_->setTextAlignment(ui::TextAlignment::Right);
    speedBadge_->setUserInteractionEnabled(false);
    // Hidden and transparent match the starting flag of false. setShowingPlaybackSpeed(false, ...)
    // returns early in that state, so nothing else would hide a fresh badge.
    speedBadge_->setHidden(true);
    speedBadge_->setAlpha(0);
    addSubview(speedBadge_);
    speedBadge_->addSubview(speedGlyphs_);
}

std::shared_ptr<AudioMessageRowOS26> AudioMessageRowOS26::install(KvtMessagesCollectionViewRecordCell& cell) {
    const auto& container = cell.messageBubbleContainerView;
    // A container that already holds a row gives it back, so repeated calls for one cell neither
    // stack rows nor add constraints twice.
    for (const auto& view : container->subviews())
        if (auto row = std::dynamic_pointer_cast<AudioMessageRowOS26>(view)) return row;
    // The cell's own views are hidden rather than removed; the list may hold null entries, which
    // are skipped.
    for (const auto& view : cell.ownRowViews())
        if (view) view->setHidden(true);
    auto row = ui::make<AudioMessageRowOS26>();
    container->addSubview(row);
    const auto bottom = ui::anchors(container).bottom;
    KvtRecordRowPlacement placement{.row = row, .rowHeight = height, .captionInset = captionInset, .captionTop = captionTop,
                                    .keepBaseline = {}, .raiseBaseline = {}, .bottomLabelGap = {}};
    placement.keepBaseline = ui::anchors(cell.keepLabel).firstBaseline.constraintEqualTo(bottom);
    // The row keeps the same constraint objects that go into the placement, so a caller can set
    // their constants later through the row. The keep label's comes first, and the hint label's
    // second if there is one.
    row->captionBaselines.push_back(placement.keepBaseline);
    if (const auto raise = cell.hintLabel()) {
        placement.raiseBaseline = ui::anchors(raise).firstBaseline.constraintEqualTo(bottom);
        row->captionBaselines.push_back(placement.raiseBaseline);
        placement.raiseLeading = raiseLeading;
        placement.keepTrailing = keepTrailingWithRaise;
    } else {
        placement.keepTrailing = keepTrailing;
        placement.bottomLabelGap = statusGapBeforeKeep;
    }
    cell.hostRow(std::move(placement));
    return row;
}

// speedFraction_ is only ever set to 0 or 1, so this computes the two end positions; the movement
// between them comes from the animation around the layout pass in setShowingPlaybackSpeed.
void AudioMessageRowOS26::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect b = bounds();
    const double midY = b.size.height / 2;
    playButton_->setFrame({playCenterX - playEdge / 2, midY - playEdge / 2, playEdge, playEdge});
    waveView_->setFrame({waveLeading, midY - AudioMessageOS26::waveHeight / 2, AudioMessageOS26::waveWidth, AudioMessageOS26::waveHeight});
    // At rest the time ends 14 points inside the trailing edge; with the badge shown it sits centred
    // under the badge, lower by a line.
    const double x = speedFraction_;
    const ui::Size time = timeLabel_->sizeThatFits({b.size.width, b.size.height});
    // In a row 200 wide with a time 30 wide, the centre at rest is 200 - 14 - 15 = 171. With the
    // badge shown it is 200 - 31.33 = 168.67, the badge's own centre.
    const double restCenter = b.size.width - timeTrailingInset - time.width / 2;
    const double center = restCenter + x * (b.size.width - badgeCenterInset - restCenter);
    timeLabel_->setFrame({center - time.width / 2, midY + badgeTimeDrop * x - time.height / 2, time.width, time.height});
    const double lineHeight = AudioMessageOS26::speedTimeFont().lineHeight();
    // At 0 the top is half a line above the middle and the height is nothing; at 1 it is badgeRise
    // above the middle. In a row 76.34 high that is 38.17 - 18.98 = 19.19.
    const double badgeTop = midY + (lineHeight / 2 - badgeRise) * x - lineHeight / 2;
    speedBadge_->setFrame({b.size.width - badgeCenterInset - badgeWidth / 2, badgeTop, badgeWidth, badgeHeight * x});
    speedBadge_->layer()->setCornerRadius(badgeHeight * x / 2);
    speedBadge_->setClipsToBounds(isShowingPlaybackSpeed_);
    // The glyphs keep their full size while the badge's height changes, so the clipping badge
    // uncovers them instead of squeezing them.
    speedGlyphs_->setFrame({0, 0, badgeWidth, badgeHeight});
}

// Colours and pictures are renewed on each call, even for a row that goes on playing; the message,
// its length and the waveform picture change only past the early return.
void AudioMessageRowOS26::configure(const Message& message, bool outgoing, Appearance look, bool dark,
                                    const std::function<ui::Color(const ui::Color&)>& calibrate, const Pictures& pictures) {
    // An empty calibrate leaves the colour as it is.
    const auto shown = [&calibrate](const ui::Color& color) { return calibrate ? calibrate(color) : color; };
    playButton_->setTintColor(shown(outgoing ? ui::Color::whiteColor() : AudioMessageOS26::incomingTint));
    playButton_->setImage(pictures.play, ui::ControlStateNormal);
    playButton_->setImage(pictures.pause, ui::ControlStateSelected);
    // Selected and highlighted together is a state of its own; giving it the pause picture keeps
    // that picture while a playing row's button is pressed.
    playButton_->setImage(pictures.pause, ui::ControlStateSelected | ui::ControlStateHighlighted);
    speedGlyphs_->setImage(pictures.speedGlyphs);
    const ui::Color base = dark ? ui::Color{235 / 255.0, 235 / 255.0, 245 / 255.0, 1} : ui::Color{60 / 255.0, 60 / 255.0, 67 / 255.0, 1};
    timeLabel_->setTextColor(shown(outgoing ? AudioMessageOS26::outgoingTimeColor : base.withAlpha(0.6)));
    // An outgoing waveform has one colour for rest and played; an incoming one takes the same base
    // at 0.215 for rest, 0.31 for played and 0.115 for unplayed.
    restColor_ = shown(outgoing ? AudioMessageOS26::outgoingWaveColor : base.withAlpha(0.215));
    playedColor_ = shown(outgoing ? AudioMessageOS26::outgoingWaveColor : base.withAlpha(0.31));
    unplayedColor_ = shown(outgoing ? AudioMessageOS26::outgoingUnplayedColor : base.withAlpha(0.115));
    speedBadge_->setBackgroundColor(shown(ui::Color{120 / 255.0, 120 / 255.0, 128 / 255.0, dark ? 0.32 : 0.16}));
    speedGlyphs_->setTintColor(shown(dark ? ui::Color::whiteColor() : ui::Color::black()));
    // A playing or paused row keeps its state for the same message on the same side.
    if (message_ == message.identity && message.identity && outgoing_ == outgoing && (isPlaying() || isPaused())) return;
    showsPlaybackSpeed_ = !outgoing && AudioMessageLook::forLook(look).incomingPlaybackSpeed;
    resetPlayback();
    message_ = message.identity;
    outgoing_ = outgoing;
    // A negative length counts as 0.
    duration_ = std::max(0, message.duration);
    audioFile_ = message.audioFile;
    waveView_->setImage(outgoing ? AudioMessageOS26::outgoingWaveImage() : AudioMessageOS26::incomingWaveImage());
    waveView_->setBaseColor(restColor_);
    waveView_->setFillColor(playedColor_);
    timeLabel_->setText(AudioMessageOS26::timeText(duration_));
    setNeedsLayout();
}

void AudioMessageRowOS26::resetPlayback() {
    // The shared player may be playing for another row, so it is stopped only if this row is
    // playing or paused. The check must come before the button is deselected below, since
    // isPlaying reads that flag.
    if (isPlaying() || isPaused()) AudioPlayer::shared()->stop();
    // The callbacks go before the progress returns to 0, so the reset cannot report progress or an
    // end to the row.
    waveView_->progressCallback = nullptr;
    waveView_->didFinishCallback = nullptr;
    waveView_->setProgress(0);
    playButton_->setSelected(false);
    setShowingPlaybackSpeed(false, false);
}

// Playing goes to paused, paused to playing, and idle starts from the beginning. The waveform and
// the player are paused and resumed together, or the bars would drift from the sound.
void AudioMessageRowOS26::togglePlay() {
    const auto& player = AudioPlayer::shared();
    if (isPlaying()) {
        playButton_->setSelected(false);
        waveView_->pause();
        player->pause();
        return;
    }
    playButton_->setSelected(true);
    if (isPaused()) {
        waveView_->resume();
        player->play();
        return;
    }
    waveView_->setBaseColor(unplayedColor_);
    waveView_->setFillColor(playedColor_);
    const std::weak_ptr<AudioMessageRowOS26> weak = std::static_pointer_cast<AudioMessageRowOS26>(shared_from_this());
    // The callbacks are in place before the animation starts. The row owns the waveform that
    // stores them, so they too hold it weakly.
    waveView_->progressCallback = foundation::guard(weak, [](AudioMessageRowOS26& row, double progress) { row.playbackProgressed(progress); });
    waveView_->didFinishCallback = foundation::guard(weak, [](AudioMessageRowOS26& row) { row.playbackFinished(); });
    if (showsPlaybackSpeed_) {
        timeLabel_->setText(AudioMessageOS26::timeText(0));
        setShowingPlaybackSpeed(true, true);
    }
    // The animation alone reports progress and the end, which is why a message without a file
    // still runs its full length.
    waveView_->animateWithDuration(duration_);
    if (audioFile_) player->playURL(QUrl::fromLocalFile(*audioFile_));
}

void AudioMessageRowOS26::playbackProgressed(double progress) {
    // Rounds to the nearest whole unit: 0.4 of 12 is 4.8 and shows as 5, and a progress above 1
    // counts as 1.
    const int elapsed = int(std::lround(std::clamp(progress, 0.0, 1.0) * duration_));
    // The label changes on the next turn of the main loop, never inside the waveform's frame.
    const std::weak_ptr<AudioMessageRowOS26> weak = std::static_pointer_cast<AudioMessageRowOS26>(shared_from_this());
    foundation::DispatchQueue::main().asyncAfter(0, foundation::guard(weak, [elapsed](AudioMessageRowOS26& row) {
        // The state is checked when the queued change runs, not when it is queued. A change left
        // over after a pause or the end is dropped and cannot overwrite the full length.
        if (row.isPlaying()) row.timeLabel_->setText(AudioMessageOS26::timeText(elapsed));
    }));
}

void AudioMessageRowOS26::playbackFinished() {
    playButton_->setSelected(false);
    waveView_->setProgress(0);
    waveView_->setBaseColor(restColor_);
    timeLabel_->setText(AudioMessageOS26::timeText(duration_));
    setShowingPlaybackSpeed(false, true);
    AudioPlayer::shared()->stop();
    // Called last, so the handler finds the row already at rest.
    if (didFinishPlaying) didFinishPlaying();
}

void AudioMessageRowOS26::setShowingPlaybackSpeed(bool show, bool animated) {
    if (show == isShowingPlaybackSpeed_) return;
    // Set before any layout, because layoutSubviews reads it to decide on clipping.
    isShowingPlaybackSpeed_ = show;
    timeLabel_->setFont(show ? AudioMessageOS26::speedTimeFont() : AudioMessageOS26::timeFont());
    // A hide needs the badge visible too, so that it can be seen shrinking; done hides it
    // afterwards.
    speedBadge_->setHidden(false);
    const double target = show ? 1 : 0;
    const std::weak_ptr<AudioMessageRowOS26> weak = std::static_pointer_cast<AudioMessageRowOS26>(shared_from_this());
    const auto apply = foundation::guard(weak, [target](AudioMessageRowOS26& row) {
        row.speedFraction_ = target;
        row.speedBadge_->setAlpha(target);
        row.setNeedsLayout();
        // The layout is forced here so that the new frames are set inside the animation; left to a
        // later pass, they would jump.
        row.layoutIfNeeded();
    });
    // A hide that ends after a later show changes nothing.
    const auto done = foundation::guard(weak, [show](AudioMessageRowOS26& row, bool) {
        if (!show && !row.isShowingPlaybackSpeed_) row.speedBadge_->setHidden(true);
    });
    if (!animated) {
        apply();
        done(true);
        return;
    }
    ui::View::animateWithSpring(badgeSlideDuration, 0, 1, 0, 0, apply, done);
}

}  // namespace velkaro
