#pragma once

#include "Velkaro/scenes/messages/kit/kvt_audio_media_item.h"

#include <QByteArray>
#include <QString>

namespace velkaro {

// A voice message row of the conversation: the kit's player, and below it the room a sent voice
// message grows into (its caption, then the "Keep" line) once the conversation grants it.
class MessagesAudioMediaItem : public KvtAudioMediaItem {
public:
    using KvtAudioMediaItem::KvtAudioMediaItem;

    // Extra height below the player; only grows.
    double audioExpand() const { return audioExpand_; }
    void expand(double points);
    bool audioBottomExpand() const { return audioBottomExpand_; }
    void setAudioBottomExpand(bool expanded);
    QString audioLabel;

    ui::Size mediaViewDisplaySize() const override;
    std::shared_ptr<ui::View> mediaView() override;
    std::size_t hash() const override;

    // A WAV of silence lasting seconds (1 s to 10 min): a scripted voice message without a sound of its own
    // still shows its player and time, and plays silently.
    static QByteArray silentSound(int seconds);

    // The room an incoming row gets at once, and a sent one later.
    static constexpr double incomingExpand = 32;
    static constexpr double sentExpand = 40;

private:
    double audioExpand_ = 0;
    bool audioBottomExpand_ = false;
    std::shared_ptr<ui::View> grown_;
};

}  // namespace velkaro
