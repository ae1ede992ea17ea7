#pragma once

#include "Velkaro/scenes/media/series/swipe_row_cell.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/scrolling/collection_view_cell.h"

#include <memory>

namespace velkaro {

// A list row that is one picture, stretched over the whole row, without a separator.
class SeriesImageCell : public SwipeRowCell {
public:
    using SwipeRowCell::SwipeRowCell;
    std::shared_ptr<ui::ImageView> fullImageView;
    void setSeparatorHidden(bool) override { SwipeRowCell::setSeparatorHidden(true); }

protected:
    void setUp() override;
};

// A page of the strip that is one picture, stretched over the whole page.
class SeriesImageItemCell : public ui::CollectionViewCell {
public:
    std::shared_ptr<ui::ImageView> fullImageView;

protected:
    void setUp() override;
};

}  // namespace velkaro
