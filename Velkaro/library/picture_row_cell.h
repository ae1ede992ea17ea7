#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

namespace velkaro {

// A row of a text with an optional picture before it; a row without a picture gives its text the room.
class PictureRowCell : public ui::TableViewCell {
public:
    static constexpr double pictureSize = 36;
    static constexpr double inset = 16;

    explicit PictureRowCell(const QString& identifier);

    void show(const QString& title, const ui::Image& picture);
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::ImageView>& pictureView() const { return pictureView_; }

    void prepareForReuse() override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> pictureView_;
};

}  // namespace velkaro
