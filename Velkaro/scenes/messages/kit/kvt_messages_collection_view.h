#pragma once

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_data_source.h"
#include "platform/ui/scrolling/collection_view.h"

#include <memory>

namespace velkaro {

class KvtMessagesCollectionViewFlowLayout;

// The message list: a collection view whose data source and delegate speak the kit's contracts.
class KvtMessagesCollectionView : public ui::CollectionView {
public:
    KvtMessagesCollectionView(const ui::Rect& frame, std::shared_ptr<KvtMessagesCollectionViewFlowLayout> layout);

    std::shared_ptr<KvtMessagesCollectionViewDataSource> messagesDataSource() const {
        return std::dynamic_pointer_cast<KvtMessagesCollectionViewDataSource>(dataSource());
    }
    std::shared_ptr<KvtMessagesCollectionViewDelegateFlowLayout> messagesDelegate() const {
        return std::dynamic_pointer_cast<KvtMessagesCollectionViewDelegateFlowLayout>(collectionDelegate());
    }
    std::shared_ptr<KvtMessagesCollectionViewFlowLayout> messagesLayout() const;
};

}  // namespace velkaro
