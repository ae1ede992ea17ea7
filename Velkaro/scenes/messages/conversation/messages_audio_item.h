#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/messages/kit/kvt_media_item.h"

#include <QString>

#include <optional>

namespace velkaro {

// A voice message row: what the record cells show (length, sound, caption) and the room it has grown
// into. It draws nothing: the record cells do.
class MessagesAudioItem : public KvtMediaItem {
public:
    struct Content {
        int duration = 0;
        std::optional<QString> audioFile{};
        QString caption;
        bool useRoundCrop = true;
    };
    // The room an incoming row gets at once, and a sent one later.
    static constexpr double incomingExpand = 32;
    static constexpr double sentExpand = 40;

    MessagesAudioItem(Content content, bool outgoing, Appearance look);

    int audioTime() const { return content_.duration; }
    const std::optional<QString>& audioFile() const { return content_.audioFile; }
    const QString& audioLabel() const { return content_.caption; }
    bool isOutgoing() const { return outgoing_; }
    Appearance look() const { return look_; }
    // The bubble's width in the row's look.
    double bubbleWidth() const;
    // Extra height for the caption; only grows.
    double audioExpand() const { return audioExpand_; }
    void expand(double points);
    // The keep note shows under the bubble.
    bool audioBottomExpand() const { return audioBottomExpand_; }
    void setAudioBottomExpand(bool expanded) { audioBottomExpand_ = expanded; }
    // Played to its end once.
    bool audioPlayed = false;

    KvtMediaKind kind() const override { return KvtMediaKind::conversationAudio; }
    ui::Size mediaViewDisplaySize() const override;
    std::size_t hash() const override;

private:
    Content content_;
    bool outgoing_;
    Appearance look_;
    double audioExpand_ = 0;
    bool audioBottomExpand_ = false;
};

}  // namespace velkaro
