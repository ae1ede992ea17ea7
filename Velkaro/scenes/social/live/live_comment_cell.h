#pragma once

#include "Velkaro/uikit/circle_image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <memory>

namespace velkaro {

// One row of a live stream's comment column: the commenter's round picture, the bold name and the
// light comment text under it.
class LiveCommentCell : public ui::TableViewCell {
public:
    static constexpr double pictureSide = 36;
    static constexpr double fontSize = 14;
    static constexpr double rowHeight = 52;

    LiveCommentCell(ui::TableViewCellStyle style, const QString& reuseIdentifier);

    // Sizes the picture and fonts for scale; at 1 the row keeps its own sizes.
    void applyScale();

    std::shared_ptr<CircleImageView> iconView;
    std::shared_ptr<ui::Label> nameLabel;
    std::shared_ptr<ui::Label> commentLabel;
    ui::LayoutConstraintPtr imageSizeConstraint;
    double scale = 1;
};

}  // namespace velkaro
