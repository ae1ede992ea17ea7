/*
 * Measures a voice message row without building a view for it. The size is worked out afresh on
 * each call from the look, the side and the room granted through expand, so nothing has to be
 * dropped when the row grows.
 */
#include "Velkaro/scenes/messages/conversation/messages_audio_item.h"

#include "Velkaro/scenes/messages/conversation/audio_message_look.h"
#include "Velkaro/scenes/messages/conversation/audio_message_os26.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell.h"

namespace velkaro {

MessagesAudioItem::MessagesAudioItem(Content content, bool outgoing, Appearance look)
    : KvtMediaItem(outgoing), content_(std::move(content)), outgoing_(outgoing), look_(look) {}

void MessagesAudioItem::expand(double points) {
    if (points > 0) audioExpand_ += points;
}

double MessagesAudioItem::bubbleWidth() const { return AudioMessageOS26::bubbleWidth(look_); }

ui::Size MessagesAudioItem::mediaViewDisplaySize() const {
    const double width = bubbleWidth();
    // A captioned look leaves the height to the bubble rule; otherwise it is the plain row plus
    // the granted room, so expand(40) makes it 40 points taller.
    if (AudioMessageLook::forLook(look_).captioned)
        return {width, AudioMessageOS26::bubbleHeight(outgoing_, audioExpand_, content_.caption, content_.useRoundCrop)};
    return {width, KvtMessagesCollectionViewRecordCell::ownRowHeight + audioExpand_};
}

// The bubble sizes are cached by hash: a grown row is measured again.
std::size_t MessagesAudioItem::hash() const { return KvtMediaItem::hash() ^ (std::hash<double>{}(audioExpand_) << 1); }

}  // namespace velkaro
