#pragma once

#include "Velkaro/scenes/messages/kit/kvt_media_item.h"
#include "platform/foundation/clock.h"
#include "platform/ui/values/font.h"

#include <QByteArray>

#include <memory>
#include <optional>

class QBuffer;
class QMediaPlayer;

namespace ui {
class Button;
class Label;
class ProgressView;
}

namespace velkaro {

// How an audio item looks.
struct KvtAudioMediaViewAttributes {
    bool showFractionalSeconds = false;
    ui::Image playButtonImage;
    ui::Image pauseButtonImage;
    ui::Font labelFont = ui::Font::systemFont(12);
    ui::Color backgroundColor;
    ui::Color tintColor;
    double controlPadding = 6;
    // The session a press sets before playing: playback, ducking others, Bluetooth, the speaker.
    QString audioCategory = QStringLiteral("AVAudioSessionCategoryPlayback");
    unsigned audioCategoryOptions = 14;
    ui::EdgeInsets controlInsets{6, 6, 6, 18};

    // The kit's play and pause symbols in its blue on its light grey.
    static std::shared_ptr<KvtAudioMediaViewAttributes> defaults(const KvtMessagesPictures& pictures);
};

class KvtAudioMediaItem;

// Told when a press changed the audio session: the category and options before, and why the change
// failed, if it did.
class KvtAudioMediaItemDelegate {
public:
    virtual ~KvtAudioMediaItemDelegate() = default;
    virtual void audioMediaItemDidChangeAudioCategory(KvtAudioMediaItem& item, const QString& category, unsigned options,
                                                      const std::optional<QString>& error) = 0;
};

// A sound message: a play/pause button, a progress bar and a time label over in-memory sound data.
// One refresh timer per item: a press while it runs stops it, so presses on data nothing can play
// never leave timers running behind each other.
class KvtAudioMediaItem : public KvtMediaItem {
public:
    static constexpr double progressInterval = 0.1;
    static constexpr double width = 160;

    explicit KvtAudioMediaItem(QByteArray audioData = {},
                               std::shared_ptr<KvtAudioMediaViewAttributes> attributes = KvtAudioMediaViewAttributes::defaults({}));
    ~KvtAudioMediaItem() override;

    const QByteArray& audioData() const { return audioData_; }
    void setAudioData(const QByteArray& data);
    const std::shared_ptr<KvtAudioMediaViewAttributes>& audioViewAttributes() const { return attributes_; }
    std::shared_ptr<KvtAudioMediaItemDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<KvtAudioMediaItemDelegate> delegate) { delegate_ = std::move(delegate); }

    KvtMediaKind kind() const override { return KvtMediaKind::audio; }
    void setAppliesMediaViewMaskAsOutgoing(bool outgoing) override;
    void clearCachedMediaViews() override;
    ui::Size mediaViewDisplaySize() const override;
    std::shared_ptr<ui::View> mediaView() override;
    bool isEqualToMedia(const KvtMessageMediaData& other) const override;
    std::size_t hash() const override;

    // The label text for a playing time of a sound's length.
    static QString timestampString(double currentTime, double duration, bool showFractionalSeconds);
    // Provisional label width for a text of that many characters.
    static double provisionalLabelWidth(qsizetype characters);

    void onPlayButton();
    void audioPlayerDidFinishPlaying();
    bool isProgressTimerRunning() const { return progressTimer_ && progressTimer_->isValid(); }
    const std::shared_ptr<ui::Button>& playButton() const { return playButton_; }
    const std::shared_ptr<ui::Label>& progressLabel() const { return progressLabel_; }
    const std::shared_ptr<ui::ProgressView>& progressView() const { return progressView_; }

private:
    double duration() const;
    double currentTime() const;
    bool isPlaying() const;
    // Puts the shared session into the attributes' category and options when it is in others.
    void applyAudioCategory();
    void startProgressTimer();
    void stopProgressTimer();
    void updateProgress();

    QByteArray audioData_;
    std::optional<double> fileLength_;
    std::shared_ptr<KvtAudioMediaViewAttributes> attributes_;
    std::weak_ptr<KvtAudioMediaItemDelegate> delegate_;
    std::shared_ptr<ui::View> cachedMediaView_;
    std::shared_ptr<ui::Button> playButton_;
    std::shared_ptr<ui::ProgressView> progressView_;
    std::shared_ptr<ui::Label> progressLabel_;
    foundation::TimerPtr progressTimer_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QMediaPlayer> player_;
    foundation::Lifetime lifetime_;
};

}  // namespace velkaro
