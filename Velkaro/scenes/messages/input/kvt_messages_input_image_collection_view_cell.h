#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/scrolling/collection_view_cell.h"

#include <functional>
#include <memory>

namespace velkaro {

// A thumbnail of the input bar's attachment strip, with its delete badge and live-photo mark.
class KvtMessagesInputImageCollectionViewCell : public ui::CollectionViewCell {
public:
    static inline const QString reuseIdentifier = QStringLiteral("ImageCell");
    static constexpr double cornerRadius = 12;

    std::shared_ptr<ui::ImageView> imageView;
    std::shared_ptr<ui::Button> deleteButton;
    std::shared_ptr<ui::ImageView> livePhotoFlagImageView;
    std::function<void(KvtMessagesInputImageCollectionViewCell&)> deleteCallback;

    void prepareForReuse() override;
    void layoutSubviews() override;

protected:
    void setUp() override;
};

}  // namespace velkaro
