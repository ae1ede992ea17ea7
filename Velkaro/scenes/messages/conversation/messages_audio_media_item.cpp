/*
 * Adds a caption area below the kit's audio player once the row has been granted extra height.
 * Until then mediaView returns the kit's player itself; afterwards it returns a container holding
 * player and caption, kept in grown_. The setters that change the height or the keep line drop
 * that container, so the next call lays it out again.
 */
#include "Velkaro/scenes/messages/conversation/messages_audio_media_item.h"

#include "platform/media/wav_bytes.h"
#include "platform/ui/controls/label.h"

#include <algorithm>

namespace velkaro {

namespace {

const QString keepLine = QStringLiteral("Keep");
constexpr double captionInset = 10;
constexpr int silentSampleRate = 8000;
constexpr int longestSilence = 600;

}  // namespace

void MessagesAudioMediaItem::expand(double points) {
    // Written as a negated test so that NaN is turned away together with zero and negative values.
    if (!(points > 0)) return;
    audioExpand_ += points;
    grown_.reset();
}

void MessagesAudioMediaItem::setAudioBottomExpand(bool expanded) {
    if (audioBottomExpand_ == expanded) return;
    audioBottomExpand_ = expanded;
    grown_.reset();
}

QByteArray MessagesAudioMediaItem::silentSound(int seconds) {
    // One byte per sample: 3 s gives 24000 bytes. The clamp turns 0 or a negative length into 1 s
    // and caps long ones at 600 s.
    const qsizetype samples = qsizetype(std::clamp(seconds, 1, longestSilence)) * silentSampleRate;
    // Unsigned 8-bit samples: 0x80 is silence.
    return media::monoWavBytes(QByteArray(samples, char(0x80)), silentSampleRate, 8);
}

ui::Size MessagesAudioMediaItem::mediaViewDisplaySize() const {
    const ui::Size player = KvtAudioMediaItem::mediaViewDisplaySize();
    return {player.width, player.height + audioExpand_};
}

std::size_t MessagesAudioMediaItem::hash() const {
    // The bubble sizes are cached by hash: a grown row is measured again.
    return KvtAudioMediaItem::hash() ^ (std::hash<double>{}(audioExpand_) << 1) ^ (std::size_t(audioBottomExpand_) << 2);
}

std::shared_ptr<ui::View> MessagesAudioMediaItem::mediaView() {
    const auto player = KvtAudioMediaItem::mediaView();
    if (!player || audioExpand_ <= 0) return player;
    if (grown_) return grown_;
    const ui::Size size = mediaViewDisplaySize();
    const double playerHeight = KvtAudioMediaItem::mediaViewDisplaySize().height;
    grown_ = ui::make<ui::View>(ui::Rect({0, 0}, size));
    // The player may still sit in an earlier container, so it is taken out before it moves into
    // the new one.
    player->removeFromSuperview();
    player->setFrame({0, 0, size.width, playerHeight});
    grown_->addSubview(player);
    const ui::Color captionColor = appliesMediaViewMaskAsOutgoing() ? ui::Color::whiteColor() : ui::Color::white(0.45);
    // With the keep line on, " Hi " becomes "Hi · Keep" and a blank label just "Keep"; with it off
    // the trimmed label stands alone.
    const QString caption = audioBottomExpand_ && audioLabel.trimmed().isEmpty() ? keepLine
                            : audioBottomExpand_                                  ? audioLabel.trimmed() + QStringLiteral(" · ") + keepLine
                                                                                  : audioLabel.trimmed();
    auto label = ui::make<ui::Label>();
    label->setFont(ui::Font::systemFont(13));
    label->setTextColor(captionColor);
    label->setNumberOfLines(2);
    label->setText(caption);
    label->setFrame({captionInset, playerHeight, std::max(0.0, size.width - 2 * captionInset), audioExpand_});
    grown_->addSubview(label);
    return grown_;
}

}  // namespace velkaro
