#pragma once

#include "Velkaro/scenes/messages/input/kvt_messages_input_image_collection_view_cell.h"
#include "platform/ui/scrolling/collection_view.h"
#include "platform/ui/scrolling/flow_layout.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The pictures attached to the message being typed, as thumbnails in a row above the input field.
// A thumbnail's delete badge takes its picture out again.
class MessagesAttachmentStrip : public ui::CollectionViewDataSource,
                                public ui::CollectionViewDelegateFlowLayout,
                                public std::enable_shared_from_this<MessagesAttachmentStrip> {
public:
    static constexpr double itemHeight = 160;
    static constexpr double sideInset = 4;

    struct Attachment {
        ui::Image image;
        QString name;
    };

    static std::shared_ptr<MessagesAttachmentStrip> make();

    // Its height over its width kept at the strip's height; a picture without area takes no width.
    static ui::Size itemSize(const ui::Size& picture);

    const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }
    const std::vector<Attachment>& attachments() const { return attachments_; }
    bool contains(const QString& name) const;
    void append(const Attachment& attachment);
    void clear();
    void reload();
    void scrollToLast();

    ui::Image deleteImage;
    ui::Image livePhotoImage;
    // After a delete badge took a picture out.
    std::function<void(const Attachment&)> didDelete;

    int numberOfItemsInSection(ui::CollectionView&, int) override { return int(attachments_.size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override;
    std::optional<ui::Size> sizeForItem(ui::CollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) override;

private:
    MessagesAttachmentStrip();
    void deleteAttachment(KvtMessagesInputImageCollectionViewCell& cell);
    void removeNamed(const QString& name);

    std::shared_ptr<ui::CollectionViewFlowLayout> layout_;
    std::shared_ptr<ui::CollectionView> collectionView_;
    std::vector<Attachment> attachments_;
};

}  // namespace velkaro
