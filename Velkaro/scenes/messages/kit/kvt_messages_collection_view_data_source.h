/*
 * Declares the two interfaces through which a message list talks to the owner of its conversation.
 * The data source supplies the local sender, the messages, the bubble and avatar pictures and the
 * label texts, while the delegate supplies the label heights and hears about taps and actions. A
 * label needs an answer from both, because its text comes from one interface and its height from
 * the other, and the defaults are no text and a height of 0. The flow layout calls into both while
 * it measures rows.
 */
#pragma once

#include "Velkaro/scenes/messages/kit/kvt_message_data.h"
#include "platform/ui/scrolling/flow_layout.h"

#include <memory>
#include <optional>

namespace ui {
class ImageView;
}

namespace velkaro {

class KvtMessagesCollectionView;
class KvtMessagesLoadEarlierHeaderView;

// What the owner of a conversation answers, row by row; the kit never owns the messages.
class KvtMessagesCollectionViewDataSource : public ui::CollectionViewDataSource {
public:
    virtual QString senderDisplayName() const = 0;
    virtual QString senderId() const = 0;
    // The flow layout asks at least four times to size one row with an ordinary font, so this
    // should be a cheap lookup. A null answer gives the row a size of zero.
    virtual std::shared_ptr<KvtMessageData> messageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath&) = 0;
    // The owner removes the message before the row goes.
    virtual void didDeleteMessage(KvtMessagesCollectionView&, const ui::IndexPath&) = 0;
    virtual std::shared_ptr<KvtMessageBubbleImageDataSource> messageBubbleImageDataForItem(KvtMessagesCollectionView&,
                                                                                         const ui::IndexPath&) = 0;
    // None: no avatar.
    virtual std::shared_ptr<KvtMessageAvatarImageDataSource> avatarImageDataForItem(KvtMessagesCollectionView&,
                                                                                   const ui::IndexPath&) = 0;
    virtual std::optional<ui::AttributedString> attributedTextForCellTopLabel(KvtMessagesCollectionView&, const ui::IndexPath&) {
        return std::nullopt;
    }
    virtual std::optional<ui::AttributedString> attributedTextForMessageBubbleTopLabel(KvtMessagesCollectionView&,
                                                                                      const ui::IndexPath&) {
        return std::nullopt;
    }
    virtual std::optional<ui::AttributedString> attributedTextForCellBottomLabel(KvtMessagesCollectionView&, const ui::IndexPath&) {
        return std::nullopt;
    }
};

// The owner's label heights and the taps the list reports; every answer is optional.
class KvtMessagesCollectionViewDelegateFlowLayout : public ui::CollectionViewDelegateFlowLayout {
public:
    // Called in the middle of measuring, so an override should not change the layout it is handed.
    // The layout rounds the answer up to whole points, 19.2 to 20, and takes a negative one as 0.
    virtual double heightForCellTopLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath&) { return 0; }
    virtual double heightForMessageBubbleTopLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath&) {
        return 0;
    }
    virtual double heightForCellBottomLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath&) {
        return 0;
    }
    virtual void didTapAvatarImageView(KvtMessagesCollectionView&, ui::ImageView&, const ui::IndexPath&) {}
    virtual void didTapMessageBubble(KvtMessagesCollectionView&, const ui::IndexPath&) {}
    virtual void didTapCell(KvtMessagesCollectionView&, const ui::IndexPath&, ui::Point touchLocation) {}
    virtual void performAction(KvtMessagesCollectionView&, const QString& action, const ui::IndexPath&) {}
    virtual void didTapLoadEarlierMessagesButton(KvtMessagesCollectionView&, KvtMessagesLoadEarlierHeaderView&) {}
};

}  // namespace velkaro
