#pragma once

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_data_source.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_load_earlier_header_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_typing_indicator_footer_view.h"
#include "platform/ui/scrolling/collection_view.h"

#include <memory>

namespace velkaro {

class KvtMessagesCollectionViewFlowLayout;

// The message list: registers every cell kind under its reuse identifier and turns the cells' taps
// into its delegate's calls by index path (a cell the list no longer shows is ignored).
class KvtMessagesCollectionView : public ui::CollectionView,
                                  public KvtMessagesCollectionViewCellDelegate,
                                  public KvtMessagesLoadEarlierHeaderViewDelegate {
public:
    KvtMessagesCollectionView(const ui::Rect& frame, std::shared_ptr<KvtMessagesCollectionViewFlowLayout> layout);

    std::shared_ptr<KvtMessagesCollectionViewDataSource> messagesDataSource() const {
        return std::dynamic_pointer_cast<KvtMessagesCollectionViewDataSource>(dataSource());
    }
    std::shared_ptr<KvtMessagesCollectionViewDelegateFlowLayout> messagesDelegate() const {
        return std::dynamic_pointer_cast<KvtMessagesCollectionViewDelegateFlowLayout>(collectionDelegate());
    }
    std::shared_ptr<KvtMessagesCollectionViewFlowLayout> messagesLayout() const;

    // The typing footer configured with this list's colours and side, animated.
    std::shared_ptr<KvtMessagesTypingIndicatorFooterView> dequeueTypingIndicatorFooterView(const ui::IndexPath& path);

    // The load-earlier header, its button in this list's colour, reporting to this list.
    std::shared_ptr<KvtMessagesLoadEarlierHeaderView> dequeueLoadEarlierMessagesViewHeader(const ui::IndexPath& path);
    void headerViewDidPressLoadButton(KvtMessagesLoadEarlierHeaderView& header, ui::Button& button) override;

    // A cell of a kit kind; its delegate is this list.
    std::shared_ptr<KvtMessagesCollectionViewCell> dequeueMessageCell(const QString& identifier, const ui::IndexPath& path);

    bool typingIndicatorDisplaysOnLeft = true;
    ui::Color typingIndicatorMessageBubbleColor;
    ui::Color typingIndicatorEllipsisColor;
    // A skin's own picture of the other side's typing bubble, shown in place of the animated one.
    std::optional<ui::Image> typingBubblePicture;
    // The kit's compact typing bubble the footer is cut from when no picture is given.
    ui::Image typingBubbleTemplate;
    ui::Color loadEarlierMessagesHeaderTextColor;

    void messagesCollectionViewCellDidTapAvatar(KvtMessagesCollectionViewCell& cell) override;
    void messagesCollectionViewCellDidTapMessageBubble(KvtMessagesCollectionViewCell& cell) override;
    void messagesCollectionViewCellDidTapCell(KvtMessagesCollectionViewCell& cell, ui::Point position) override;
    void messagesCollectionViewCellDidPerformAction(KvtMessagesCollectionViewCell& cell, const QString& action) override;

protected:
    void setUp() override;
};

}  // namespace velkaro
