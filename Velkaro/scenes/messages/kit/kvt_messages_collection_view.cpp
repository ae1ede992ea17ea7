#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_flow_layout.h"

namespace velkaro {

KvtMessagesCollectionView::KvtMessagesCollectionView(const ui::Rect& frame, std::shared_ptr<KvtMessagesCollectionViewFlowLayout> layout)
    : ui::CollectionView(frame, std::move(layout)) {}

std::shared_ptr<KvtMessagesCollectionViewFlowLayout> KvtMessagesCollectionView::messagesLayout() const {
    return std::dynamic_pointer_cast<KvtMessagesCollectionViewFlowLayout>(collectionViewLayout());
}

}  // namespace velkaro
