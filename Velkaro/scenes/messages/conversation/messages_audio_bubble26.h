#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/messages/conversation/audio_message_row_os26.h"
#include "Velkaro/scenes/messages/kit/kvt_media_item.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// A voice message of the os26 and later looks: the os26 audio row on a bubble of the row's colour, and
// under it the caption an incoming message carries. One row view per item, made on first use.
class MessagesAudioBubble26Item : public KvtMediaItem {
public:
    struct Content {
        int duration = 0;
        std::optional<QString> audioFile;
        QString caption;
        // Above 0: an outgoing message shows its caption too.
        double audioExpand = 0;
        bool useRoundCrop = true;
    };
    struct Look {
        Appearance look = Appearance::os26;
        bool dark = false;
        ui::Color bubbleColor;
        ui::Color captionColor;
        std::function<ui::Color(const ui::Color&)> calibrate;
    };
    static constexpr double bubbleCornerRadius = 18;
    static constexpr double captionInset = 19.06;

    MessagesAudioBubble26Item(Content content, bool outgoing, Look look);

    const Content& content() const { return content_; }
    bool isOutgoing() const { return outgoing_; }
    bool showsCaption() const;
    ui::Size mediaViewDisplaySize() const override;
    std::shared_ptr<ui::View> mediaView() override;
    const std::shared_ptr<AudioMessageRowOS26>& row() const { return row_; }
    void clearCachedMediaViews() override;
    // The room a sent voice message grows into; only grows.
    void expand(double points);
    std::size_t hash() const override;

private:
    Content content_;
    bool outgoing_;
    Look look_;
    std::shared_ptr<ui::View> bubble_;
    std::shared_ptr<AudioMessageRowOS26> row_;
};

}  // namespace velkaro
