#pragma once

#include "Velkaro/scenes/media/series/series_image_cells.h"

namespace velkaro {

// A row of the editable list: its swipe buttons' titles are drawn in the colour the screen gives, as the
// row lays them out.
class EditableListCell : public SeriesImageCell {
public:
    using SeriesImageCell::SeriesImageCell;
    ui::Color swipeTitleColor = ui::Color::whiteColor();

    void layoutSubviews() override;
};

}  // namespace velkaro
