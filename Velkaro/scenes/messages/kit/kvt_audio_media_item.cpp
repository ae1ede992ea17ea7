/*
 * Shows a sound as a message bubble with a play button, a progress bar and a time label, and plays
 * it. mediaView builds the bubble on demand and caches it, together with a player that reads the
 * bytes through a buffer. A tap on the button switches the audio category if needed, then starts
 * or pauses both the player and a repeating timer that refreshes bar and label. When the sound
 * ends, the controls return to their starting state. New audio data discards the player and the
 * views, and the next mediaView call makes them again.
 */
#include "Velkaro/scenes/messages/kit/kvt_audio_media_item.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_media_view_bubble_image_masker.h"
#include "Velkaro/scenes/messages/kit/kvt_platform_extensions.h"
#include "platform/media/audio_session.h"
#include "platform/media/sound_length.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/progress_view.h"
#include "platform/ui/layers/make.h"

#include <QBuffer>
#include <QHash>
#include <QMediaPlayer>

#include <cmath>

namespace velkaro {

namespace {
constexpr double labelHeight = 18;
constexpr double secondsPerMinute = 60;
constexpr double secondsPerHour = 3600;
}  // namespace

// The play and pause pictures serve as shapes that are filled with the bubble blue, the same
// colour the bar and the label get.
std::shared_ptr<KvtAudioMediaViewAttributes> KvtAudioMediaViewAttributes::defaults(const KvtMessagesPictures& pictures) {
    auto attributes = std::make_shared<KvtAudioMediaViewAttributes>();
    attributes->playButtonImage = kvt_imageMaskedWithColor(pictures.play, kvt_messageBubbleBlueColor());
    attributes->pauseButtonImage = kvt_imageMaskedWithColor(pictures.pause, kvt_messageBubbleBlueColor());
    attributes->backgroundColor = kvt_messageBubbleLightGrayColor();
    attributes->tintColor = kvt_messageBubbleBlueColor();
    return attributes;
}

KvtAudioMediaItem::KvtAudioMediaItem(QByteArray audioData, std::shared_ptr<KvtAudioMediaViewAttributes> attributes)
    : audioData_(std::move(audioData)), fileLength_(media::soundLengthSeconds(audioData_)), attributes_(std::move(attributes)) {}

KvtAudioMediaItem::~KvtAudioMediaItem() { clearCachedMediaViews(); }

void KvtAudioMediaItem::setAudioData(const QByteArray& data) {
    audioData_ = data;
    fileLength_ = media::soundLengthSeconds(audioData_);
    // The player and its buffer still hold the former sound, so they go along with the views.
    clearCachedMediaViews();
}

void KvtAudioMediaItem::setAppliesMediaViewMaskAsOutgoing(bool outgoing) {
    KvtMediaItem::setAppliesMediaViewMaskAsOutgoing(outgoing);
    // The direction decides the insets and the bubble mask, so the container must be rebuilt. The
    // player stays and is reused by the next mediaView call.
    cachedMediaView_.reset();
}

void KvtAudioMediaItem::clearCachedMediaViews() {
    if (player_) player_->stop();
    // The player reads from the buffer, so it has to be destroyed before the buffer is.
    player_.reset();
    buffer_.reset();
    playButton_.reset();
    progressView_.reset();
    progressLabel_.reset();
    stopProgressTimer();
    cachedMediaView_.reset();
    KvtMediaItem::clearCachedMediaViews();
}

ui::Size KvtAudioMediaItem::mediaViewDisplaySize() const {
    const ui::EdgeInsets insets = attributes_ ? attributes_->controlInsets : ui::EdgeInsets{};
    const double playHeight = attributes_ ? attributes_->playButtonImage.size().height : 0;
    // The height comes from the play picture and the insets alone; the label and the bar are
    // centred within it.
    return {width, insets.top + insets.bottom + playHeight};
}

// The player learns the length only once it has loaded the sound; until then the file's header tells it.
double KvtAudioMediaItem::duration() const {
    // The player counts in milliseconds, the rest of this class in seconds.
    if (player_ && player_->duration() > 0) return player_->duration() / 1000.0;
    return fileLength_.value_or(0);
}

double KvtAudioMediaItem::currentTime() const { return player_ ? player_->position() / 1000.0 : 0; }

bool KvtAudioMediaItem::isPlaying() const { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }

double KvtAudioMediaItem::provisionalLabelWidth(qsizetype characters) {
    // The count is that of the time text: "4.3" gets 18, "0:05" 24, "10:00" 30 and "1:00:00" 36.
    if (characters < 4) return 18;
    if (characters == 4) return 24;
    if (characters == 5) return 30;
    return 36;
}

// The total length, not the current time, picks the format, so the text keeps its form during
// playback: 65 seconds into a sound of 3700 reads "0:01:05", into one of 100 "1:05".
QString KvtAudioMediaItem::timestampString(double currentTime, double duration, bool showFractionalSeconds) {
    if (duration < secondsPerMinute) {
        if (showFractionalSeconds) return QString::asprintf("%.01f", currentTime);
        // A running time is rounded, but the total is rounded up: for a sound of 4.3 seconds, 2.6
        // reads "0:03" and the full length "0:05".
        const double seconds = currentTime < duration ? std::round(currentTime) : std::ceil(currentTime);
        return QString::asprintf("0:%02d", static_cast<int>(seconds));
    }
    const int whole = static_cast<int>(currentTime);
    if (duration < secondsPerHour) return QString::asprintf("%d:%02d", whole / 60, whole % 60);
    return QString::asprintf("%d:%02d:%02d", whole / 3600, (whole / 60) % 60, whole % 60);
}

std::shared_ptr<ui::View> KvtAudioMediaItem::mediaView() {
    if (audioData_.isEmpty()) return nullptr;
    if (cachedMediaView_) return cachedMediaView_;
    // The player may outlive the cached view, so it is made only when there is none.
    if (!player_) {
        buffer_ = std::make_unique<QBuffer>();
        buffer_->setData(audioData_);
        buffer_->open(QIODevice::ReadOnly);
        player_ = std::make_unique<QMediaPlayer>();
        player_->setSourceDevice(buffer_.get());
        // The player is also the connection's context object, so the connection ends with it.
        QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, player_.get(), [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) audioPlayerDidFinishPlaying();
        });
    }
    const auto& look = *attributes_;
    const bool outgoing = appliesMediaViewMaskAsOutgoing();
    // The larger inset always lies on the tail side.
    const double leading = outgoing ? look.controlInsets.left : look.controlInsets.right;
    const double trailing = outgoing ? look.controlInsets.right : look.controlInsets.left;
    const ui::Size size = mediaViewDisplaySize();
    auto container = ui::make<ui::View>(ui::Rect({0, 0}, size));
    container->setBackgroundColor(look.backgroundColor);
    container->setContentMode(ui::ContentMode::Center);
    container->setClipsToBounds(true);

    playButton_ = ui::make<ui::Button>();
    playButton_->setFrame(ui::Rect({leading, look.controlInsets.top}, look.playButtonImage.size()));
    playButton_->setImage(look.playButtonImage, ui::ControlStateNormal);
    playButton_->setImage(look.pauseButtonImage, ui::ControlStateSelected);
    playButton_->addAction(lifetime_.token(), [this](ui::Control&) { onPlayButton(); }, ui::ControlEventTouchUpInside);
    container->addSubview(playButton_);

    const QString total = timestampString(duration(), duration(), look.showFractionalSeconds);
    progressLabel_ = ui::make<ui::Label>();
    progressLabel_->setFont(look.labelFont);
    progressLabel_->setTextColor(look.tintColor);
    progressLabel_->setTextAlignment(ui::TextAlignment::Left);
    progressLabel_->setAdjustsFontSizeToFitWidth(true);
    const double provisional = provisionalLabelWidth(total.size());
    progressLabel_->setFrame(ui::Rect(size.width - provisional - trailing, look.controlInsets.top, provisional, labelHeight));
    // Sized for zeros, so the label keeps its width while the digits change.
    progressLabel_->setText(QString(total.size(), QLatin1Char('0')));
    progressLabel_->sizeToFit();
    const ui::Size labelSize = progressLabel_->frame().size;
    // The right edge is held at the trailing inset, so a longer time text grows to the left and
    // shortens the bar.
    progressLabel_->setFrame(ui::Rect(size.width - labelSize.width - trailing, (size.height - labelSize.height) / 2, labelSize.width,
                                      labelSize.height));
    progressLabel_->setText(total);
    container->addSubview(progressLabel_);

    progressView_ = ui::make<ui::ProgressView>();
    const double barX = playButton_->frame().maxX() + look.controlPadding;
    const double barHeight = progressView_->sizeThatFits({}).height;
    // The bar takes what is left between button and label, less the padding on both sides, and
    // never a negative width.
    progressView_->setFrame(ui::Rect(barX, (size.height - barHeight) / 2,
                                     std::max(0.0, progressLabel_->frame().x() - barX - look.controlPadding), barHeight));
    progressView_->setTintColor(look.tintColor);
    container->addSubview(progressView_);

    KvtMessagesMediaViewBubbleImageMasker::applyBubbleImageMaskToMediaView(kitPictures(), *container, outgoing);
    cachedMediaView_ = container;
    return cachedMediaView_;
}

void KvtAudioMediaItem::applyAudioCategory() {
    auto& session = media::AudioSession::shared();
    // Nothing to change means no call to the session and no message to the delegate.
    if (session.category() == attributes_->audioCategory && session.categoryOptions() == attributes_->audioCategoryOptions) return;
    // Read before the change, because the delegate is told the former values.
    const QString previousCategory = session.category();
    const unsigned previousOptions = session.categoryOptions();
    const auto changed = session.setCategory(attributes_->audioCategory, attributes_->audioCategoryOptions);
    if (const auto listener = delegate())
        listener->audioMediaItemDidChangeAudioCategory(*this, previousCategory, previousOptions,
                                                       changed ? std::nullopt : std::optional<QString>(changed.error()));
}

void KvtAudioMediaItem::onPlayButton() {
    if (!playButton_) return;
    // A failed change only reaches the delegate; playing is tried anyway.
    applyAudioCategory();
    // The button's selected state stands for playing: it shows the pause picture, so a tap on it
    // pauses.
    if (playButton_->isSelected()) {
        playButton_->setSelected(false);
        stopProgressTimer();
        if (player_) player_->pause();
        return;
    }
    playButton_->setSelected(true);
    // The timer may start ahead of the player, as updateProgress ignores ticks until the sound is
    // really playing.
    startProgressTimer();
    if (player_) player_->play();
}

void KvtAudioMediaItem::startProgressTimer() {
    // Ends a timer that is still running, so that there is never more than one.
    stopProgressTimer();
    progressTimer_ = foundation::Clock::shared().schedule(progressInterval, [this] { updateProgress(); }, lifetime_.token(), progressInterval);
}

void KvtAudioMediaItem::stopProgressTimer() {
    if (progressTimer_) progressTimer_->invalidate();
    progressTimer_.reset();
}

void KvtAudioMediaItem::updateProgress() {
    // Also keeps the division below from a length of zero, which is what an unknown length yields.
    if (!isPlaying() || !progressView_ || duration() <= 0) return;
    progressView_->setProgress(static_cast<float>(currentTime() / duration()));
    progressLabel_->setText(timestampString(currentTime(), duration(), attributes_->showFractionalSeconds));
}

void KvtAudioMediaItem::audioPlayerDidFinishPlaying() {
    stopProgressTimer();
    // Bar, button and label are created and dropped together, so this one check covers all three.
    if (!progressView_) return;
    // The last tick can fall short of the end, so the bar is filled first and then runs back to 0.
    progressView_->setProgress(1);
    progressView_->setProgress(0, true);
    playButton_->setSelected(false);
    // At rest the label shows the total length again, as it did when the view was built.
    progressLabel_->setText(timestampString(duration(), duration(), attributes_->showFractionalSeconds));
}

bool KvtAudioMediaItem::isEqualToMedia(const KvtMessageMediaData& other) const {
    if (!KvtMediaItem::isEqualToMedia(other)) return false;
    const auto* audio = dynamic_cast<const KvtAudioMediaItem*>(&other);
    return audio && (audioData_.isEmpty() || audio->audioData_ == audioData_);
}

// The sound's bytes are part of the value, so setAudioData can change the hash of an item already
// stored by it.
std::size_t KvtAudioMediaItem::hash() const { return KvtMediaItem::hash() ^ qHash(audioData_); }

}  // namespace velkaro
