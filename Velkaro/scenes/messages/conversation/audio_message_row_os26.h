#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell.h"
#include "Velkaro/uikit/wave_image_view.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/views/view.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The os26 voice message inside its bubble: a play/pause button, a waveform that fills bar by bar while
// the sound plays on the shared audio player, the time (the length at rest, the elapsed time while
// playing) and, for incoming rows from the os27 look on, a playback-speed badge that slides in while it
// plays. Idle, playing and paused; a message without a file plays silently.
class AudioMessageRowOS26 : public ui::View {
public:
    static constexpr double height = 76.34;
    static constexpr double playCenterX = 30.33;
    static constexpr double playEdge = 40;
    static constexpr double waveLeading = 56.67;
    static constexpr double timeTrailingInset = 14;
    static constexpr double badgeCenterInset = 31.33;
    static constexpr double badgeWidth = 35;
    static constexpr double badgeHeight = 20.67;
    static constexpr double badgeTimeDrop = 12.45;
    static constexpr double badgeRise = 18.98;
    static constexpr double badgeSlideDuration = 0.25;
    // Where install puts the caption and the notes under the bubble.
    static constexpr double captionInset = 19.06;
    static constexpr double captionTop = 74.36;
    static constexpr double raiseLeading = 20.15;
    static constexpr double keepTrailingWithRaise = 8.07;
    static constexpr double keepTrailing = 19.76;
    static constexpr double statusGapBeforeKeep = 5.88;

    using ui::View::View;

    // What the row shows; the same message object keeps a playing or paused row as it is.
    struct Message {
        const void* identity = nullptr;
        int duration = 0;
        std::optional<QString> audioFile;
    };
    // The play and pause pictures and the speed badge's glyphs, drawn as templates in the row's tints.
    struct Pictures {
        ui::Image play, pause, speedGlyphs;
    };
    // Colours pass through calibrate before use.
    void configure(const Message& message, bool outgoing, Appearance look, bool dark,
                   const std::function<ui::Color(const ui::Color&)>& calibrate, const Pictures& pictures);
    // The play button's action.
    void togglePlay();

    // Puts a row into the record cell's bubble in place of the cell's own play, waveform and time views,
    // with the caption under it and the notes' baselines under the bubble; a cell that has one keeps it.
    static std::shared_ptr<AudioMessageRowOS26> install(KvtMessagesCollectionViewRecordCell& cell);

    std::function<void()> didFinishPlaying;
    // The notes' first baselines below the bubble; the caller sets their constants.
    std::vector<ui::LayoutConstraintPtr> captionBaselines;

    const std::shared_ptr<ui::Button>& playButton() const { return playButton_; }
    const std::shared_ptr<WaveImageView>& waveView() const { return waveView_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::View>& speedBadge() const { return speedBadge_; }
    bool showsPlaybackSpeed() const { return showsPlaybackSpeed_; }
    bool isShowingPlaybackSpeed() const { return isShowingPlaybackSpeed_; }
    bool isPlaying() const { return playButton_->isSelected(); }
    bool isPaused() const { return waveView_->isPaused(); }

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void resetPlayback();
    void setShowingPlaybackSpeed(bool show, bool animated);
    void playbackProgressed(double progress);
    void playbackFinished();

    std::shared_ptr<ui::Button> playButton_;
    std::shared_ptr<WaveImageView> waveView_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::View> speedBadge_;
    std::shared_ptr<ui::ImageView> speedGlyphs_;
    bool outgoing_ = false;
    int duration_ = 0;
    std::optional<QString> audioFile_;
    const void* message_ = nullptr;
    ui::Color restColor_ = ui::Color::clear();
    ui::Color playedColor_ = ui::Color::clear();
    ui::Color unplayedColor_ = ui::Color::clear();
    bool showsPlaybackSpeed_ = false;
    bool isShowingPlaybackSpeed_ = false;
    // 0 at rest, 1 with the badge shown.
    double speedFraction_ = 0;
};

}  // namespace velkaro
